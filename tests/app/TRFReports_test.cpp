/*
 * Checks the enzyme reports built from a ReportFixture run of two primer pairs and three enzymes.
 * It compares the console and transcript messages and all six files against golden files. It
 * covers file names that are empty, shared between directions or shared between rules, the row and
 * histogram limits on the forward list, the order RankPrimerEnzymeStats gives under each rule, and
 * the internal error for any other rule. Messages writes every report through WriteEnzymeReports
 * and commits the staged outputs before any file is read. Table writes one ranked report straight
 * to a string through WriteTRFTable, giving the content a file is expected to hold.
 */
#include "ReportFixture.h"
#include "RunFixture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace {

// Two pairs (F1@R1 and the unnamed ACGTTG@R1) and three enzymes: E1, an
// unnamed G^AATTC and E3, which never cuts. The unnamed enzyme gives the
// second pair a reverse T-RF only, so its forward record has DNA matches
// but no unique T-RF; the two rules order the forward list differently.
class TRFReports : public ::testing::Test {
protected:
    TRFReports()
        : run({{"F1", "ACGT"}, {"", "acgttg"}}, {{"R1", "AAGG"}}, {{"E1", "GATC"}, {"", "g^aattc"}, {"E3", "CC^GG"}})
    {
        // Distinct amplicon lengths are 500, 502 and 520 for the first pair and 480 and 490 for
        // the second; the record test reads the latter as 2 different lengths.
        run.AddAmplicons(0, 0, {500, 500, 502, 520});
        run.AddAmplicons(1, 0, {480, 480, 490});
        // E3 is never given any T-RFs, so its records keep zero unique T-RFs.
        run.AddTRFs(0, 0, 0, {{101, 399}, {101, 399}, {101, 401}, {150, 370}});
        run.AddTRFs(1, 0, 0, {{101, 379}, {120, 370}});
        run.AddTRFs(0, 0, 1, {{200, 300}, {200, 0}, {200, 0}});
        // This is the second pair under the unnamed enzyme: forward 0 and reverse 480. The record
        // test counts it as one DNA match with a reverse T-RF and no forward one.
        run.AddTRFs(1, 0, 1, {{0, 480}});
    }

    EnzymeReportSettings AllFiles(const TempDir& dir) const
    {
        EnzymeReportSettings settings;
        settings.Directory = dir.Path();
        settings.ForwardFileName = "forward_unique.txt";
        settings.ReverseFileName = "reverse_unique.txt";
        settings.ForwardAltFileName = "forward_matches.txt";
        settings.ReverseAltFileName = "reverse_matches.txt";
        settings.ForwardFragmentsFileName = "forward_pivot.txt";
        settings.ReverseFragmentsFileName = "reverse_pivot.txt";
        return settings;
    }

    // Console and transcript text go under labels into one string, so one golden file checks both.
    std::string Messages(const EnzymeReportSettings& settings)
    {
        std::ostringstream console;
        std::ostringstream transcript;
        WriteEnzymeReports(run.Model(), settings, ReportConsole{console, transcript});
        CommitStagedOutputs(settings.Directory);
        return "console:\n" + console.str() + "\ntranscript:\n" + transcript.str();
    }

    // A rule's forward or reverse report, ranked, as WriteTRFTable writes it.
    std::string Table(int rule, bool forward, const EnzymeReportSettings& settings)
    {
        std::ostringstream out;
        WriteTRFTable(out, run.Model(), forward ? TRFDirection::Forward : TRFDirection::Reverse, rule, settings);
        return out.str();
    }

    ReportFixture run;
};

TEST_F(TRFReports, WritesTheFourReportsAndBothPivotTables)
{
    TempDir dir("trf-reports");
    const EnzymeReportSettings settings = AllFiles(dir);
    ExpectMatchesGolden(Messages(settings), "app/reports/enzyme_reports_messages.txt");
    for (const char* name : {"forward_unique.txt", "reverse_unique.txt", "forward_matches.txt", "reverse_matches.txt",
                             "forward_pivot.txt", "reverse_pivot.txt"})
        ExpectMatchesGolden(ReadFile(dir.File(name)), std::string("app/reports/") + name);
}

TEST_F(TRFReports, EmptyNamesSkipTheirFilesOnly)
{
    TempDir dir("trf-some");
    EnzymeReportSettings settings = AllFiles(dir);
    // Clearing three names leaves exactly the other three files in the directory.
    settings.ReverseFileName.clear();
    settings.ForwardAltFileName.clear();
    settings.ForwardFragmentsFileName.clear();
    ExpectMatchesGolden(Messages(settings), "app/reports/enzyme_reports_messages_reverse_pivot_only.txt");
    EXPECT_EQ(Tree(dir.Path()),
              (std::vector<std::string>{"forward_unique.txt", "reverse_matches.txt", "reverse_pivot.txt"}));
}

