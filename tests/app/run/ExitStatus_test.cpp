// The exit status a workflow engine sees: a run whose input could not be
// used still writes its reports, then says what failed and ends with
// "Run failed: ..." and status 1; a DNA file that does not open stops the
// run before anything is created; only a run that read every file and
// analysed some sequence ends with "Run completed: ..." and succeeds.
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
    std::string lastLine;   // of the console, and of the transcript when there is one
    std::string errorLine;  // the line before it, for a run whose input failed
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.name; }

// Returns the last non-empty line without its newline, or "" when the text is empty or only
// newlines. For "a\nb\n\n", end is the 'b' at index 2 and start is the '\n' at 1, so substr(2, 1)
// gives "b"; with no newline before it the line starts at index 0.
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
    // Each run gets a fresh directory with the dictionaries and DNA inputs copied in, plus the
    // extra inputs written below.
    TempDir dir("exit-status");
    CopyInputs(dir);
    // A FASTA file that opens but holds amino-acid letters, so the run reads it yet has no DNA
    // sequence to analyse.
    WriteFile(dir.File("protein.fasta"), ">sp|P69905|HBA_HUMAN Hemoglobin subunit alpha\n"
                                         "MVLSPADKTNVKAAWGKVGAHAGEYGAEALERMFLSFPTTKTYFPHF\n");
    static const char elf[] = "\x7f" "ELF\x02\x01\x01\0\0\0>\x03\0\x01\0\0\0";
    // Taking sizeof minus one drops only the literal's closing null, and the pointer-and-length
    // constructor keeps the embedded zero bytes that a plain char* constructor would stop at.
    WriteFile(dir.File("binary.fasta"), std::string(elf, sizeof elf - 1));
    // An empty directory, named as a DNA file by the directory case.
    fs::create_directory(dir.File("inputs"));
    std::string parameters = Dictionaries;
    // Each name gets its own DNA_File_Names line, and the cases that name "-" give the sequences
    // on standard input instead.
    for (const std::string& name : c.dnaFiles) parameters += "DNA_File_Names " + name + "\n";
    WriteFile(dir.File("p.txt"), parameters);

    const CommandResult run = RunQuorin("p.txt", dir.Path(), c.standardInput);
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.output;
    EXPECT_EQ(LastLine(run.output), c.lastLine);
    // A refused DNA file stops the set-up before any output directory exists, so there is no
    // transcript to check.
    if (c.lastLine == "Program execution is aborted.") {
        EXPECT_FALSE(fs::exists(dir.File("results"))) << "a refused set-up creates nothing";
        // Here the error is only searched for, while a finished run below must show it as a whole
        // line in both console and transcript.
        EXPECT_NE(run.output.find(c.errorLine), std::string::npos) << run.output;
        return;
    }
    const std::string transcript = ReadFile(dir.File("results/log_of_analysis/screen_output.txt"));
    EXPECT_EQ(LastLine(transcript), c.lastLine);
    // An empty errorLine marks a run with nothing to report, so no error is looked for.
    if (!c.errorLine.empty()) {
        EXPECT_NE(run.output.find("\n" + c.errorLine + "\n"), std::string::npos) << run.output;
        EXPECT_NE(transcript.find("\n" + c.errorLine + "\n"), std::string::npos) << transcript;
    }
    // Everything asked for is written either way.
    EXPECT_TRUE(fs::exists(dir.File("results/primer_pairs.txt")));
    EXPECT_TRUE(fs::exists(dir.File("results/forward_trfs.txt")));
}

// The no-sequence line is both the error expected from runs that analysed nothing and the last
// line InputFailureLines gives.
const std::string NothingAnalysed = "ERROR: no valid DNA sequence was analysed: the reports hold no sequence.";

const std::string Completed = "Run completed: 2 files written.";
const std::string Failed = "Run failed: 2 files written; see the errors above.";
const std::string Aborted = "Program execution is aborted.";

// Missing and directory inputs abort the set-up; protein, binary and empty standard input still
// finish with status 1 and their reports, and only readable DNA succeeds.
const StatusCase StatusCases[] = {
    {"EveryFileReadAndSequencesAnalysed", {"first.fasta", "second.fasta"}, "", 0, Completed, ""},
    {"MissingFileAmongGoodOnes",
     {"first.fasta", "missing.fasta", "second.fasta"},
     "",
     1,
     Aborted,
     "ERROR: DNA_File_Names names \"missing.fasta\", which cannot be opened: No such file or directory."},
    {"DirectoryAmongGoodOnes",
     {"first.fasta", "inputs"},
     "",
     1,
     Aborted,
     "ERROR: DNA_File_Names names \"inputs\", which cannot be opened: it is a directory."},
    {"ProteinFileOnly", {"protein.fasta"}, "", 1, Failed, NothingAnalysed},
    {"BinaryFileOnly", {"binary.fasta"}, "", 1, Failed, NothingAnalysed},
    {"EmptyStandardInput", {"-"}, "", 1, Failed, NothingAnalysed},
    {"SequencesOnStandardInput", {"-"}, ">a\nAGAGTTTGATCCTGGCTCAGGATTGGCCAAAAGTCGTAACAAGGTAACC\n", 0, Completed, ""},
};

INSTANTIATE_TEST_SUITE_P(Inputs, ExitStatus, ::testing::ValuesIn(StatusCases),
                         [](const auto& param) { return std::string(param.param.name); });

// From these cases: no failed file and a non-zero last field give no lines; one failed file gives
// its count and name, then the no-sequence line when the last field is zero; all zero gives only
// that line.
TEST(InputFailureLines, NameEveryFailureOnce)
{
    EXPECT_TRUE(InputFailureLines({2, {}, 5}).empty());
    EXPECT_EQ(InputFailureLines({1, {"a.fasta"}, 0}),
              (std::vector<std::string>{"ERROR: 1 of 1 DNA file could not be read: a.fasta", NothingAnalysed}));
    EXPECT_EQ(InputFailureLines({0, {}, 0}), std::vector<std::string>{NothingAnalysed});
}

}  // namespace
