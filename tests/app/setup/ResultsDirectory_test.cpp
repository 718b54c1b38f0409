/*
 * Checks what a successful run creates under its working directory, the copies kept in
 * log_of_analysis, and the refusal of a second run into an undated directory that already holds a
 * log. It also checks the stop when the results directory cannot be made. Expected trees are built
 * from path lists: LogTree gives the six log entries under a prefix, and Join merges parts into
 * one sorted list. Each case compares that list with Tree of the temporary directory, which must
 * list dated names as <stamp>.
 */
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <regex>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

// The files CopyInputs places in every test directory.
const std::vector<std::string> InputFiles = {"enzymes.txt", "first.fasta", "forward_primers.txt",
                                             "reverse_primers.txt", "second.fasta"};

// The log directory `prefix`log_of_analysis/ holding the copy of p.txt.
std::vector<std::string> LogTree(const std::string& prefix)
{
    // Directory entries end with a slash, as in Tree's listing; an empty prefix puts the log
    // straight into the working directory.
    const std::string log = prefix + "log_of_analysis/";
    return {log, log + "effective_params_1.txt", log + "effective_params_2.txt", log + "p.txt",
            log + "screen_output.txt", log + "version_and_date.txt"};
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    // Sorting lets parts come in any order and matches the order Tree lists in.
    std::sort(all.begin(), all.end());
    return all;
}

struct TreeCase {
    const char* what;
    const char* settings;
    std::vector<std::string> created;  // besides the inputs and p.txt
};

std::ostream& operator<<(std::ostream& out, const TreeCase& c) { return out << c.what; }

class ResultsTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ResultsTree, CreatesExactlyTheseDirectoriesAndFiles)
{
    TempDir dir("results-tree");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), std::string(InputLines) + GetParam().settings);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // The comparison is exact, so an extra entry such as an unrequested output fails as surely as
    // a missing one.
    EXPECT_EQ(Tree(dir.Path()), Join({InputFiles, {"p.txt"}, GetParam().created}));
}

// An accepted or rejected output gets its subdirectory only when its file name is set. With dating
// left on, the root becomes a results_<stamp> directory.
const TreeCase TreeCases[] = {
    {"defaults: dated directory in the working directory", "",
     Join({{"<stamp>/"}, LogTree("<stamp>/")})},
    {"dated root", "Output_Directory_Root results\n",
     Join({{"results_<stamp>/"}, LogTree("results_<stamp>/")})},
    {"undated root with accepted and both rejected outputs",
     "Output_Directory_Root results\nOutput_Directory_Append_Date no\nAccepted_File_Name acc.fasta\n"
     "Rejected_No_Primers nop.fasta\nRejected_No_Enzymes noe.fasta\n",
     Join({{"results/", "results/accepted_sequences/", "results/accepted_sequences/acc.fasta",
            "results/rejected_sequences/", "results/rejected_sequences/noe.fasta",
            "results/rejected_sequences/nop.fasta"},
           LogTree("results/")})},
    {"accepted output only", "Output_Directory_Root results\nAccepted_File_Name acc.fasta\n",
     Join({{"results_<stamp>/", "results_<stamp>/accepted_sequences/",
            "results_<stamp>/accepted_sequences/acc.fasta"},
           LogTree("results_<stamp>/")})},
    {"one rejected output only", "Output_Directory_Root results\nRejected_No_Enzymes noe.fasta\n",
     Join({{"results_<stamp>/", "results_<stamp>/rejected_sequences/",
            "results_<stamp>/rejected_sequences/noe.fasta"},
           LogTree("results_<stamp>/")})},
    // Neither a root nor a date: the working directory holds the results,
    // never the file-system root.
    {"no root and no date", "Output_Directory_Append_Date NO\nAccepted_File_Name acc.fasta\n",
     Join({{"accepted_sequences/", "accepted_sequences/acc.fasta"}, LogTree("")})},
};
INSTANTIATE_TEST_SUITE_P(Layouts, ResultsTree, ::testing::ValuesIn(TreeCases));

TEST(AnalysisLog, CopyTranscriptAndVersionFile)
{
    TempDir dir("analysis-log");
    CopyInputs(dir);
    // The abbreviated "n" must count as no, since the log is looked for under the plain run
    // directory.
    const std::string params = std::string(InputLines) + "Output_Directory_Root run\nOutput_Directory_Append_Date n\n";
    WriteFile(dir.File("p.txt"), params);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    EXPECT_EQ(ReadFile(dir.File("run/log_of_analysis/p.txt")), params);
    // The console starts with the title box and the set-up separator follows it; the transcript in
    // the log starts the same way.
    EXPECT_EQ(run.output.rfind(TitleBox(), 0), 0u) << run.output;
    EXPECT_NE(run.output.find(SetupSeparator, TitleBox().size()), std::string::npos) << run.output;
    const std::string transcript = ReadFile(dir.File("run/log_of_analysis/screen_output.txt"));
    EXPECT_EQ(transcript.rfind(TitleBox(), 0), 0u) << transcript;
    EXPECT_NE(transcript.find(SetupSeparator), std::string::npos);
    // Only the start stamp may vary; the tool line, trailing spaces included, must match exactly.
    const std::regex versionFile(std::string("Analysis was started on: ") + StampPattern +
                                 "\n\nAnalyzing tool:    Quorin: version 3\\.5, date 2009_Apr_30    \n\n");
    EXPECT_TRUE(std::regex_match(ReadFile(dir.File("run/log_of_analysis/version_and_date.txt")), versionFile));
}

