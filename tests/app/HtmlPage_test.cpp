// The HTML page of a hand-made run: its charts against the model's T-RF
// histograms, names with markup characters, the taxa drawing, and the
// whole page against golden files (the run time is given, not measured).

#include "PageCharts.h"
#include "ReportFixture.h"
#include "app/outputs/RunHtmlReport.h"
#include "app/html/HtmlPage.h"
#include "app/profiles/ProfileMatcher.h"
#include "support/TestSupport.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two pairs with one reverse primer and three enzymes (pair-enzyme index
// q = 3 f + e). The names hold the characters that would break markup;
// E3 never cuts, so its rows have no T-RF.
class HtmlPage : public ::testing::Test {
protected:
    HtmlPage()
        : run({{"F&1", "ACGT"}, {"", "acgttg"}}, {{"R<2>", "AAGG"}}, {{"E\"1'", "GATC"}, {"", "g^aattc"}, {"E3", "CC^GG"}})
    {
        run.AddAmplicons(0, 0, {500, 500, 502, 520});
        run.AddAmplicons(1, 0, {480, 480, 490});
        run.AddTRFs(0, 0, 0, {{101, 399}, {101, 399}, {101, 401}, {150, 370}});
        run.AddTRFs(1, 0, 0, {{101, 379}, {120, 370}});
        run.AddTRFs(0, 0, 1, {{200, 300}, {200, 0}, {200, 0}});
        run.AddTRFs(1, 0, 1, {{0, 480}});
    }

    // Taxa of pair F&1 @ R<2> with E"1' (q = 0) only; the unclassified
    // sequence sits under the forward peak at 150.
    static TaxonCounts Taxa()
    {
        TaxonCounts taxa;
        taxa.Names = {"Bacillota", "Pseudomonadota <&> 'x'", "Unclassified"};
        taxa.Sequences = {4, 2, 1};
        taxa.PairMatched = {{2, 1, 1}, {1, 1, 1}};
        for (auto& end : taxa.Fragments) end.assign(6, {});
        taxa.Fragments[0][0] = {{101, 0, 2}, {101, 1, 1}, {150, 2, 1}};
        taxa.Fragments[1][0] = {{370, 2, 1}, {399, 0, 2}, {401, 1, 1}};
        return taxa;
    }

    static RunSummary Summary()
    {
        RunSummary summary;
        summary.Inputs = {{"genes & more.fasta", 5, true}, {"missing<1>.fasta", 0, false}};
        summary.SequencesRead = 5;
        summary.ValidSequences = 4;
        summary.RejectedSequences = 1;
        summary.ChangedSettings = {{"Html_Report_File_Name", "\"page.html\""}};
        summary.RunTime = "1.0 s";
        return summary;
    }

    static std::string Page(const ReportModel& model, std::size_t combinations, DetectionWindow window = {})
    {
        HtmlPageSettings settings;
        settings.Window = window;
        settings.RankingNote = "Ranked by unique forward T-RFs.";
        settings.Explored = BestCombinations(model, SIZE_MAX);
        RunSummary summary = Summary();
        AddTaxonFigures(summary, model.Taxa());
        std::ostringstream out;
        WriteHtmlPage(out, model, summary, BestCombinations(model, combinations), settings);
        return out.str();
    }

    ReportFixture run;
};

Peaks HistogramLines(const LengthHisto& histogram)
{
    Peaks lines;
    for (std::int32_t v = histogram.FirstValue(); v >= 0 && v <= histogram.LastValue(); ++v)
        if (histogram.Count(static_cast<unsigned>(v)) != 0) lines.emplace_back(v, histogram.Count(static_cast<unsigned>(v)));
    return lines;
}

TEST_F(HtmlPage, ChartsBothEndsOfTheBestCombinationsPeakForPeak)
{
    const ReportModel model = run.Model();
    // Four combinations have DNA matches; E3's two rows have none and are
    // never charted, however many are asked for.
    for (std::size_t asked : {0, 1, 2, 12}) {
        SCOPED_TRACE(asked);
        const std::vector<PageCombination> best = BestCombinations(model, asked);
        ASSERT_EQ(best.size(), std::min<std::size_t>(asked, 4));
        const std::vector<PageChart> charts = PageCharts(Page(model, asked));
        ASSERT_EQ(charts.size(), 2 * best.size());
        for (std::size_t i = 0; i < charts.size(); ++i) {
            const PrimerEnzymeStat& stat = model.PairEnzymes(TRFDirection::Forward)[best[i / 2].PairEnzymeIndex];
            const TRFDirection end = i % 2 == 0 ? TRFDirection::Forward : TRFDirection::Reverse;
            EXPECT_EQ(charts[i].forward, model.ForwardName(stat.ForwardIndex).Shown);
            EXPECT_EQ(charts[i].reverse, model.ReverseName(stat.ReverseIndex).Shown);
            EXPECT_EQ(charts[i].enzyme, model.EnzymeName(stat.EnzymeIndex).Shown);
            EXPECT_EQ(charts[i].end, i % 2 == 0 ? "forward" : "reverse");
            EXPECT_EQ(charts[i].peaks, HistogramLines(model.FragmentHisto(end, stat)));
        }
    }
}