TEST_F(TRFReports, EachPassEmptiesItsFiles)
{
    TempDir dir("trf-truncate");
    EnzymeReportSettings settings = AllFiles(dir);
    // Both forward rules now share one file. After two runs it holds only the DNA-matches table,
    // so each rule's pass empties the file and no run appends to an earlier one.
    settings.ForwardAltFileName = settings.ForwardFileName;
    Messages(settings);
    Messages(settings);
    EXPECT_EQ(ReadFile(dir.File("forward_unique.txt")), Table(SortByDNAMatches, true, settings));
    EXPECT_EQ(ReadFile(dir.File("reverse_unique.txt")), Table(SortByUniqueTRFs, false, settings));
}

// Two streams on one file would overwrite each other; one name for both
// directions gives the forward report followed by the reverse one.
TEST_F(TRFReports, OneNameForBothDirectionsHoldsBothReports)
{
    TempDir dir("trf-shared");
    EnzymeReportSettings settings = AllFiles(dir);
    // The two directions now share one report file and one pivot file.
    settings.ReverseFileName = settings.ForwardFileName;
    settings.ReverseFragmentsFileName = settings.ForwardFragmentsFileName;
    Messages(settings);
    EXPECT_EQ(ReadFile(dir.File("forward_unique.txt")),
              Table(SortByUniqueTRFs, true, settings) + Table(SortByUniqueTRFs, false, settings));
    // The expected pivot file is the first test's two golden pivot tables, forward first.
    const std::string bothTables =
        ReadFile(TestData("app/reports/forward_pivot.txt")) + ReadFile(TestData("app/reports/reverse_pivot.txt"));
    EXPECT_EQ(ReadFile(dir.File("forward_pivot.txt")), bothTables);
}

TEST_F(TRFReports, WithoutTableHeaderLeavesRowsAndBareHistograms)
{
    // Only TableHeader differs from the defaults. Table writes to a string, so no directory is
    // needed.
    EnzymeReportSettings settings;
    settings.TableHeader = false;
    ExpectMatchesGolden(Table(SortByUniqueTRFs, false, settings), "app/reports/reverse_unique_no_header.txt");
}

class TRFLimits : public TRFReports, public ::testing::WithParamInterface<LimitCase> {};

// Forward list under rule 1: unique T-RFs 2, 2, 1, 0, 0, 0.
TEST_P(TRFLimits, ShowTheseRowsAndHistograms)
{
    EnzymeReportSettings settings;
    // A row or histogram limit of 0 shows all, and a histogram limit of -1 shows none.
    // MinimalHistogramEntries keeps histograms only for rows with at least that many unique T-RFs,
    // as the cases below expect.
    settings.NumberOfBestResults = GetParam().rows;
    settings.NumberOfBestHistograms = GetParam().histograms;
    settings.MinimalHistogramEntries = GetParam().minimalEntries;
    // RowCounts reads back the numbers of the rows shown and of the rows given a histogram.
    const ShownRowCounts shown = RowCounts(Table(SortByUniqueTRFs, true, settings));
    EXPECT_EQ(shown.rows, GetParam().expectedRows);
    EXPECT_EQ(shown.histograms, GetParam().expectedHistograms);
}

// There are six forward records: two pairs times three enzymes. Only the first three have T-RFs,
// so at most rows 1 to 3 get histograms, and showing two rows caps the histograms at rows 1 and 2
// even with a limit of 5.
const LimitCase LimitCases[] = {
    {"ALL: rows without T-RFs get no histogram", 0, 0, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3}},
    {"two best histograms", 0, 2, 0, {1, 2, 3, 4, 5, 6}, {1, 2}},
    {"NONE", 0, -1, 0, {1, 2, 3, 4, 5, 6}, {}},
    {"at least two unique T-RFs", 0, 0, 2, {1, 2, 3, 4, 5, 6}, {1, 2}},
    {"two rows bound the histograms", 2, 5, 0, {1, 2}, {1, 2}},
    {"more rows than records", 7, 0, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3}},
};
INSTANTIATE_TEST_SUITE_P(Settings, TRFLimits, ::testing::ValuesIn(LimitCases));

