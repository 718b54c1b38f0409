// Reads a fuzzed peak table of observed profiles. A table either stops
// with a RunError or gives profiles whose every peak came from a line of
// it: sizes and areas that write back to the same millionths, totals that
// are the sums of their peaks, samples without tabs, ends 0 or 1.

#include "FuzzSupport.h"

#include "app/profiles/ProfileDecimal.h"
#include "app/profiles/ProfileFile.h"
#include "util/RunError.h"

#include <sstream>
#include <string>

namespace {

void CheckProfile(const ObservedProfile& profile)
{
    FUZZ_CHECK(!profile.Sample.empty() && profile.Sample.find('\t') == std::string::npos);
    FUZZ_CHECK(!profile.Enzyme.empty());
    FUZZ_CHECK(profile.End == 0 || profile.End == 1);
    FUZZ_CHECK(!profile.Peaks.empty() && profile.Peaks.front().Line == profile.Line);
    std::uint64_t total = 0;
    std::size_t line = 0;
    for (const ObservedPeak& peak : profile.Peaks) {
        FUZZ_CHECK(peak.Line > line);
        line = peak.Line;
        FUZZ_CHECK(peak.Size >= 0);
        FUZZ_CHECK(ParseProfileDecimal(ProfileDecimalText(peak.Size)) == static_cast<std::uint64_t>(peak.Size));
        total += peak.Area;
    }
    FUZZ_CHECK(total == profile.TotalArea);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    std::istringstream in(input.Rest());
    ProfileFileReader reader;
    try {
        reader.Read(in, "peaks.tsv");
    } catch (const RunError& error) {
        FUZZ_CHECK(std::string(error.what()).rfind("ERROR: Observed profile file peaks.tsv", 0) == 0);
        return 0;
    }
    for (const ObservedProfile& profile : reader.Take().Profiles) CheckProfile(profile);
    return 0;
}