TEST_F(HtmlPage, RanksCombinationsAsTheForwardReportByUniqueTRFs)
{
    const ReportModel model = run.Model();
    const std::vector<PageCombination> best = BestCombinations(model, 12);
    const std::vector<std::size_t>& ranking = model.PairEnzymeRanking(TRFDirection::Forward, SortByUniqueTRFs);
    ASSERT_EQ(best.size(), 4U);
    for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(best[i].PairEnzymeIndex, ranking[i]);
    // F&1 @ R<2> with E"1': 4 matches, forward T-RFs 101 and 150.
    EXPECT_EQ(best[0].PairEnzymeIndex, 0U);
    EXPECT_EQ(best[0].Figures[0], (PageFigure{"sequences with a DNA match", "4", "4"}));
    EXPECT_EQ(best[0].Figures[1], (PageFigure{"distinct T-RF lengths", "2", "3"}));
}

TEST_F(HtmlPage, EscapesEveryNameItShows)
{
    const std::string page = Page(ReportModel(run.Statistics, run.Items(), Taxa()), 12);
    for (const char* raw : {"F&1", "R<2>", "E\"1'", "genes & more", "missing<1>", "<&> 'x'"})
        EXPECT_EQ(page.find(raw), std::string::npos) << raw;
    for (const char* escaped : {"data-forward-primer=\"F&amp;1\"", "data-reverse-primer=\"R&lt;2&gt;\"",
                                "data-enzyme=\"E&quot;1&#39;\"", "genes &amp; more.fasta", "missing&lt;1&gt;.fasta",
                                "Pseudomonadota &lt;&amp;&gt; &#39;x&#39;"})
        EXPECT_NE(page.find(escaped), std::string::npos) << escaped;
}

TEST_F(HtmlPage, StacksPeaksByTaxonAndDrawsTheHeatMapOnlyWithTaxa)
{
    const std::string plain = Page(run.Model(), 12);
    EXPECT_EQ(plain.find("class=\"heatmap\""), std::string::npos);
    EXPECT_EQ(plain.find("stroke=\"#E69F00\""), std::string::npos);
    EXPECT_EQ(plain.find("class=\"legend\""), std::string::npos);

    const std::string taxa = Page(ReportModel(run.Statistics, run.Items(), Taxa()), 12);
    EXPECT_NE(taxa.find("class=\"heatmap\""), std::string::npos);
    EXPECT_NE(taxa.find("<title>101 bp: 3 sequences\nBacillota: 2 (66.67%)\nPseudomonadota &lt;&amp;&gt; "
                        "&#39;x&#39;: 1 (33.33%)</title>"),
              std::string::npos);
    // Bacillota, the most frequent taxon, takes the palette's first colour:
    // 2 of the 3 sequences at 101 bp, stacked from the base line.
    EXPECT_NE(taxa.find("<path d=\"M144.1 164.0V62.7\" stroke=\"#88CCEE\"/>"), std::string::npos);
    EXPECT_NE(taxa.find("<i style=\"background:#88CCEE\"></i>Bacillota"), std::string::npos);
    // F&1 @ R<2> reached 2 of the 4 Bacillota sequences.
    EXPECT_NE(taxa.find("title=\"F&amp;1 @ R&lt;2&gt;, Bacillota: 2 of 4 sequences (50.00%)\">50</td>"),
              std::string::npos);
    EXPECT_EQ(PageCharts(taxa).size(), PageCharts(plain).size());
}