// A second run into the same undated directory must not mix two analyses:
// it stops before writing anything, names the fixes, and leaves the first
// run's results untouched, whatever its parameter file is called.
TEST(AnalysisLog, SecondRunIntoTheSameDirectoryIsRefused)
{
    TempDir dir("second-run");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), std::string(InputLines) + "Output_Directory_Root run\nOutput_Directory_Append_Date no\n");
    ASSERT_EQ(RunQuorin("p.txt", dir.Path()).exitStatus, 0);
    const std::string firstTranscript = ReadFile(dir.File("run/log_of_analysis/screen_output.txt"));
    const std::vector<std::string> firstTree = Tree(dir.Path());

    // A copy under another name shows that the refusal depends on the directory's existing log,
    // not on the parameter file's name.
    WriteFile(dir.File("other.txt"), ReadFile(dir.File("p.txt")));
    for (const char* parameterFile : {"p.txt", "other.txt"}) {
        const CommandResult second = RunQuorin(parameterFile, dir.Path());
        EXPECT_EQ(second.exitStatus, 1);
        EXPECT_EQ(second.output, "\nERROR: Results directory \"run\" holds the results of an earlier run (its "
                                 "log_of_analysis): set Output_Directory_Append_Date YES, give another "
                                 "Output_Directory_Root, or remove the directory.\n\nProgram execution is aborted.\n\n");
    }
    // Both refusals leave the first run's transcript unchanged.
    EXPECT_EQ(ReadFile(dir.File("run/log_of_analysis/screen_output.txt")), firstTranscript);
    std::vector<std::string> withOther = firstTree;
    // The only new entry allowed is other.txt, inserted at its sorted place so the list matches
    // Tree's order.
    withOther.insert(std::lower_bound(withOther.begin(), withOther.end(), "other.txt"), "other.txt");
    EXPECT_EQ(Tree(dir.Path()), withOther);
}

TEST(AnalysisLog, ParameterFileInASubdirectoryIsCopiedUnderItsBareName)
{
    TempDir dir("subdirectory");
    CopyInputs(dir);
    fs::create_directory(dir.File("runs"));
    const std::string params = std::string(InputLines) + "Output_Directory_Root out\nOutput_Directory_Append_Date no\n";
    WriteFile(dir.File("runs/p.txt"), params);
    const CommandResult run = RunQuorin("runs/p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // Only the file's bare name is used in the log, so runs/p.txt is kept as
    // log_of_analysis/p.txt.
    EXPECT_EQ(ReadFile(dir.File("out/log_of_analysis/p.txt")), params);
}

// A parameter file that is a pipe (`quorin <(make_params)`, or a workflow
// streaming it) can be read only once: the log keeps the text as read.
TEST(AnalysisLog, ParameterFileFromAPipeIsCopiedAsRead)
{
    TempDir dir("pipe");
    CopyInputs(dir);
    const std::string params = std::string(InputLines) + "Output_Directory_Root out\nOutput_Directory_Append_Date no\n";
    WriteFile(dir.File("p.txt"), params);
    // The parameters are piped in and named /dev/stdin, so the program can read them only once;
    // the console goes to a file that is shown if the command fails.
    const std::string command =
        "cd '" + dir.Path() + "' && cat p.txt | '" + QUORIN_BINARY + "' /dev/stdin > console.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("console.txt"));
    // The copy takes the bare name "stdin" and must hold the text exactly as read.
    EXPECT_EQ(ReadFile(dir.File("out/log_of_analysis/stdin")), params);
    // The piped settings were applied as well: the listing names the DNA file.
    EXPECT_NE(ReadFile(dir.File("out/log_of_analysis/effective_params_2.txt")).find("first.fasta"), std::string::npos);
}

TEST(AnalysisLog, ResultsDirectoryThatCannotBeCreated)
{
    TempDir dir("no-parent");
    WriteFile(dir.File("a.fa"), ">a\nACGT\n");
    // The parent "missing" does not exist, so the results directory cannot be made.
    WriteFile(dir.File("p.txt"), "DNA_File_Names a.fa\nOutput_Directory_Root missing/deeper\n"
                                 "Output_Directory_Append_Date no\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "\nFileSystem ERROR: output directory cannot be created.\n"
                          "Directory \"missing/deeper\": No such file or directory.\n"
                          "\nProgram execution is aborted.\n\n");
    // The failed run leaves only the two files the test wrote, with no partial results directory.
    EXPECT_EQ(Tree(dir.Path()), (std::vector<std::string>{"a.fa", "p.txt"}));
}

}  // namespace
