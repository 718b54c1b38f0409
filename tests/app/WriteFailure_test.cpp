// No silent output loss: when a write to any output fails (here: the file
// is a link to /dev/full, which refuses every write as a full disk does),
// the run stops with a message naming the file and exit status 1 instead
// of reporting success over an incomplete file.
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Aborted = "\n\nProgram execution is aborted.\n\n";

const char* const RunLines =
    "DNA_File_Names               \"first.fasta second.fasta\"\n"
    "Forward_Primer_Dictionary    forward_primers.txt\n"
    "Reverse_Primer_Dictionary    reverse_primers.txt\n"
    "Enzyme_Dictionary            enzymes.txt\n"
    "Output_Directory_Root        results\n"
    "Output_Directory_Append_Date no\n";

// Makes `relativePath` inside `dir` a link to /dev/full, creating its directories.
void LinkToFullDevice(const TempDir& dir, const std::string& relativePath)
{
    const fs::path link = fs::path(dir.Path()) / relativePath;
    fs::create_directories(link.parent_path());
    fs::create_symlink("/dev/full", link);
}

// Where the run writes `relativePath` until it has finished it.
std::string StagedPath(const std::string& relativePath)
{
    const fs::path path(relativePath);
    return (path.parent_path() / ("quorin-partial-" + path.filename().string())).string();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct LostOutput {
    const char* name;
    const char* parameterLines;  // what asks for the output
    const char* path;            // the output, relative to the run's directory
    bool duringSetUp = false;    // written by the set-up, which removes what it made
};

std::ostream& operator<<(std::ostream& out, const LostOutput& c) { return out << c.name; }

class LostOutputs : public ::testing::TestWithParam<LostOutput> {};

TEST_P(LostOutputs, StopTheRunNamingTheFile)
{
    const LostOutput& c = GetParam();
    TempDir dir("lost-output");
    CopyInputs(dir);
    WriteFile(dir.File("params.txt"), std::string(RunLines) + c.parameterLines);
    LinkToFullDevice(dir, StagedPath(c.path));

    const CommandResult run = RunQuorin("params.txt", dir.Path());
    const std::string message = "\nERROR: File \"" + std::string(c.path) + "\" could not be written." + Aborted;
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_TRUE(EndsWith(WithoutEndLine(run.output), message)) << run.output;
    const std::string transcript = ReadFile(dir.File("results/log_of_analysis/screen_output.txt"));
    EXPECT_TRUE(EndsWith(WithoutEndLine(transcript), message)) << transcript;
    // A stop after the set-up says the run failed; nothing it had begun is
    // left under a final name.
    if (!c.duringSetUp) {
        EXPECT_EQ(EndLineOf(run.output), "Run failed: 0 files written; see the errors above.");
        EXPECT_EQ(EndLineOf(transcript), EndLineOf(run.output));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.File(c.path)))) << c.path;
}

const LostOutput LostOutputCases[] = {
    {"AcceptedSequences", "Accepted_File_Name accepted.fasta\n", "results/accepted_sequences/accepted.fasta"},
    {"RejectedSequences", "Rejected_No_Primers rejected.fasta\n", "results/rejected_sequences/rejected.fasta"},
    {"GroupedAmplicons", "Accepted_File_Name acc.fasta\nGroup_Accepted_Into_Files yes\n",
     "results/accepted_sequences/acc_27F_1492R.fasta"},
    {"PrimerPairReport", "Primer_Output_File_Name primer_pairs.txt\n", "results/primer_pairs.txt"},
    {"TRFReport", "Forward_Output_File_Name forward_trfs.txt\n", "results/forward_trfs.txt"},
    {"PivotTable", "Forward_Enzyme_Fragments_File_Name pivot.txt\n", "results/pivot.txt"},
    {"LogFile", "", "results/log_of_analysis/effective_params_1.txt", true},
    {"SequenceTable", "Sequence_Table_File_Name table.tsv\n", "results/table.tsv"},
    {"GzipSequenceTable", "Sequence_Table_File_Name table.tsv.gz\n", "results/table.tsv.gz"},
    {"TaxaCoverage", "Taxa_Coverage_File_Name coverage.tsv\n", "results/coverage.tsv"},
    {"TrfTaxa", "TRF_Taxa_File_Name trf_taxa.tsv\n", "results/trf_taxa.tsv"},
};

INSTANTIATE_TEST_SUITE_P(WriteFailure, LostOutputs, ::testing::ValuesIn(LostOutputCases),
                         [](const ::testing::TestParamInfo<LostOutput>& param) { return std::string(param.param.name); });

// The transcript cannot carry its own failure: the console tells it.
TEST(WriteFailure, LostTranscriptIsToldOnTheConsole)
{
    TempDir dir("lost-transcript");
    CopyInputs(dir);
    WriteFile(dir.File("params.txt"), RunLines);
    LinkToFullDevice(dir, "results/log_of_analysis/screen_output.txt");
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_TRUE(EndsWith(WithoutEndLine(run.output),
                         "\nERROR: File \"results/log_of_analysis/screen_output.txt\" could not be written." +
                             std::string(Aborted)))
        << run.output;
}

// Standard output redirected to a full disk: told on standard error.
TEST(WriteFailure, LostConsoleIsToldOnStandardError)
{
    TempDir dir("lost-console");
    CopyInputs(dir);
    WriteFile(dir.File("params.txt"), RunLines);
    const std::string command =
        "cd '" + dir.Path() + "' && '" + QUORIN_BINARY + "' params.txt </dev/null >/dev/full 2>errors.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadFile(dir.File("errors.txt")),
              "\nERROR: the console output could not be written." + std::string(Aborted));
}

}  // namespace
