// What a named item means and what a stop during the set-up leaves behind,
// as a user meets them: runs on small fixtures (RunQuorin in the test
// process for the table of names, the built program for the stops), their
// console (golden files in tests/data/app/names), exit status and the files
// that exist afterwards.
#include "RunFixture.h"
#include "run/InProcessRun.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Primers =
    "DNA_File_Names             first.fasta\n"
    "Forward_Primer_Dictionary  forward_primers.txt\n"
    "Reverse_Primer_Dictionary  reverse_primers.txt\n";

constexpr const char* Results =
    "Output_Directory_Root      results\n"
    "Output_Directory_Append_Date no\n"
    "Forward_Output_File_Name   forward_trfs.txt\n"
    "Accepted_File_Name         accepted.fasta\n";

struct SetUpCase {
    const char* name;
    std::string parameterLines;  // after the primer lines
    int exitStatus;
    // Below the run's directory: what must exist, and what must not.
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // Must be in the report named Forward_Output_File_Name / must not.
    const char* reportHas = nullptr;
    const char* reportLacks = nullptr;
};

std::ostream& operator<<(std::ostream& out, const SetUpCase& c) { return out << c.name; }

class SetUp : public ::testing::TestWithParam<SetUpCase> {};

void CopyFixture(const TempDir& dir, const std::string& name)
{
    fs::copy_file(TestData("app/names/" + name), dir.File(name));
}

TEST_P(SetUp, ConsoleStatusAndFilesAfterwards)
{
    const SetUpCase& c = GetParam();
    TempDir dir("set-up");
    CopyInputs(dir);
    for (const char* fixture : {"enzymes_isoschizomers.txt", "enzymes_empty.txt", "enzymes_bad_line.txt"})
        CopyFixture(dir, fixture);
    WriteFile(dir.File("p.txt"), std::string(Primers) + c.parameterLines);

    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.output;
    ExpectMatchesGolden(run.output, std::string("app/names/") + c.name + ".console.txt");
    for (const std::string& path : c.present) EXPECT_TRUE(fs::exists(dir.File(path))) << path;
    for (const std::string& path : c.absent) EXPECT_FALSE(fs::exists(dir.File(path))) << path;
    if (c.reportHas == nullptr) return;
    const std::string report = ReadFile(dir.File("results/forward_trfs.txt"));
    EXPECT_NE(report.find(c.reportHas), std::string::npos) << report;
    EXPECT_EQ(report.find(c.reportLacks), std::string::npos) << report;
}

const std::string ResultLines = Results;
const std::string WithEnzymes = "Enzyme_Dictionary enzymes.txt\n";
const std::vector<std::string> NothingLeft = {"results"};
const std::vector<std::string> FullRun = {"results/log_of_analysis/screen_output.txt", "results/forward_trfs.txt",
                                          "results/accepted_sequences/accepted.fasta"};

