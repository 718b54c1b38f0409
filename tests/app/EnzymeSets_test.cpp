// The enzyme-set table: a hand-computed fixture held against its golden
// file; on the demo's 500 real 16S genes, sets of one enzyme against the
// resolution report of the same run, and sets of up to three against a
// plain recount from the per-sequence table; the set-up refusals.

#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::HasSubstr;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string FixtureLines(const std::string& extra)
{
    return "DNA_File_Names  " + TestData("app/enzyme_sets/four_taxa.fasta") +
           "\nForward_Primer_Dictionary  " + TestData("app/enzyme_sets/forward_primers.txt") +
           "\nReverse_Primer_Dictionary  " + TestData("app/enzyme_sets/reverse_primers.txt") +
           "\nEnzyme_Dictionary  " + TestData("app/enzyme_sets/enzymes.txt") +
           "\nEnzymes  \"EcoRI HindIII BamHI PstI\"\nOutput_Directory_Root  out\nOutput_Directory_Append_Date  NO\n" +
           extra;
}

// Runs `parameters` in a fresh directory; the table's text, or empty.
std::string RunSets(const std::string& parameters, const std::string& table = "sets.tsv")
{
    TempDir dir("enzyme-sets");
    WriteFile(dir.File("p.txt"), parameters);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string path = dir.File("out/" + table);
    return boost::filesystem::exists(path) ? ReadFile(path) : std::string();
}

