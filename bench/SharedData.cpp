/*
 * Builds file paths under the shared 16S folder and the system temporary folder, and skips a
 * benchmark with an error naming the expected folder when a shared file cannot be opened.
 */
#include "SharedData.h"

#include <filesystem>
#include <fstream>

std::string Shared16S(const std::string& file) { return std::string(QUORIN_SHARED_DATA) + "/16S/" + file; }

bool SharedFileReadable(benchmark::State& state, const std::string& path)
{
    // Opening a stream is the only test made, so a missing file and an unreadable one both end in
    // the skip.
    if (std::ifstream(path).is_open()) return true;
    const std::string message = "cannot open " + path +
                                ": the benchmarks need the 16S collections in ../shared/data/16S beside the project";
    state.SkipWithError(message.c_str());
    return false;
}

std::string ScratchFile(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("quorin_bench_" + name)).string();
}
