/*
 * Checks the primer-pair report built from a fixed set of primers and amplicons. The full text is
 * compared with golden files, with and without a table header. Other tests check how row,
 * histogram and minimal-entry limits cut what is shown, how the report file is written, the
 * ranking of primer statistics on its own, and how the model finds one pair's record. Each test
 * gets a fresh fixture, and Table renders the report into a string that tests compare or count.
 */
#include "ReportFixture.h"
#include "RunFixture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace {

// Three forward primers (the second unnamed, shown by its pattern) and two
// reverse primers. Ranked: F1@R2 (3 matches, 3 lengths), F1@R1 (3, 2:
// 500, 500, 502), ACGTTG@R1 (2, 1), ACGTTG@R2 (1 match, a length beyond
// the first 100 bins), then F3@R1 and F3@R2, which never matched.
class PrimerPairReport : public ::testing::Test {
protected:
    // The unnamed second forward primer is given in lower case; the last test expects its pattern
    // shown upper-cased.
    PrimerPairReport() : run({{"F1", "ACGT"}, {"", "acgttg"}, {"F3", "GGCC"}}, {{"R1", "AAGG"}, {"R2", "CCTT"}}, {})
    {
        // The arguments are forward index, reverse index and that pair's amplicon lengths; F3 gets
        // no amplicons here, so both of its pairs keep zero matches.
        run.AddAmplicons(0, 0, {500, 502, 500});
        run.AddAmplicons(0, 1, {510, 480, 490});
        run.AddAmplicons(1, 0, {700, 700});
        run.AddAmplicons(1, 1, {150});
    }

    // Renders into memory, giving the text that golden files and the written report file are
    // compared against.
    std::string Table(const PrimerReportSettings& settings) const
    {
        std::ostringstream out;
        WritePrimerPairTable(out, run.Model(), settings);
        return out.str();
    }

    ReportFixture run;
};

TEST_F(PrimerPairReport, RanksAndSummarisesEveryPair)
{
    ExpectMatchesGolden(Table(PrimerReportSettings{}), "app/reports/primer_pairs.txt");
}

TEST_F(PrimerPairReport, WithoutTableHeaderLeavesRowsAndBareHistograms)
{
    PrimerReportSettings settings;
    settings.TableHeader = false;
    ExpectMatchesGolden(Table(settings), "app/reports/primer_pairs_no_header.txt");
}

class PrimerPairLimits : public PrimerPairReport, public ::testing::WithParamInterface<LimitCase> {};

// Per the cases, a limit of 0 shows all, a histogram limit of -1 shows none, and the
// minimal-entries setting drops the histograms of pairs with fewer different lengths. Expected
// lists hold the ranks shown.
TEST_P(PrimerPairLimits, ShowTheseRowsAndHistograms)
{
    PrimerReportSettings settings;
    settings.NumberOfBestPrimers = GetParam().rows;
    settings.NumberOfBestHistograms = GetParam().histograms;
    settings.MinimalHistogramEntries = GetParam().minimalEntries;
    const ShownRowCounts shown = RowCounts(Table(settings));
    EXPECT_EQ(shown.rows, GetParam().expectedRows);
    EXPECT_EQ(shown.histograms, GetParam().expectedHistograms);
}