// The run section counts the taxa, Unclassified one of them, and tells
// the Unclassified share of the sequences they were counted over; a run
// without taxa shows neither row.
TEST_F(HtmlPage, TellsTheTaxaCountedAndTheUnclassifiedShareOnlyWithTaxa)
{
    const std::string rows = "<tr><th>Rejected (not valid or empty)</th><td>1</td></tr>\n"
                             "<tr><th>Taxa counted</th><td>3</td></tr>\n"
                             "<tr><th>Sequences Unclassified</th><td>1 of 7 (14.29 %)</td></tr>\n"
                             "<tr><th>Run time</th>";
    EXPECT_NE(Page(ReportModel(run.Statistics, run.Items(), Taxa()), 12).find(rows), std::string::npos);
    const std::string plain = Page(run.Model(), 12);
    EXPECT_EQ(plain.find("Taxa counted"), std::string::npos);
    EXPECT_EQ(plain.find("Unclassified"), std::string::npos);
}

// One sample, one profile of F&1 @ R<2> with E"1' at the forward end: a
// peak 1 bp above the 101 bp T-RF and one where no T-RF lies, shown above
// the predicted chart of that pair, enzyme and end on the same x axis.
TEST_F(HtmlPage, DrawsEachObservedProfileAboveItsPredictedChart)
{
    const ReportModel model(run.Statistics, run.Items(), Taxa());
    ObservedProfiles profiles;
    ObservedProfile& profile = profiles.Profiles.emplace_back();
    profile.Sample = "S<1>";
    profile.Peaks = {{102000000, 3000000, 2}, {610500000, 1000000, 3}};
    profile.TotalArea = 4000000;
    ProfileMatchSettings matching;
    matching.Shift = 1000000;
    HtmlPageSettings settings;
    settings.Observed.Samples = MatchProfiles(profiles, model, matching);
    settings.Observed.Shift = matching.Shift;
    settings.Observed.MinRelativeAreaText = "1";
    settings.Observed.ToleranceText = "1.5";
    std::ostringstream out;
    WriteHtmlPage(out, model, Summary(), BestCombinations(model, 0), settings);
    const std::string page = out.str();

    const std::size_t observed = page.find("<svg class=\"observed-profile\" data-sample=\"S&lt;1&gt;\" "
                                           "data-enzyme=\"E&quot;1&#39;\" data-end=\"forward\"");
    ASSERT_NE(observed, std::string::npos);
    EXPECT_NE(page.find("<g class=\"observed-peak\" data-size=\"102\" data-relative-area=\"75.00\" "
                        "data-explained=\"yes\"><title>102 bp: 75.00 % of the area\n101 bp: Bacillota (2)\n"
                        "101 bp: Pseudomonadota &lt;&amp;&gt; &#39;x&#39; (1)</title>"),
              std::string::npos);
    EXPECT_NE(page.find("data-size=\"610.5\" data-relative-area=\"25.00\" data-explained=\"no\""),
              std::string::npos);
    // The answer in print: neutral tones with their own key, the unexplained
    // peak dashed, the explained one's candidates written under the charts.
    EXPECT_NE(page.find("<i style=\"background:#333333\"></i>explained: within 1.5 bp of a predicted T-RF"),
              std::string::npos);
    EXPECT_NE(page.find("stroke=\"#999999\" stroke-dasharray=\"4 2\""), std::string::npos);
    EXPECT_NE(page.find("<tr><td>102</td><td>75.00</td><td>Bacillota (101 bp: 2); Pseudomonadota &lt;&amp;&gt; "
                        "&#39;x&#39; (101 bp: 1)</td></tr>"),
              std::string::npos);
    const std::vector<PageChart> charts = PageCharts(page.substr(observed));
    ASSERT_EQ(charts.size(), 1U);
    EXPECT_EQ(charts[0].enzyme, "E\"1'");
    EXPECT_EQ(charts[0].end, "forward");
    const PrimerEnzymeStat& predicted = model.PairEnzymes(TRFDirection::Forward)[0];
    EXPECT_EQ(charts[0].peaks, HistogramLines(model.FragmentHisto(TRFDirection::Forward, predicted)));
    // Both x axes reach the observed 609.5 bp: their last tick is 700.
    const std::string lastTick = ">700</text>";
    const std::size_t first = page.find(lastTick, observed);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(page.find(lastTick, first + 1), std::string::npos);

    EXPECT_EQ(Page(model, 0).find("id=\"observed\""), std::string::npos);
}

