// The command line as a user meets it: the built program with a wrong
// number of arguments.

#include "CaseName.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>

namespace {

// The expected text character for character, with the program name exactly as QUORIN_BINARY spells
// it and Quorin_params.txt as the example file.
std::string UsageText(const std::string& programName)
{
    return "\nERROR: invalid command line syntax.\n\nProper usage is: " + programName +
           " \"parameter_file_name\"\n\nwhere \"parameter_file_name\" specifies name of the file with\n"
           "specified parameters (please, see Quorin_params.txt for example).\n\n";
}

// boost's is_empty throws when the path does not exist, so a work directory removed by the run
// fails the test instead of passing.
bool IsEmptyDirectory(const std::string& path)
{
    return boost::filesystem::is_empty(boost::filesystem::path(path));
}

class UsageCli : public ::testing::TestWithParam<const char*> {};

TEST_P(UsageCli, PrintsTheUsageAndFailsWithoutCreatingFiles)
{
    TempDir work("usage");
    // Standard input holds a name, so a run that wrongly prompted would read it and go on rather
    // than block; the test then sees files or other output.
    const CommandResult result = RunQuorin(GetParam(), work.Path(), "typed.txt\n");
    EXPECT_EQ(result.output, UsageText(QUORIN_BINARY));
    EXPECT_EQ(result.exitStatus, 1);
    // The usage stop must come before any directory or lock file is made in the working directory.
    EXPECT_TRUE(IsEmptyDirectory(work.Path()));
}

INSTANTIATE_TEST_SUITE_P(Arguments, UsageCli,
                         ::testing::Values("a.txt b.txt", "'my params.txt' Quorin_params.txt extra"),
    [](const auto& row) { return CaseName(row.index, row.param); });

}  // namespace
