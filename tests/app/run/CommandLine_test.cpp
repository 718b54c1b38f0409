// The command line as a user meets it: --help and --version answer and end
// without touching anything; every other command line keeps its meaning.

#include "app/run/CommandLine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace {

bool IsEmptyDirectory(const std::string& path)
{
    return boost::filesystem::is_empty(boost::filesystem::path(path));
}

struct InformationalCase {
    const char* arguments;
    const char* golden;  // below tests/data
};

void PrintTo(const InformationalCase& c, std::ostream* out) { *out << c.arguments; }

class InformationalOption : public ::testing::TestWithParam<InformationalCase> {};

// Standard input holds a name: an answer that fell through to the prompt
// or to the run set-up would show in the output.
TEST_P(InformationalOption, AnswersWithStatusZeroAndCreatesNothing)
{
    TempDir work("informational");
    const CommandResult result = RunQuorin(GetParam().arguments, work.Path(), "typed.txt\n");
    ExpectMatchesGolden(result.output, GetParam().golden);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(IsEmptyDirectory(work.Path()));
}

INSTANTIATE_TEST_SUITE_P(Options, InformationalOption,
                         ::testing::Values(InformationalCase{"--help", "app/help.txt"},
                                           InformationalCase{"--version", "app/version.txt"}),
                         [](const auto& row) { return std::string(row.index == 0 ? "Help" : "Version"); });

struct UnchangedCase {
    const char* name;
    const char* arguments;
    const char* input;
    const char* output;
};

const char* const UsageText =
    "\nERROR: invalid command line syntax.\n\nProper usage is: " QUORIN_BINARY
    " \"parameter_file_name\"\n\nwhere \"parameter_file_name\" specifies name of the file with\n"
    "specified parameters (please, see Quorin_params.txt for example).\n\n";

// Only the exact single words are options: anything else that looks like
// one is still a parameter file name, and extra words are still the usage
// error. None of these finds a file, so each stops with status 1.
const UnchangedCase UnchangedCases[] = {
    {"HelpWithAnotherWord", "--help extra", "", UsageText},
    {"VersionAndHelp", "--version --help", "", UsageText},
    {"ShortOption", "-h", "", "\n\nError: Could not open file -h.\n\n"},
    {"OtherCase", "--HELP", "", "\n\nError: Could not open file --HELP.\n\n"},
    {"OptionWithValue", "--help=all", "", "\n\nError: Could not open file --help=all.\n\n"},
    {"PromptTakesHelpAsName", "", "--help\n",
     "\nEnter name of the parameters file: \n\n\n\nError: Could not open file --help.\n\n"},
};

void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class UnchangedCommandLine : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(UnchangedCommandLine, KeepsItsMeaning)
{
    TempDir work("unchanged");
    const CommandResult result = RunQuorin(GetParam().arguments, work.Path(), GetParam().input);
    EXPECT_EQ(result.output, GetParam().output);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(IsEmptyDirectory(work.Path()));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, UnchangedCommandLine, ::testing::ValuesIn(UnchangedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The entry hands these to the run set-up untouched, and nothing may be
// printed on the way.
TEST(HandleInformationalOption, LeavesOtherCommandLinesToTheRunSetUp)
{
    const std::vector<std::vector<const char*>> commandLines = {
        {"quorin"},           {"quorin", "params.txt"},  {"quorin", "--help", "x"},
        {"quorin", ""},       {"quorin", "--versions"},  {"quorin", "help"},
    };
    for (const std::vector<const char*>& words : commandLines) {
        ::testing::internal::CaptureStdout();
        const bool handled = HandleInformationalOption(static_cast<int>(words.size()), words.data());
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_FALSE(handled) << words.size() << " words";
        EXPECT_EQ(printed, "");
    }
}

}  // namespace