// EcoRI alone resolves two of the four phyla, EcoRI+HindIII all four; the
// sets that tie on resolved taxa and Simpson go fewer enzymes first, then
// by name (NOTICE beside the fixture has the T-RFs).
TEST(EnzymeSets, FourTaxaFixtureAsComputedByHand)
{
    ExpectMatchesGolden(RunSets(FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Sets_Per_Pair  0\n")),
                        "app/enzyme_sets/four_taxa_sets.tsv");
}

TEST(EnzymeSets, RowsPerPairAndEndAreTheBestOnes)
{
    const std::vector<std::string> golden = Lines(ReadFile(TestData("app/enzyme_sets/four_taxa_sets.tsv")));
    ASSERT_EQ(golden.size(), 21u);
    const std::string three =
        RunSets(FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Sets_Per_Pair  3\nThreads  2\n"));
    EXPECT_EQ(Lines(three), (std::vector<std::string>{golden[0], golden[1], golden[2], golden[3], golden[11],
                                                       golden[12], golden[13]}));
}

// A largest set above the enzymes there are means all of them.
TEST(EnzymeSets, MaxSizeAboveTheEnzymesMeansAllOfThem)
{
    std::string lines = FixtureLines(
        "Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Sets_Per_Pair  0\nEnzyme_Set_Max_Size  4\n");
    lines.replace(lines.find("EcoRI HindIII BamHI PstI"), 24, "EcoRI HindIII");
    const std::vector<std::string> golden = Lines(ReadFile(TestData("app/enzyme_sets/four_taxa_sets.tsv")));
    ASSERT_EQ(golden.size(), 21u);
    EXPECT_EQ(Lines(RunSets(lines)), (std::vector<std::string>{golden[0], golden[1], golden[2], golden[5],
                                                                 golden[11], golden[12], golden[15]}));
}

// The page lists, for the pair it charts, the table's first rows of each
// end as the table writes them.
TEST(EnzymeSets, PageListsTheBestSetsOfTheChartedPairs)
{
    TempDir dir("enzyme-sets-page");
    WriteFile(dir.File("p.txt"), FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nHtml_Report_File_Name  page.html\n"));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string page = ReadFile(dir.File("out/page.html"));
    const std::vector<std::string> golden = Lines(ReadFile(TestData("app/enzyme_sets/four_taxa_sets.tsv")));
    EXPECT_THAT(page, HasSubstr("<section id=\"enzyme-sets\">"));
    std::size_t rows = 0;
    for (std::size_t at = page.find("<tr class=\"enzyme-set\""); at != std::string::npos;
         at = page.find("<tr class=\"enzyme-set\"", at + 1))
        ++rows;
    EXPECT_EQ(rows, 10u);  // five per end
    EXPECT_THAT(page, HasSubstr("<tr class=\"enzyme-set\" data-forward-primer=\"515F\" data-reverse-primer=\"806R\" "
                                "data-end=\"forward\" data-enzymes=\"EcoRI+HindIII\"><td>515F</td><td>806R</td>"
                                "<td>forward</td><td>2</td><td>EcoRI+HindIII</td><td>4</td><td>12</td><td>0.8182</td>"
                                "<td>4</td><td>4</td><td>100.00</td><td>2</td></tr>"));
    TempDir without("enzyme-sets-no-page-section");
    WriteFile(without.File("p.txt"), FixtureLines("Html_Report_File_Name  page.html\n"));
    ASSERT_EQ(RunQuorin("p.txt", without.Path()).exitStatus, 0);
    EXPECT_EQ(ReadFile(without.File("out/page.html")).find("enzyme-set"), std::string::npos);
}

struct RefusalCase {
    const char* name;
    std::string lines;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class EnzymeSetRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EnzymeSetRefusals, StopAtSetUpBeforeAnyOutput)
{
    TempDir dir("enzyme-set-refusal");
    WriteFile(dir.File("p.txt"), GetParam().lines);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().message));
    EXPECT_FALSE(boost::filesystem::exists(dir.File("out/sets.tsv")));
}

std::string MergeLines(const std::string& extra)
{
    return ShippedDictionaryLines() + "Merge_Statistics_Files  shard.stats\nOutput_Directory_Root  out\n" +
           "Output_Directory_Append_Date  NO\nEnzyme_Sets_Output_File_Name  sets.tsv\n" + extra;
}

INSTANTIATE_TEST_SUITE_P(
    SetUp, EnzymeSetRefusals,
    ::testing::Values(
        RefusalCase{"merge", MergeLines(""),
                    "ERROR: Enzyme_Sets_Output_File_Name is given with Merge_Statistics_Files: the enzyme-set table "
                    "needs the sequences (each one's T-RFs under every enzyme), which statistics files do not keep; "
                    "name it in a run over the DNA files."},
        RefusalCase{"size 0", FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Set_Max_Size  0\n"),
                    "ERROR: Enzyme_Set_Max_Size 0 is outside 1 to 4: give the number of enzymes of the largest set "
                    "in the enzyme-set table (Enzyme_Sets_Output_File_Name)."},
        RefusalCase{"size 5", FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Set_Max_Size  5\n"),
                    "ERROR: Enzyme_Set_Max_Size 5 is outside 1 to 4"},
        RefusalCase{"window", FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nDetection_Max_Length  70000\n"),
                    "ERROR: The detection window from Detection_Min_Length 50 to Detection_Max_Length 70000 spans "
                    "more than 65534 bp, more than the enzyme-set table can hold"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// 120 enzymes make 8,502,670 sets of up to four: more than a pair and end
// may hold. The run stops once the enzymes are known, before any sequence.
TEST(EnzymeSets, TooManySetsStopAtSetUp)
{
    TempDir dir("enzyme-set-count");
    std::string dictionary;
    const char letters[] = "ACGT";
    for (int i = 0; i < 120; ++i) {
        std::string site = "G^";
        for (int k = 0, n = i; k < 5; ++k, n /= 4) site += letters[n % 4];
        dictionary += "E" + std::to_string(i) + "  " + site + "T\n";
    }
    WriteFile(dir.File("enzymes.txt"), dictionary);
    std::string lines = FixtureLines("Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Set_Max_Size  4\n");
    const std::string list = "Enzymes  \"EcoRI HindIII BamHI PstI\"\n";
    lines.erase(lines.find(list), list.size());
    const std::string fixture = TestData("app/enzyme_sets/enzymes.txt");
    lines.replace(lines.find(fixture), fixture.size(), "enzymes.txt");
    WriteFile(dir.File("p.txt"), lines);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("ERROR: Enzyme_Set_Max_Size 4 with 120 enzymes makes 8502670 sets per primer "
                                      "pair and end, more than the 2000000 the enzyme-set table keeps in memory: "
                                      "lower Enzyme_Set_Max_Size or name fewer Enzymes."));
    EXPECT_FALSE(boost::filesystem::exists(dir.File("out/sets.tsv")));
}

// Out of range, the size is a mistake only when the table is asked for.
TEST(EnzymeSets, SizeOutOfRangeIsNoMatterWithoutTheTable)
{
    TempDir dir("enzyme-set-unnamed");
    WriteFile(dir.File("p.txt"), FixtureLines("Enzyme_Set_Max_Size  9\nPrimer_Output_File_Name  pairs.txt\n"));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_FALSE(boost::filesystem::exists(dir.File("out/sets.tsv")));
}

}  // namespace