// A long taxon name would push the heat map out of view: its header is cut
// at a character boundary, the whole name and the taxon's sequences in its
// title; every header tells the taxon's sequences.
TEST_F(HtmlPage, CutsLongTaxonNamesInTheHeatMapAndTellsTheirSequences)
{
    TaxonCounts taxa = Taxa();
    // The 22-byte cut would fall inside the two bytes of the o umlaut.
    taxa.Names[0] = "Candidatus Bacillota\xC3\xB6 extremely long";
    const std::string page = Page(ReportModel(run.Statistics, run.Items(), taxa), 12);
    EXPECT_NE(page.find("<th class=\"taxon\" title=\"Candidatus Bacillota\xC3\xB6 extremely long: 4 sequences\">"
                        "<span>Candidatus Bacillota\u2026 (4)</span></th>"),
              std::string::npos);
    EXPECT_NE(page.find("<th class=\"taxon\" title=\"Unclassified: 1 sequence\"><span>Unclassified (1)</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<table class=\"heatmap heatkey\">"), std::string::npos);
}

TEST_F(HtmlPage, ShadesTheDetectionWindowOnlyWhenGiven)
{
    const ReportModel model = run.Model();
    EXPECT_NE(Page(model, 1).find("<title>Detection window 50&#8211;500 bp</title>"), std::string::npos);
    EXPECT_EQ(Page(model, 1, DetectionWindow{false, 50, 500}).find("class=\"window\""), std::string::npos);
}

template <typename Item>
std::vector<Item> Numbered(const std::string& prefix, int count, const std::string& pattern)
{
    std::vector<Item> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_TRUE(items[static_cast<std::size_t>(i)].Assign(prefix + std::to_string(i), pattern));
    return items;
}