TEST(PrimerEnzymeStatRanking, OrdersByRuleThenListPositions)
{
    // (unique T-RFs, DNA matches, forward, reverse, enzyme)
    using Key = std::array<unsigned, 5>;
    const std::vector<Key> keys = {
        {1, 5, 0, 0, 0}, {3, 2, 1, 0, 0}, {2, 2, 0, 0, 1}, {2, 2, 0, 1, 0}, {2, 2, 0, 0, 2},
        {0, 0, 1, 1, 1}, {0, 0, 0, 1, 1}, {0, 4, 1, 1, 0},
    };
    std::vector<PrimerEnzymeStat> stats;
    for (const Key& key : keys) {
        PrimerEnzymeStat stat;
        stat.Fragments.DifferentLengths = key[0];
        stat.DNAMatches = key[1];
        stat.ForwardIndex = key[2];
        stat.ReverseIndex = key[3];
        stat.EnzymeIndex = key[4];
        stats.push_back(stat);
    }
    const auto order = [&](int rule) {
        std::vector<Key> result;
        for (std::size_t position : RankPrimerEnzymeStats(stats, rule)) {
            const PrimerEnzymeStat& s = stats[position];
            result.push_back({s.UniqueTRFs(), s.DNAMatches, unsigned(s.ForwardIndex), unsigned(s.ReverseIndex),
                              unsigned(s.EnzymeIndex)});
        }
        return result;
    };
    // Rule 1 sorts by unique T-RFs descending, then DNA matches descending, then forward, reverse
    // and enzyme index ascending. The three records with 2 and 2 run (0,0,1), (0,0,2), (0,1,0),
    // and among the zeros 4 matches come before 0.
    EXPECT_EQ(order(SortByUniqueTRFs), (std::vector<Key>{{3, 2, 1, 0, 0}, {2, 2, 0, 0, 1}, {2, 2, 0, 0, 2},
                                                         {2, 2, 0, 1, 0}, {1, 5, 0, 0, 0}, {0, 4, 1, 1, 0},
                                                         {0, 0, 0, 1, 1}, {0, 0, 1, 1, 1}}));
    // Rule 2 sorts by DNA matches descending, with ties broken by unique T-RFs descending, so {3,
    // 2, ...} precedes the 2s; the index order then follows as under rule 1.
    EXPECT_EQ(order(SortByDNAMatches), (std::vector<Key>{{1, 5, 0, 0, 0}, {0, 4, 1, 1, 0}, {3, 2, 1, 0, 0},
                                                         {2, 2, 0, 0, 1}, {2, 2, 0, 0, 2}, {2, 2, 0, 1, 0},
                                                         {0, 0, 0, 1, 1}, {0, 0, 1, 1, 1}}));
}

// The model locates a record by its items' positions; both directions
// share the DNA matches and the pair's amplicons.
TEST_F(TRFReports, PairEnzymeRecordsFollowPairEnzymeIndexOrder)
{
    const ReportModel model = run.Model();
    // Second forward primer, first reverse primer, unnamed enzyme; the same index q reaches the
    // record in both directions' lists.
    const std::size_t q = model.PairEnzymeIndex(1, 0, 1);
    const PrimerEnzymeStat& reverse = model.PairEnzymes(TRFDirection::Reverse)[q];
    const PrimerEnzymeStat& forward = model.PairEnzymes(TRFDirection::Forward)[q];
    EXPECT_EQ(reverse.ForwardIndex, 1u);
    EXPECT_EQ(reverse.EnzymeIndex, 1u);
    EXPECT_EQ(reverse.DNAMatches, 1u);
    EXPECT_EQ(reverse.UniqueTRFs(), 1u);
    EXPECT_EQ(model.FragmentHisto(TRFDirection::Reverse, reverse).Count(480), 1u);
    EXPECT_EQ(forward.DNAMatches, 1u);
    EXPECT_EQ(forward.UniqueTRFs(), 0u);
    // The forward record carries the pair's amplicons 480, 480 and 490, hence 2 different lengths.
    EXPECT_EQ(forward.Amplicons.DifferentLengths, 2u);
    // An unnamed enzyme is shown by its pattern in upper case: g^aattc becomes G^AATTC.
    EXPECT_EQ(model.EnzymeName(1).Shown, "G^AATTC");
}

TEST_F(TRFReports, RankingRuleOtherThanOneOrTwoStops)
{
    const ReportModel model = run.Model();
    // 0 and 3 lie on either side of the two valid rules, and both WriteRankedTRFReports and
    // WriteTRFTable must stop with the internal error.
    for (int rule : {0, 3}) {
        ExpectInternalError(
            [&](std::ostream&) { WriteRankedTRFReports(rule, model, EnzymeReportSettings{}); },
            "ERROR: Internal Error (invalid SortCriterion). Please report the issue to the authors.");
        ExpectInternalError(
            [&](std::ostream&) {
                std::ostringstream out;
                WriteTRFTable(out, model, TRFDirection::Forward, rule, EnzymeReportSettings{});
            },
            "ERROR: Internal Error (invalid SortCriterion). Please report the issue to the authors.");
    }
}

}  // namespace
