// The exit status a workflow engine sees: a run whose input could not be
// used still writes its reports, then says what failed in its last line and
// ends with status 1; only a run that read every file and analysed some
// sequence succeeds.
#include "RunFixture.h"
#include "app/sequence/InputOutcome.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Dictionaries =
    "Forward_Primer_Dictionary  forward_primers.txt\n"
    "Reverse_Primer_Dictionary  reverse_primers.txt\n"
    "Enzyme_Dictionary          enzymes.txt\n"
    "Output_Directory_Root      results\n"
    "Output_Directory_Append_Date no\n"
    "Primer_Output_File_Name    primer_pairs.txt\n"
    "Forward_Output_File_Name   forward_trfs.txt\n";

struct StatusCase {
    const char* name;
    std::vector<std::string> dnaFiles;
    std::string standardInput;
    int exitStatus;
    std::string lastLine;  // of the console, and of the transcript
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

std::string LastLine(const std::string& text)
{
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, LastLineAndReportsAfterwards)
{
    const StatusCase& c = GetParam();
    TempDir dir("exit-status");
    CopyInputs(dir);
    WriteFile(dir.File("protein.fasta"), ">sp|P69905|HBA_HUMAN Hemoglobin subunit alpha\n"
                                         "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF\n");
    static const char elf[] = "\x7f" "ELF\x02\x01\x01\0\0\0>\x03\0\x01\0\0\0";
    WriteFile(dir.File("binary.fasta"), std::string(elf, sizeof elf - 1));
    std::string parameters = Dictionaries;
    for (const std::string& name : c.dnaFiles) parameters += "DNA_File_Names " + name + "\n";
    WriteFile(dir.File("p.txt"), parameters);

    const CommandResult run = RunQuorin("p.txt", dir.Path(), c.standardInput);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.output;
    EXPECT_EQ(LastLine(run.output), c.lastLine);
    EXPECT_EQ(LastLine(ReadFile(dir.File("results/log_of_analysis/screen_output.txt"))), c.lastLine);
    // Everything asked for is written either way.
    EXPECT_TRUE(fs::exists(dir.File("results/primer_pairs.txt")));
    EXPECT_TRUE(fs::exists(dir.File("results/forward_trfs.txt")));
}

const std::string Total = "Total so far processed DNA sequences: ";
const std::string NothingAnalysed = "ERROR: no valid DNA sequence was analysed: the reports hold no sequence.";

const StatusCase StatusCases[] = {
    {"EveryFileReadAndSequencesAnalysed", {"first.fasta", "second.fasta"}, "", 0, Total + "2"},
    {"MissingFileAmongGoodOnes",
     {"first.fasta", "missing.fasta", "second.fasta"},
     "",
     1,
     "ERROR: 1 of 3 DNA files could not be read: missing.fasta"},
    {"DirectoryAndMissingFile",
     {"results", "gone.fasta", "first.fasta"},
     "",
     1,
     "ERROR: 2 of 3 DNA files could not be read: results, gone.fasta"},
    {"ProteinFileOnly", {"protein.fasta"}, "", 1, NothingAnalysed},
    {"BinaryFileOnly", {"binary.fasta"}, "", 1, NothingAnalysed},
    {"EmptyStandardInput", {"-"}, "", 1, NothingAnalysed},
    {"SequencesOnStandardInput", {"-"}, ">a\nAGAGTTTGATCCTGGCTCAGGATTGGCCAAAAGTCGTAACAAGGTAACC\n", 0, Total + "1"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, ExitStatus, ::testing::ValuesIn(StatusCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(InputFailureLines, NameEveryFailureOnce)
{
    EXPECT_TRUE(InputFailureLines({2, {}, 5}).empty());
    EXPECT_EQ(InputFailureLines({1, {"a.fasta"}, 0}),
              (std::vector<std::string>{"ERROR: 1 of 1 DNA file could not be read: a.fasta", NothingAnalysed}));
    EXPECT_EQ(InputFailureLines({0, {}, 0}), std::vector<std::string>{NothingAnalysed});
}

}  // namespace