// 30 x 20 primer pairs and 20 enzymes: every pair gets its compact row,
// only the best 12 combinations get charts, here each with 400 peaks.
TEST(HtmlPageSize, StaysReasonableForALargeRun)
{
    ReportFixture large({}, {}, {});
    large.Forward = Numbered<ForwardPrimer>("F", 30, "ACGT");
    large.Reverse = Numbered<ReversePrimer>("R", 20, "AAGG");
    large.Enzymes = Numbered<Enzyme>("E", 20, "G^ATC");
    large.Statistics = RunStatistics(30, 20, 20);
    for (std::size_t f = 0; f < 30; ++f)
        for (std::size_t r = 0; r < 20; ++r) {
            large.AddAmplicons(f, r, {700, 701, 730, 760, 790, 800});
            for (std::size_t e = 0; e < 20; ++e) large.AddTRFs(f, r, e, {{100, 200}, {150, 250}});
        }
    for (std::size_t e = 0; e < 12; ++e)
        for (unsigned length = 50; length < 450; ++length) large.AddTRFs(0, 0, e, {{length, length + 1}});
    const ReportModel model = large.Model();
    std::ostringstream page;
    WriteHtmlPage(page, model, RunSummary{}, BestCombinations(model, 12), HtmlPageSettings{});
    EXPECT_EQ(PageCharts(page.str()).size(), 24U);
    EXPECT_LT(page.str().size(), 2'000'000U) << "bytes";

    // The explorer of all 12,000 combinations: their data stays compact.
    HtmlPageSettings explored;
    explored.Explored = BestCombinations(model, SIZE_MAX);
    ASSERT_EQ(explored.Explored.size(), 12'000U);
    std::ostringstream withExplorer;
    WriteHtmlPage(withExplorer, model, RunSummary{}, BestCombinations(model, 12), explored);
    EXPECT_EQ(PageCharts(withExplorer.str()).size(), 24U);
    EXPECT_LT(withExplorer.str().size(), 5'000'000U) << "bytes";
}

// 2,000 samples, each a forward and a reverse profile of E"1' with 40
// peaks: only the first MaxObservedSamplesDrawn are drawn, and a note
// names the tables that hold every sample.
TEST_F(HtmlPage, DrawsTheFirstObservedSamplesAndNamesTheTablesOfEveryOne)
{
    const ReportModel model(run.Statistics, run.Items(), Taxa());
    ObservedProfiles profiles;
    for (int sample = 0; sample < 2000; ++sample)
        for (int end = 0; end < 2; ++end) {
            ObservedProfile& profile = profiles.Profiles.emplace_back();
            profile.Sample = "sample " + std::to_string(sample);
            profile.End = end;
            for (std::int64_t peak = 0; peak < 40; ++peak) {
                const auto area = static_cast<std::uint64_t>(1000000 * (1 + (peak + sample) % 7));
                profile.Peaks.push_back({(60 + 11 * peak) * 1000000 + 500000, area, static_cast<std::size_t>(peak + 2)});
                profile.TotalArea += area;
            }
        }
    HtmlPageSettings settings;
    settings.Observed.Samples = MatchProfiles(profiles, model, ProfileMatchSettings{});
    settings.Observed.MinRelativeAreaText = "1";
    settings.Observed.ToleranceText = "1";
    settings.Observed.MatchesTableName = "matches.tsv";
    settings.Observed.SummaryTableName = "summary.tsv";
    std::ostringstream out;
    WriteHtmlPage(out, model, Summary(), BestCombinations(model, 12), settings);
    const std::string page = out.str();

    EXPECT_LT(page.size(), 20'000'000U) << "bytes";
    EXPECT_NE(page.find("<p class=\"note\">The first 50 of 2000 samples are drawn; 1950 samples are left out to "
                        "keep the page small. Every sample is in matches.tsv and summary.tsv.</p>"),
              std::string::npos);
    std::size_t drawn = 0;
    for (std::size_t at = page.find("<svg class=\"observed-profile\""); at != std::string::npos;
         at = page.find("<svg class=\"observed-profile\"", at + 1))
        ++drawn;
    EXPECT_EQ(drawn, 2 * MaxObservedSamplesDrawn);
    EXPECT_NE(page.find("data-sample=\"sample 49\""), std::string::npos);
    EXPECT_EQ(page.find("data-sample=\"sample 50\""), std::string::npos);
}

// The x tick labels of the first T-RF chart of `page`.
std::vector<std::string> FirstChartXLabels(const std::string& page)
{
    const std::size_t from = page.find("<svg class=\"trf-profile\"");
    const std::string chart = page.substr(from, page.find("</svg>", from) - from);
    const std::regex label("text-anchor=\"middle\">([^<]*)</text>");
    std::vector<std::string> labels;
    for (auto it = std::sregex_iterator(chart.begin(), chart.end(), label); it != std::sregex_iterator(); ++it)
        labels.push_back((*it)[1]);
    return labels;
}

struct LongLengthCase {
    const char* name;
    unsigned trf;                     // the longest forward T-RF, bp
    std::vector<std::string> labels;  // x tick labels, then the axis titles; empty: refused
};

void PrintTo(const LongLengthCase& c, std::ostream* out) { *out << c.name; }

class LongLengths : public ::testing::TestWithParam<LongLengthCase> {};

// A T-RF as long as a chart draws gets sane labels and is not walked bp by
// bp; one more bp is refused, naming it, before anything is drawn.
TEST_P(LongLengths, AreDrawnUpToTheLimitAndRefusedAboveIt)
{
    const LongLengthCase& c = GetParam();
    ReportFixture longRun({{"F", "ACGT"}}, {{"R", "AAGG"}}, {{"E", "G^ATC"}});
    longRun.AddAmplicons(0, 0, {600, 2147483647});
    longRun.AddTRFs(0, 0, 0, {{100, 200}, {c.trf, 300}});
    const ReportModel model = longRun.Model();
    std::ostringstream out;
    if (c.labels.empty()) {
        try {
            WriteHtmlPage(out, model, RunSummary{}, BestCombinations(model, 1), HtmlPageSettings{});
            ADD_FAILURE() << "drawn";
        } catch (const RunError& error) {
            EXPECT_STREQ(error.what(),
                         "ERROR: The HTML page cannot draw a length of 2147483648 bp: its charts reach 2147483647 bp.");
        }
        return;
    }
    WriteHtmlPage(out, model, RunSummary{}, BestCombinations(model, 1), HtmlPageSettings{});
    const std::string page = out.str();
    EXPECT_NE(page.find("data-length=\"" + std::to_string(c.trf) + "\""), std::string::npos);
    EXPECT_NE(page.find("<title>600&#8211;2147483647 bp</title>"), std::string::npos) << "the sparkline's range";
    EXPECT_EQ(FirstChartXLabels(page), c.labels);
}

const LongLengthCase LongLengthCases[] = {
    {"LongestDrawn", 2147483647,
     {"0", "500000000", "1000000000", "1500000000", "2000000000", "2500000000", "fragment length (bp)", "sequences"}},
    {"OneBpLonger", 2147483648U, {}},
};

INSTANTIATE_TEST_SUITE_P(Page, LongLengths, ::testing::ValuesIn(LongLengthCases),
                         [](const ::testing::TestParamInfo<LongLengthCase>& test) { return std::string(test.param.name); });

TEST_F(HtmlPage, MatchesItsGoldenFiles)
{
    ExpectMatchesGolden(Page(run.Model(), 12), "app/html/fixture_page.html");
    ExpectMatchesGolden(Page(ReportModel(run.Statistics, run.Items(), Taxa()), 12),
                        "app/html/fixture_page_taxa.html");
}

}  // namespace
