// The explorer's embedded data: every combination's peaks as the T-RF
// histograms count them, their taxa as the taxon counts say, the rarest
// taxa grouped past the cap, and strings that cannot end their <script>.

#include "ReportFixture.h"
#include "app/html/TaxonPalette.h"
#include "app/html/explorer/ExplorerData.h"
#include "app/outputs/RunHtmlReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

using Json = nlohmann::json;

Json ExplorerJson(const ReportModel& model, const std::vector<PageCombination>& combinations)
{
    std::string text;
    AppendExplorerData(text, model, combinations);
    return Json::parse(text);
}

// One pair, two enzymes; taxa of enzyme 0 only, the forward peak at 101
// shared by both taxa.
class ExplorerData : public ::testing::Test {
protected:
    ExplorerData() : run({{"F", "ACGT"}}, {{"R", "AAGG"}}, {{"E1", "GATC"}, {"E2", "G^AATTC"}})
    {
        run.AddAmplicons(0, 0, {500, 500, 502});
        run.AddTRFs(0, 0, 0, {{101, 399}, {101, 399}, {150, 370}});
        run.AddTRFs(0, 0, 1, {{200, 300}, {200, 0}, {0, 0}});
    }

    static TaxonCounts Taxa()
    {
        TaxonCounts taxa;
        taxa.Names = {"Rare", "Common"};
        taxa.Sequences = {1, 2};
        taxa.PairMatched = {{1, 2}};
        for (auto& end : taxa.Fragments) end.assign(2, {});
        taxa.Fragments[0][0] = {{101, 0, 1}, {101, 1, 1}, {150, 1, 1}};
        taxa.Fragments[1][0] = {{370, 1, 1}, {399, 0, 1}, {399, 1, 1}};
        return taxa;
    }

    ReportFixture run;
};

TEST_F(ExplorerData, EmbedsEveryCombinationPeakForPeakWithItsTaxa)
{
    const ReportModel model(run.Statistics, run.Items(), Taxa());
    const Json data = ExplorerJson(model, BestCombinations(model, SIZE_MAX));
    // The most frequent taxon first, coloured as everywhere on the page.
    EXPECT_EQ(data["taxa"], Json({"Common", "Rare"}));
    const TaxonGroups groups = GroupTaxa(model.Taxa().Names, model.Taxa().Sequences);
    EXPECT_EQ(data["colours"], Json({groups.Colours[0], groups.Colours[1]}));
    ASSERT_EQ(data["combinations"].size(), 2U);
    const Json& first = data["combinations"][0];
    EXPECT_EQ(first["label"], "F @ R with E1");
    EXPECT_EQ(first["enzyme"], "E1");
    // [length, sequences, embedded taxon, count, ...]: Common is 0, Rare 1.
    EXPECT_EQ(first["ends"][0], Json::parse("[[101,2,0,1,1,1],[150,1,0,1]]"));
    EXPECT_EQ(first["ends"][1], Json::parse("[[370,1,0,1],[399,2,0,1,1,1]]"));
    // Without taxon counts a peak is its length and sequences; a T-RF of
    // length 0 (no amplicon end) is no line of the histogram either.
    EXPECT_EQ(data["combinations"][1]["ends"][0], Json::parse("[[200,2]]"));
    EXPECT_EQ(data["combinations"][1]["ends"][1], Json::parse("[[300,1]]"));
    EXPECT_EQ(data["figureLabels"].size() * 2, first["figures"].size());
}

// Two taxa past the cap: their sequences at a length become one
// "other taxa" part (index = number of named taxa).
TEST(ExplorerDataCap, SumsTheTaxaPastTheCapAsOtherTaxa)
{
    ReportFixture run({{"F", "ACGT"}}, {{"R", "AAGG"}}, {{"E", "GATC"}});
    const std::size_t taxa = ExplorerTaxaCap + 2;
    TaxonCounts counts;
    for (std::size_t id = 0; id < taxa; ++id) {
        counts.Names.push_back("taxon" + std::to_string(id));
        counts.Sequences.push_back(static_cast<std::uint32_t>(taxa + 10 - id));  // id 0 most frequent
    }
    counts.PairMatched = {counts.Sequences};
    for (auto& end : counts.Fragments) end.assign(1, {});
    std::uint32_t total = 0;
    for (std::size_t id = 0; id < taxa; ++id) {
        counts.Fragments[0][0].push_back({100, static_cast<std::uint32_t>(id), 1});
        ++total;
    }
    std::vector<ReportFixture::TRF> trfs(total, ReportFixture::TRF{100, 0});
    for (const auto& trf : trfs) run.AddTRFs(0, 0, 0, {trf});
    const ReportModel model(run.Statistics, run.Items(), counts);
    const Json data = ExplorerJson(model, BestCombinations(model, SIZE_MAX));
    ASSERT_EQ(data["taxa"].size(), ExplorerTaxaCap);
    const Json& peak = data["combinations"][0]["ends"][0][0];
    ASSERT_EQ(peak.size(), 2 + 2 * (ExplorerTaxaCap + 1));
    EXPECT_EQ(peak[1], total);
    EXPECT_EQ(peak[peak.size() - 2], ExplorerTaxaCap) << "the other-taxa index";
    EXPECT_EQ(peak[peak.size() - 1], 2) << "the two rarest taxa";
}

struct JsonStringCase {
    const char* text;
    const char* written;
};

class JsonStrings : public ::testing::TestWithParam<JsonStringCase> {};

TEST_P(JsonStrings, AreEscapedAndReadBackAsGiven)
{
    std::string written;
    AppendJsonString(written, GetParam().text);
    EXPECT_EQ(written, GetParam().written);
    EXPECT_EQ(Json::parse(written).get<std::string>(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ExplorerData, JsonStrings,
    ::testing::Values(JsonStringCase{"Bacillota", "\"Bacillota\""},
                      JsonStringCase{"</script><!--", "\"\\u003c/script\\u003e\\u003c!--\""},
                      JsonStringCase{"a \"b\" \\ & c", "\"a \\\"b\\\" \\\\ \\u0026 c\""},
                      JsonStringCase{"tab\tline\n", "\"tab\\u0009line\\u000a\""},
                      JsonStringCase{"Candidatus Ca\xC3\xA9", "\"Candidatus Ca\xC3\xA9\""}));

}  // namespace