// The fields are name, rows, histograms, minimal entries, expected rows and expected histograms.
// With minimal entries 2, only ranks 1 and 2 keep histograms: F1@R2 has 3 lengths and F1@R1 has 2,
// while ACGTTG@R1 has one.
const LimitCase LimitCases[] = {
    {"ALL: never matched pairs get no histogram", 0, 0, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
    {"two best histograms", 0, 2, 0, {1, 2, 3, 4, 5, 6}, {1, 2}},
    {"NONE", 0, -1, 0, {1, 2, 3, 4, 5, 6}, {}},
    {"more histograms than rows", 0, 99, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
    {"at least two lengths keeps the ranks", 0, 0, 2, {1, 2, 3, 4, 5, 6}, {1, 2}},
    {"at least three lengths", 0, 0, 3, {1, 2, 3, 4, 5, 6}, {1}},
    {"three rows bound the histograms", 3, 0, 0, {1, 2, 3}, {1, 2, 3}},
    {"more rows than pairs", 10, 2, 0, {1, 2, 3, 4, 5, 6}, {1, 2}},
};
INSTANTIATE_TEST_SUITE_P(Settings, PrimerPairLimits, ::testing::ValuesIn(LimitCases));

TEST_F(PrimerPairReport, FileIsWrittenAfreshAndSkippedWithoutName)
{
    TempDir dir("primer-report");
    PrimerReportSettings settings;
    settings.Directory = dir.Path();
    const ReportModel model = run.Model();
    WritePrimerPairReport(model, settings);
    // Without a file name, nothing at all is written into the directory.
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{});

    // Each write starts the file afresh: a report is never appended to
    // what an earlier run left.
    settings.FileName = "pairs.txt";
    WriteFile(dir.File("pairs.txt"), "from an earlier run\n");
    WritePrimerPairReport(model, settings);
    WritePrimerPairReport(model, settings);
    // The file is read only after commit; its text must equal exactly one table, so neither the
    // earlier content nor the first write may remain.
    CommitStagedOutputs(dir.Path());
    EXPECT_EQ(ReadFile(dir.File("pairs.txt")), Table(settings));
}

TEST(PrimerStatRanking, OrdersByMatchesLengthsThenListPositions)
{
    // (matches, different lengths, forward index, reverse index), in the
    // expected order.
    const std::vector<std::array<unsigned, 4>> ranked = {
        {5, 1, 2, 2}, {4, 3, 1, 1}, {4, 2, 0, 1}, {4, 2, 1, 0}, {4, 2, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1},
    };
    std::vector<PrimerStat> stats;
    // The stats are stored in reverse of the expected order, so the ranking must reorder them
    // rather than keep input order.
    for (auto it = ranked.rbegin(); it != ranked.rend(); ++it) {
        PrimerStat stat;
        stat.DNAMatches = (*it)[0];
        stat.Amplicons.DifferentLengths = (*it)[1];
        stat.ForwardIndex = (*it)[2];
        stat.ReverseIndex = (*it)[3];
        stats.push_back(stat);
    }
    // order holds indices into stats. The ranking sorts by matches descending, then different
    // lengths descending, then forward index and reverse index ascending; {4, 2, 0, 1} before {4,
    // 2, 1, 0} shows the forward index decides first.
    const std::vector<std::size_t> order = RankPrimerStats(stats);
    ASSERT_EQ(order.size(), ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const PrimerStat& stat = stats[order[i]];
        EXPECT_EQ(stat.DNAMatches, ranked[i][0]) << i;
        EXPECT_EQ(stat.Amplicons.DifferentLengths, ranked[i][1]) << i;
        EXPECT_EQ(stat.ForwardIndex, ranked[i][2]) << i;
        EXPECT_EQ(stat.ReverseIndex, ranked[i][3]) << i;
    }
}

// The model locates a pair's record by its primers' positions.
TEST_F(PrimerPairReport, PairRecordsFollowPairIndexOrder)
{
    const ReportModel model = run.Model();
    // Forward 1 with reverse 0 is ACGTTG@R1, given two amplicons of length 700, hence 2 matches
    // and a count of 2 at 700.
    const PrimerStat& pair = model.Pairs()[model.PairIndex(1, 0)];
    EXPECT_EQ(pair.ForwardIndex, 1u);
    EXPECT_EQ(pair.ReverseIndex, 0u);
    EXPECT_EQ(pair.DNAMatches, 2u);
    EXPECT_EQ(model.AmpliconHisto(pair).Count(700), 2u);
    // The unnamed primer keeps an empty Name, while Shown falls back to its pattern in upper case.
    EXPECT_EQ(model.ForwardName(1).Name, "");
    EXPECT_EQ(model.ForwardName(1).Shown, "ACGTTG");
}

}  // namespace
