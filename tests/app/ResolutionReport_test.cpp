// The resolution report over hand-made run statistics: the ranking and
// its tie-breaks, the written table, and taxa taken from the model.

#include "ReportFixture.h"

#include "app/resolution/ResolutionReport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// One pair, three enzymes in list order Zed, Alpha, Mid; four sequences.
//   Zed:   forward 100, 200        reverse 300, 300 (both uncut)
//   Alpha: forward 60, 70          reverse 80, 90
//   Mid:   forward 150, 250, 350   no reverse T-RF
// Mid forward leads on sequences among the rows of Simpson 1; Alpha's two
// rows tie with Zed forward on Simpson and sequences and come first by
// enzyme name, forward end before reverse; Zed reverse (one peak) and Mid
// reverse (nothing) follow.
class ResolutionReport : public ::testing::Test {
protected:
    ResolutionReport() : run({{"fA", "ACGT"}}, {{"rB", "AAGG"}}, {{"Zed", "GATC"}, {"Alpha", "CC^GG"}, {"Mid", "G^AATTC"}})
    {
        run.AddAmplicons(0, 0, {300, 300, 400, 400});
        run.AddTRFs(0, 0, 0, {{100, 300}, {200, 300}});
        run.AddTRFs(0, 0, 1, {{60, 80}, {70, 90}});
        run.AddTRFs(0, 0, 2, {{150, 0}, {250, 0}, {350, 0}});
        run.Statistics.Sequences = 4;
        run.Statistics.ReverseUncut[run.Statistics.PairEnzymeIndex(0, 0, 0)] = 2;
    }

    ReportFixture run;
};

TEST_F(ResolutionReport, RanksBySimpsonThenSequencesThenNamesAndWritesATidyTable)
{
    std::ostringstream out;
    const ReportModel model = run.Model();
    WriteResolutionTable(out, model, RankResolution(model, ResolutionSettings{}));
    EXPECT_EQ(out.str(),
              "rank\tforward_primer\treverse_primer\tenzyme\tend\tsequences\tpercent_of_collection\tuncut_percent\t"
              "in_window_percent\tpeaks\tlargest_peak_percent\tsingleton_peaks\tsimpson\ttaxa\tresolved_taxa_percent\t"
              "unclassified_sequences\n"
              "1\tfA\trB\tMid\tforward\t3\t75.00\t0.00\t100.00\t3\t33.33\t3\t1.0000\t1\t100.00\t3\n"
              "2\tfA\trB\tAlpha\tforward\t2\t50.00\t0.00\t100.00\t2\t50.00\t2\t1.0000\t1\t100.00\t2\n"
              "3\tfA\trB\tAlpha\treverse\t2\t50.00\t0.00\t100.00\t2\t50.00\t2\t1.0000\t1\t100.00\t2\n"
              "4\tfA\trB\tZed\tforward\t2\t50.00\t0.00\t100.00\t2\t50.00\t2\t1.0000\t1\t100.00\t2\n"
              "5\tfA\trB\tZed\treverse\t2\t50.00\t100.00\t100.00\t1\t100.00\t0\t0.0000\t1\t100.00\t2\n"
              "6\tfA\trB\tMid\treverse\t0\t0.00\t0.00\t0.00\t0\t0.00\t0\t0.0000\t0\t0.00\t0\n");
}

// The instrument changes the figures, not the rows: at 10 bp and a window
// from 65 bp, Alpha forward keeps one peak (70) and loses 60 to the
// undetected group; Zed forward keeps its two peaks.
TEST_F(ResolutionReport, FollowsTheInstrument)
{
    const ReportModel model = run.Model();
    const std::vector<ResolutionRow> rows = RankResolution(model, ResolutionSettings{65, 500, 10});
    ASSERT_EQ(rows.size(), 6U);
    for (const ResolutionRow& row : rows) {
        if (row.EnzymeIndex != 1 || row.End != TRFDirection::Forward) continue;
        EXPECT_EQ(row.Figures.InWindow, 1U);
        EXPECT_EQ(row.Figures.Peaks, 1U);
        EXPECT_EQ(row.Figures.PairsApart, 1U);
    }
    // 80 and 90 are 10 bp apart: one peak at 10 bp.
    const auto alphaReverse = std::find_if(rows.begin(), rows.end(), [](const ResolutionRow& row) {
        return row.EnzymeIndex == 1 && row.End == TRFDirection::Reverse;
    });
    ASSERT_NE(alphaReverse, rows.end());
    EXPECT_EQ(alphaReverse->Figures.Peaks, 1U);
}

// With the run's taxa the taxa columns count them: Zed's forward peaks
// belong to one genus each, its reverse peak to both.
TEST_F(ResolutionReport, CountsTheTaxaOfTheModel)
{
    const std::size_t zed = run.Statistics.PairEnzymeIndex(0, 0, 0);
    TaxonCounts taxa;
    taxa.Names = {"Bacillus", "Escherichia"};
    taxa.Sequences = {2, 2};
    taxa.PairMatched = {{2, 2}};
    for (auto& byIndex : taxa.Fragments) byIndex.resize(3);
    taxa.Fragments[0][zed] = {{100, 0, 1}, {200, 1, 1}};
    taxa.Fragments[1][zed] = {{300, 0, 1}, {300, 1, 1}};
    const ReportModel model(run.Statistics, run.Items(), taxa);
    std::ostringstream out;
    WriteResolutionTable(out, model, RankResolution(model, ResolutionSettings{}));
    const std::string table = out.str();
    EXPECT_NE(table.find("\tZed\tforward\t2\t50.00\t0.00\t100.00\t2\t50.00\t2\t1.0000\t2\t100.00\t0\n"), std::string::npos)
        << table;
    EXPECT_NE(table.find("\tZed\treverse\t2\t50.00\t100.00\t100.00\t1\t100.00\t0\t0.0000\t2\t0.00\t0\n"), std::string::npos)
        << table;
}

TEST_F(ResolutionReport, WritesNoFileWithoutAName)
{
    TempDir dir("resolution-report");
    WriteResolutionReport(run.Model(), {dir.Path(), "", ResolutionSettings{}});
    EXPECT_TRUE(FilesIn(dir.Path()).empty());
    WriteResolutionReport(run.Model(), {dir.Path(), "resolution.tsv", ResolutionSettings{}});
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"quorin-partial-resolution.tsv"});
}

}  // namespace
