// RunQuorin called several times in one process: each call is a run of
// its own, whatever ran before it, and writes what the built program
// writes.
#include "RunFixture.h"
#include "run/InProcessRun.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = boost::filesystem;

// Every output a run can write, the sequence files and the page among them.
const std::string EveryOutput = std::string(TextReportLines()) +
                                "Accepted_File_Name accepted.fasta\n"
                                "Rejected_No_Primers no_primers.fasta\n"
                                "Group_Accepted_Into_Files yes\n"
                                "Sequence_Table_File_Name sequences.tsv\n"
                                "Taxa_Coverage_File_Name taxa.tsv\n"
                                "TRF_Taxa_File_Name trf_taxa.tsv\n"
                                "Resolution_Output_File_Name resolution.tsv\n"
                                "Html_Report_File_Name page.html\n"
                                "Statistics_Output_File_Name statistics.json\n";

// Every file below `directory` by its relative path, with what differs
// from run to run by the clock alone masked.
std::map<std::string, std::string> Results(const std::string& directory)
{
    static const std::regex runTime("<tr><th>Run time</th><td>[^<]*</td></tr>");
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator it(directory), end; it != end; ++it) {
        if (!fs::is_regular_file(it->path())) continue;
        const std::string path = fs::relative(it->path(), directory).generic_string();
        if (path == "log_of_analysis/version_and_date.txt") continue;
        files[path] = std::regex_replace(ReadFile(it->path().string()), runTime, "<run time>");
    }
    return files;
}

void ExpectSameResults(const std::string& expected, const std::string& actual)
{
    const std::map<std::string, std::string> want = Results(expected);
    const std::map<std::string, std::string> got = Results(actual);
    ASSERT_GT(want.size(), 10u);
    for (const auto& [path, text] : want) {
        const auto found = got.find(path);
        ASSERT_NE(found, got.end()) << path;
        EXPECT_EQ(found->second, text) << path;
    }
    EXPECT_EQ(got.size(), want.size());
}

// The demo's genes and dictionaries, three pairs and three enzymes, the
// demo's observed profiles matched against 27F @ `observedReverse`, and
// `extra` lines.
std::string DemoLines(const std::string& observedReverse = "785R", const std::string& extra = "")
{
    return "DNA_File_Names " + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\n" +
           ShippedDictionaryLines() +
           "Forward_Primers \"27F 515F\"\nReverse_Primers \"1492R 806R 785R\"\nEnzymes \"HhaI MspI RsaI\"\n"
           "Observed_Profile_File_Names " +
           ProjectFile("examples/demo/data/observed_profiles.tsv") +
           "\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer " + observedReverse +
           "\nObserved_Size_Shift 1.8\nProfile_Matches_File_Name matches.tsv\n"
           "Profile_Summary_File_Name summary.tsv\n" +
           EveryOutput + extra;
}

// The binary's run of `lines` in a directory of its own, for comparison.
std::string BinaryRun(const TempDir& dir, const std::string& lines)
{
    WriteFile(dir.File("p.txt"), lines);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    return run.output;
}

// RunQuorin in this process on `lines` in `dir`: the console and results
// of the binary's run of the same lines (`binaryConsole`, `binary`).
void ExpectTheBinarysRun(const TempDir& dir, const std::string& lines, const std::string& binaryConsole,
                         const TempDir& binary)
{
    WriteFile(dir.File("p.txt"), lines);
    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(run.output, binaryConsole);
    ExpectSameResults(binary.File("out"), dir.File("out"));
}

TEST(RunQuorinTwice, TheSameRunTwiceWritesWhatTheBinaryWrites)
{
    const std::string lines = DemoLines("785R", "Threads 2\n");
    TempDir binary("twice-binary");
    const std::string binaryConsole = BinaryRun(binary, lines);
    for (const char* name : {"twice-first", "twice-second"}) {
        TempDir dir(name);
        ExpectTheBinarysRun(dir, lines, binaryConsole, binary);
    }
}

// Settings, items and lineages of a first run must not reach the second:
// it lists only what its own file sets and counts as the binary does.
TEST(RunQuorinTwice, NothingOfTheFirstRunReachesTheNext)
{
    TempDir first("carry-first");
    CopyInputs(first);
    WriteFile(first.File("p.txt"), std::string(InputLines) + EveryOutput +
                                       "Primer_Mismatches 2\nPrimer_Look_Ahead -1\nEnzyme_Mismatches 1\n"
                                       "Taxonomy_Rank 1\nMax_DNA_Degeneration 1\nThreads 2\n"
                                       "Min_Amplicon_Length 100\nUse_Locale_Settings yes\n");
    ASSERT_EQ(RunInProcess({"p.txt"}, first.Path()).exitStatus, 0);

    const std::string lines = DemoLines();
    TempDir binary("carry-binary");
    const std::string binaryConsole = BinaryRun(binary, lines);
    TempDir second("carry-second");
    ExpectTheBinarysRun(second, lines, binaryConsole, binary);
}

// A set-up that stops leaves nothing behind in the process either: the
// corrected run that follows it in the same process is whole.
TEST(RunQuorinTwice, ARefusedSetUpLeavesTheNextRunWhole)
{
    TempDir dir("refused-then-run");
    // Refused once the results directory, the transcript and the sequence
    // files exist: the pair of the profiles is not the run's.
    WriteFile(dir.File("p.txt"), DemoLines("1492X"));
    const CommandResult refused = RunInProcess({"p.txt"}, dir.Path());
    ASSERT_EQ(refused.exitStatus, 1);
    EXPECT_NE(refused.output.find("Observed_Reverse_Primer 1492X is not a reverse primer of the run"),
              std::string::npos)
        << refused.output;
    EXPECT_FALSE(fs::exists(dir.File("out")));

    const std::string lines = DemoLines();
    TempDir binary("refused-binary");
    const std::string binaryConsole = BinaryRun(binary, lines);
    ExpectTheBinarysRun(dir, lines, binaryConsole, binary);
}

}  // namespace
