// A run that is killed, or that meets another run in its results
// directory, never leaves a file under a final name that differs from what
// the finished run writes; a rerun afterwards works.
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <map>
#include <string>

namespace {

namespace fs = boost::filesystem;

// The demo's genes twice over: long enough a loop to be killed in.
std::string Genes()
{
    const std::string genes = ReadFile(ProjectFile("examples/demo/data/rRNA16S.demo500.fasta"));
    return genes + genes;
}

std::string Lines(const std::string& root)
{
    return "DNA_File_Names genes.fasta\n" + ShippedDictionaryLines() +
           "Forward_Primers \"27F 515F\"\nReverse_Primers \"806R 1492R\"\nEnzymes \"HhaI MspI RsaI\"\n"
           "Output_Directory_Root " + root +
           "\nOutput_Directory_Append_Date no\n"
           "Primer_Output_File_Name primer_pairs.txt\nForward_Output_File_Name forward.txt\n"
           "Forward_Enzyme_Fragments_File_Name pivot.txt\nAccepted_File_Name accepted.fasta\n"
           "TRF_Taxa_File_Name trf_taxa.tsv\n";
}

// The files of the results outside the log, by path.
std::map<std::string, std::string> Results(const std::string& directory)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(directory)) return files;
    for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
        const std::string path = fs::relative(it->path(), directory).generic_string();
        if (fs::is_regular_file(it->path()) && path.rfind("log_of_analysis/", 0) != 0)
            files[path] = ReadFile(it->path().string());
    }
    return files;
}

bool IsFinalName(const std::string& path)
{
    return fs::path(path).filename().string().rfind("quorin-partial-", 0) != 0 && path != "quorin-run.lock";
}

class Interruption : public ::testing::Test {
protected:
    Interruption() : dir_("interruption")
    {
        WriteFile(dir_.File("genes.fasta"), Genes());
        WriteFile(dir_.File("complete.txt"), Lines("complete"));
        const CommandResult complete = RunQuorin("complete.txt", dir_.Path());
        EXPECT_EQ(complete.exitStatus, 0) << complete.output;
        complete_ = Results(dir_.File("complete"));
    }

    // Runs `root` in the background and sends `signal` once its transcript
    // holds `waitFor` (or after about ten seconds); true when the run
    // ended on the signal.
    bool RunAndKill(const std::string& root, const std::string& signal, const std::string& waitFor)
    {
        WriteFile(dir_.File(root + ".txt"), Lines(root));
        const std::string transcript = root + "/log_of_analysis/screen_output.txt";
        const std::string script = "cd '" + dir_.Path() + "' && ('" + QUORIN_BINARY + "' " + root +
                                   ".txt > " + root + ".console 2>&1 & pid=$!; i=0; "
                                   "while [ $i -lt 1000 ] && ! grep -q '" + waitFor + "' " + transcript +
                                   " 2>/dev/null; do sleep 0.01; i=$((i+1)); done; kill -" + signal +
                                   " $pid; wait $pid; echo $? > " + root + ".status)";
        EXPECT_EQ(std::system(script.c_str()), 0);
        return std::stoi(ReadFile(dir_.File(root + ".status"))) > 128;
    }

    // Every final-named file is the complete run's file, byte for byte.
    void ExpectOnlyFinishedFiles(const std::string& root)
    {
        for (const auto& [path, content] : Results(dir_.File(root))) {
            if (!IsFinalName(path)) continue;
            const auto complete = complete_.find(path);
            ASSERT_NE(complete, complete_.end()) << path << " is not a file of the complete run";
            EXPECT_TRUE(complete->second == content) << path << " differs from the complete run's";
        }
    }

    TempDir dir_;
    std::map<std::string, std::string> complete_;
};

TEST_F(Interruption, KilledDuringTheLoopLeavesNoUnfinishedFile)
{
    if (!RunAndKill("killed", "9", "Opening DNA file")) GTEST_SKIP() << "the run ended before the signal";
    ExpectOnlyFinishedFiles("killed");
    EXPECT_EQ(Results(dir_.File("killed")).count("primer_pairs.txt"), 0u);
    EXPECT_EQ(ReadFile(dir_.File("killed/log_of_analysis/screen_output.txt")).find("Run completed"),
              std::string::npos);
}

TEST_F(Interruption, TerminatedDuringTheReportsLeavesNoUnfinishedFile)
{
    RunAndKill("terminated", "TERM", "Generating report");
    ExpectOnlyFinishedFiles("terminated");
}

// The rerun after a kill, into a fresh directory, writes the complete run.
TEST_F(Interruption, RerunAfterAKillIsWhole)
{
    RunAndKill("again", "9", "Opening DNA file");
    fs::remove_all(dir_.File("again"));
    const CommandResult rerun = RunQuorin("again.txt", dir_.Path());
    ASSERT_EQ(rerun.exitStatus, 0) << rerun.output;
    EXPECT_EQ(Results(dir_.File("again")), complete_);
}

// Two runs into one directory at once: one refuses, whatever the timing,
// and the other's results are those of a run alone.
TEST_F(Interruption, TwoRunsIntoOneDirectory)
{
    WriteFile(dir_.File("both.txt"), Lines("both"));
    const std::string script = "cd '" + dir_.Path() + "' && { ('" + QUORIN_BINARY +
                               "' both.txt > one.console 2>&1; echo $? > one.status) & ('" + QUORIN_BINARY +
                               "' both.txt > two.console 2>&1; echo $? > two.status); wait; }";
    ASSERT_EQ(std::system(script.c_str()), 0);
    const int one = std::stoi(ReadFile(dir_.File("one.status")));
    const int two = std::stoi(ReadFile(dir_.File("two.status")));
    EXPECT_EQ(one + two, 1) << "exactly one run refuses";
    const std::string refused = ReadFile(dir_.File(one == 1 ? "one.console" : "two.console"));
    const bool namesTheOther = refused.find("is in use by another run (process ") != std::string::npos ||
                               refused.find("holds the results of an earlier run") != std::string::npos;
    EXPECT_TRUE(namesTheOther) << refused;
    EXPECT_EQ(Results(dir_.File("both")), complete_);
}

}  // namespace
