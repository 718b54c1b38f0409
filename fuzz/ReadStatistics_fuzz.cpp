// Reads a fuzzed statistics file. A file either stops with a RunError
// naming it, or reads into statistics that write back to a file which
// reads again into the very same text: nothing a merge adds up can come
// from outside what the file holds.

#include "FuzzSupport.h"

#include "app/shards/StatisticsFile.h"
#include "util/RunError.h"

#include <sstream>
#include <string>

namespace {

std::string Written(const ShardStatistics& statistics)
{
    std::ostringstream out;
    WriteStatistics(out, statistics.Header, statistics.Statistics, statistics.Taxa);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    std::istringstream in(input.Rest());
    ShardStatistics statistics;
    try {
        statistics = ReadStatistics(in, "stats.json");
    } catch (const RunError& error) {
        FUZZ_CHECK(std::string(error.what()).rfind("ERROR: Statistics file \"stats.json\"", 0) == 0);
        return 0;
    }
    const std::string text = Written(statistics);
    std::istringstream again(text);
    FUZZ_CHECK(Written(ReadStatistics(again, "stats.json")) == text);
    return 0;
}