const SetUpCase SetUpCases[] = {
    // Names written in mixed case that no dictionary holds stop the run
    // before anything is written: B, S, A and I are IUPAC letters, and a
    // site BSAI nobody asked for must never be ranked.
    {"MixedCaseEnzymeNotInTheDictionary", WithEnzymes + "Enzymes \"HaeIII BsaI\"\n" + ResultLines, 1, {}, NothingLeft},
    {"MixedCaseForwardPrimerNotInTheDictionary", WithEnzymes + "Forward_Primers \"27F Bac8f\"\n" + ResultLines, 1, {},
     NothingLeft},
    {"MixedCaseReversePrimerNotInTheDictionary", WithEnzymes + "Reverse_Primers Univ1492R\n" + ResultLines, 1, {},
     NothingLeft},
    {"EnzymeNamedWithAnEmptyDictionary", "Enzyme_Dictionary enzymes_empty.txt\nEnzymes HhaI\n" + ResultLines, 1, {},
     NothingLeft},
    // A name the dictionary lacks that is no pattern either (digits) is
    // told as a missing name with the names there are and the closest.
    {"ForwardPrimerNameMissingWithTheNamesThereAre", WithEnzymes + "Forward_Primers \"27F 907F\"\n" + ResultLines, 1,
     {}, NothingLeft},
    // All capitals is the entry under the dictionary's spelling, noted once.
    {"AllCapitalsEnzymeIsTheEntry", WithEnzymes + "Enzymes \"HAEIII HaeIII HAEIII\"\n" + ResultLines, 0, FullRun, {},
     "\tHaeIII\t", "HAEIII"},
    // One letter case: a literal site, said once on the console however
    // often it is listed.
    {"LiteralSitesAreNotedOnce", WithEnzymes + "Enzymes \"GCG^C HaeIII gcg^c GCG^C\"\n" + ResultLines, 0, FullRun, {},
     "\tGCG^C\t", "BsaI"},
    // An isoschizomer is analysed and reported under its kept name.
    {"IsoschizomerUnderItsKeptName", "Enzyme_Dictionary enzymes_isoschizomers.txt\nEnzymes CfoI\n" + ResultLines, 0,
     FullRun, {}, "\tHhaI\t", "CfoI"},
    // No enzyme at all is a primers-only run; the pair alone accepts.
    {"PrimersOnlyWithAnEmptyEnzymeDictionary", "Enzyme_Dictionary enzymes_empty.txt\n" + ResultLines, 0, FullRun, {}},
    {"PrimersOnlyWithoutAnEnzymeDictionary", ResultLines, 0, FullRun, {}},
    // Dictionary faults name the file, the line and the cause.
    {"DictionaryPathTypo", "Enzyme_Dictionary enzymez.txt\n" + ResultLines, 1, {}, NothingLeft},
    {"DictionaryLineWithoutSite", "Enzyme_Dictionary enzymes_bad_line.txt\n" + ResultLines, 1, {}, NothingLeft},
    // The typo the unknown-parameter message was made for, on line 12.
    {"UnknownParameterWithItsLineAndTheNearestName",
     WithEnzymes + ";\n;\n;\n;\n;\n;\n;\nFoward_Output_File_Name f.txt\n" + ResultLines, 1, {}, NothingLeft},
};

INSTANTIATE_TEST_SUITE_P(Names, SetUp, ::testing::ValuesIn(SetUpCases), [](const auto& param) {
    return std::string(param.param.name);
});

// After a stop, only the inputs are left, whatever the results directory
// would have been called (a dated one included).
TEST(SetUpStop, LeavesOnlyTheInputs)
{
    TempDir dir("set-up-dated");
    CopyInputs(dir);
    const std::vector<std::string> before = Tree(dir.Path());
    WriteFile(dir.File("p.txt"), std::string(InputLines) + "Enzymes BsaI\nOutput_Directory_Root results\n"
                                                           "Output_Directory_Append_Date yes\n");
    ASSERT_EQ(RunQuorin("p.txt", dir.Path()).exitStatus, 1);
    std::vector<std::string> expected = before;
    expected.push_back("p.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Tree(dir.Path()), expected);
}

// The corrected rerun into the same undated directory is not refused.
TEST(SetUpStop, CorrectedRerunIsAccepted)
{
    TempDir dir("set-up-rerun");
    CopyInputs(dir);
    const std::string lines = std::string(Primers) + Results;
    WriteFile(dir.File("p.txt"), lines + "Enzyme_Dictionary enzymez.txt\n");
    ASSERT_EQ(RunQuorin("p.txt", dir.Path()).exitStatus, 1);
    WriteFile(dir.File("p.txt"), lines + "Enzyme_Dictionary enzymes.txt\n");
    const CommandResult rerun = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(rerun.exitStatus, 0) << rerun.output;
    EXPECT_EQ(ReadFile(dir.File("results/log_of_analysis/p.txt")), lines + "Enzyme_Dictionary enzymes.txt\n");
}

// A results directory that was there before the run is the user's: a stop
// removes only what the run made inside it.
TEST(SetUpStop, KeepsAResultsDirectoryThatWasThereBefore)
{
    TempDir dir("set-up-existing");
    CopyInputs(dir);
    fs::create_directory(dir.File("results"));
    WriteFile(dir.File("results/notes.txt"), "mine");
    WriteFile(dir.File("p.txt"), std::string(Primers) + Results + "Enzymes BsaI\n");
    ASSERT_EQ(RunQuorin("p.txt", dir.Path()).exitStatus, 1);
    EXPECT_EQ(Tree(dir.File("results")), std::vector<std::string>{"notes.txt"});
}

}  // namespace
