// The pure pieces of the HTML page: escaping, numbers, axes, scales, the
// taxon palette and the peaks of an electropherogram.

#include "app/html/ChartAxis.h"
#include "app/html/HtmlText.h"
#include "app/html/PageSections.h"
#include "app/html/ProfileChart.h"
#include "app/html/TRFProfile.h"
#include "app/html/TaxonPalette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A name and the exact text Escaped must give for it.
struct EscapeCase {
    const char* text;
    const char* escaped;
};

// Lets gtest name a failing case by its input text instead of dumping the struct's bytes.
void PrintTo(const EscapeCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class HtmlEscape : public ::testing::TestWithParam<EscapeCase> {};

// Names in titles and lineages reach element content and attribute values
// in double quotes; none of them may end either.
TEST_P(HtmlEscape, ReplacesEveryMarkupCharacter)
{
    EXPECT_EQ(Escaped(GetParam().text), GetParam().escaped);
}

// "&amp;" is escaped again, so an ampersand is always replaced even when it already starts an
// entity. Non-ASCII UTF-8 bytes pass through unchanged. Cases are named by index because the texts
// are not valid test names.
INSTANTIATE_TEST_SUITE_P(
    Names, HtmlEscape,
    ::testing::Values(EscapeCase{"HaeIII", "HaeIII"}, EscapeCase{"", ""},
                      EscapeCase{"<script>", "&lt;script&gt;"},
                      EscapeCase{"Bacteria;Smith & Jones", "Bacteria;Smith &amp; Jones"},
                      EscapeCase{"&amp;", "&amp;amp;"},
                      EscapeCase{"say \"27F\"", "say &quot;27F&quot;"},
                      EscapeCase{"O'Brien's clade", "O&#39;Brien&#39;s clade"},
                      EscapeCase{"\"/><svg onload=x>", "&quot;/&gt;&lt;svg onload=x&gt;"},
                      EscapeCase{"Pseudomonas \xC3\xA6ruginosa", "Pseudomonas \xC3\xA6ruginosa"}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(HtmlNumbers, AreLocaleFreeAndRounded)
{
    // 0.06 rounds up to 0.1, negative zero prints without a sign, and a zero denominator in
    // PercentLabel gives "0.00" instead of dividing.
    EXPECT_EQ(FixedText(12.25, 1), "12.2");  // binary 12.25 is exact: round half to even
    EXPECT_EQ(FixedText(0.06, 1), "0.1");
    EXPECT_EQ(FixedText(-0.0, 1), "0.0");
    EXPECT_EQ(FixedText(1234567.0, 0), "1234567");
    EXPECT_EQ(PercentLabel(464, 500), "92.80");
    EXPECT_EQ(PercentLabel(1, 3), "33.33");
    EXPECT_EQ(PercentLabel(2, 3), "66.67");
    EXPECT_EQ(PercentLabel(0, 0), "0.00");
    std::string text = "n=";
    // 4294967296 is one more than the largest 32-bit unsigned value, so the digits show that
    // AppendWhole keeps all 64 bits.
    AppendWhole(text, 4294967296ULL);
    EXPECT_EQ(text, "n=4294967296");
}

// The axis maximum and tick limit given, and the step and end expected.
struct AxisCase {
    std::uint64_t maximum;
    int maxTicks;
    std::uint32_t step;
    std::uint32_t end;
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << "maximum " << c.maximum << ", " << c.maxTicks << " ticks"; }

class NiceAxisTicks : public ::testing::TestWithParam<AxisCase> {};

// Whatever the case, the ticks run from 0 to End and reach the maximum. Their count is at most
// max(maxTicks, 1) + 1, so a limit of 0 acts as 1.
TEST_P(NiceAxisTicks, CoverTheMaximumWithFewWholeSteps)
{
    const AxisCase& c = GetParam();
    const AxisTicks axis = NiceAxis(c.maximum, c.maxTicks);
    EXPECT_EQ(axis.Step, c.step);
    EXPECT_EQ(axis.End, c.end);
    const std::vector<std::uint32_t> ticks = TickValues(axis);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 0U);
    EXPECT_EQ(ticks.back(), axis.End);
    EXPECT_LE(ticks.size(), static_cast<std::size_t>(std::max(c.maxTicks, 1)) + 1);
    EXPECT_GE(axis.End, c.maximum);
}

// For 7 with 5 ticks, step 1 needs 7 steps, so step 2 gives 0 to 8 in 4 steps. For 1438 with 10
// ticks, step 100 needs 15 steps, so step 200 gives 0 to 1600 in 8. For 5 with 0 ticks, one step
// of 5 covers it.
INSTANTIATE_TEST_SUITE_P(
    Cases, NiceAxisTicks,
    ::testing::Values(AxisCase{0, 5, 1, 1},          // no sequences: still an axis
                      AxisCase{1, 5, 1, 1}, AxisCase{3, 5, 1, 3}, AxisCase{7, 5, 2, 8},
                      AxisCase{20, 5, 5, 20},        // exactly on a tick
                      AxisCase{21, 5, 5, 25}, AxisCase{373, 5, 100, 400}, AxisCase{500, 10, 50, 500},
                      AxisCase{835, 10, 100, 900}, AxisCase{1438, 10, 200, 1600},
                      AxisCase{999999, 4, 500000, 1000000}, AxisCase{5, 0, 5, 5}),
    [](const auto& row) {
        return "max" + std::to_string(row.param.maximum) + "_ticks" + std::to_string(row.param.maxTicks);
    });

TEST(LinearScale, MapsTheDomainOntoTheRangeEvenBackwards)
{
    // Domain 0..500 onto 52..508: 250 lies halfway, so 52 + 456 / 2 = 280.
    const LinearScale x(0, 500, 52, 508);
    EXPECT_DOUBLE_EQ(x(0), 52);
    EXPECT_DOUBLE_EQ(x(500), 508);
    EXPECT_DOUBLE_EQ(x(250), 280);
    // With 100 of 400 mapped onto 164..12, the result is 164 − 152 / 4 = 126.
    const LinearScale y(0, 400, 164, 12);  // SVG's y grows downwards
    EXPECT_DOUBLE_EQ(y(0), 164);
    EXPECT_DOUBLE_EQ(y(400), 12);
    EXPECT_DOUBLE_EQ(y(100), 126);
    // A domain of zero width maps every value to the range start instead of dividing by zero.
    const LinearScale empty(7, 7, 10, 20);
    EXPECT_DOUBLE_EQ(empty(7), 10);
    EXPECT_DOUBLE_EQ(empty(100), 10);
}

std::vector<std::string> Names(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back("taxon" + std::to_string(i));
    return names;
}

TEST(TaxonPalette, GivesEveryTaxonItsOwnColourWhileTheyFit)
{
    // Taxon 1 has 9 sequences and leads. Taxa 0 and 2 tie at 5 and keep their id order. GroupOf
    // maps a taxon id to its label index.
    const TaxonGroups groups = GroupTaxa(Names(3), {5, 9, 5});
    EXPECT_EQ(groups.Labels, (std::vector<std::string>{"taxon1", "taxon0", "taxon2"}));  // most first, ties by id
    EXPECT_EQ(groups.GroupOf, (std::vector<std::size_t>{1, 0, 2}));
    ASSERT_EQ(groups.Colours.size(), 3U);
    EXPECT_NE(groups.Colours[0], groups.Colours[1]);

    // Exactly as many taxa as colours: each gets its own colour and no "other taxa" group is made.
    const TaxonGroups full = GroupTaxa(Names(TaxonColourCount), std::vector<std::uint32_t>(TaxonColourCount, 1));
    EXPECT_EQ(full.Labels.size(), TaxonColourCount);
    EXPECT_EQ(std::count(full.Labels.begin(), full.Labels.end(), "other taxa"), 0);
}

TEST(TaxonPalette, GroupsTheRareTaxaAsOtherBeyondThePalette)
{
    // Three taxa more than the palette: the most frequent keep a colour;
    // the three rarest (the last taxon ties taxon 0 at 1 but comes later)
    // share "other taxa".
    const std::size_t taxa = TaxonColourCount + 3;
    std::vector<std::uint32_t> sequences(taxa);
    // Taxa 1 up to taxa − 2 get falling counts from 99. Taxon taxa − 2 is then lowered to 2 and
    // both ends get 1. The colours thus go to taxa 1 to taxa − 3, TaxonColourCount of them, and
    // the last of these has index other − 1.
    for (std::size_t id = 1; id + 1 < taxa; ++id) sequences[id] = static_cast<std::uint32_t>(100 - id);
    sequences.front() = 1;
    sequences.back() = 1;
    sequences[taxa - 2] = 2;
    const TaxonGroups groups = GroupTaxa(Names(taxa), sequences);
    ASSERT_EQ(groups.Labels.size(), TaxonColourCount + 1);
    EXPECT_EQ(groups.Labels.back(), "other taxa");
    EXPECT_EQ(groups.Labels.front(), "taxon1");
    const std::size_t other = TaxonColourCount;
    EXPECT_EQ(groups.GroupOf[0], other);
    EXPECT_EQ(groups.GroupOf[taxa - 2], other);
    EXPECT_EQ(groups.GroupOf[taxa - 1], other);
    EXPECT_EQ(groups.GroupOf[taxa - 3], other - 1);
    EXPECT_EQ(groups.ByFrequency.front(), 1U);
    EXPECT_EQ(groups.ByFrequency.back(), taxa - 1);
    // The "other taxa" colour also differs from every taxon's.
    for (std::size_t a = 0; a < groups.Colours.size(); ++a)
        for (std::size_t b = a + 1; b < groups.Colours.size(); ++b) EXPECT_NE(groups.Colours[a], groups.Colours[b]);
}

LengthHisto Histogram(std::initializer_list<unsigned> lengths)
{
    LengthHisto histogram(10);
    for (unsigned length : lengths) histogram.Add(length);
    return histogram;
}

TEST(ProfilePeaks, AreTheHistogramsLinesWithTheirTaxa)
{
    const LengthHisto histogram = Histogram({91, 91, 91, 120, 300});
    // Taxon counts ordered by length then taxon; one at 95, where the
    // histogram has nothing, must not create a peak.
    const std::vector<TaxonLengthCount> taxa = {{91, 0, 2}, {91, 2, 1}, {95, 1, 4}, {120, 1, 1}, {300, 0, 1}};
    // Peaks follow the histogram's nonzero lengths, and each taxon count is attached to the peak
    // of its length. Taxa 0 and 2 make the two parts at 91.
    const std::vector<ProfilePeak> peaks = ProfilePeaks(histogram, &taxa);
    ASSERT_EQ(peaks.size(), 3U);
    EXPECT_EQ(peaks[0].Length, 91U);
    EXPECT_EQ(peaks[0].Sequences, 3U);
    ASSERT_EQ(peaks[0].Parts.size(), 2U);
    EXPECT_EQ(peaks[0].Parts[1].Taxon, 2U);
    EXPECT_EQ(peaks[1].Length, 120U);
    ASSERT_EQ(peaks[1].Parts.size(), 1U);
    EXPECT_EQ(peaks[1].Parts[0].Taxon, 1U);
    EXPECT_EQ(peaks[2].Length, 300U);

    // Without taxa the peaks carry no parts; an empty histogram gives no peaks at all.
    const std::vector<ProfilePeak> plain = ProfilePeaks(histogram, nullptr);
    ASSERT_EQ(plain.size(), 3U);
    EXPECT_TRUE(plain[0].Parts.empty());
    EXPECT_TRUE(ProfilePeaks(LengthHisto(10), nullptr).empty());
}

TEST(ProfilePeaks, SumTheirPartsByTaxonGroup)
{
    ProfilePeak peak{91, 6, {{0, 1}, {1, 2}, {2, 3}}};
    // Taxa 0 and 2 map to group 1 and give 1 + 3 = 4; taxon 1 maps to group 0 and gives 2.
    EXPECT_EQ(PartsByGroup(peak, {1, 0, 1}, 2), (std::vector<std::uint32_t>{2, 4}));
}

TEST(PeakTitle, ListsTheTaxaMostFirstWithTheirShare)
{
    const ProfilePeak peak{291, 4, {{0, 1}, {1, 3}}};
    EXPECT_EQ(PeakTitle(peak, nullptr), "291 bp: 4 sequences");
    const std::vector<std::string> names = {"Firmicutes", "Bacteroidota"};
    // Taxa are listed by their count, largest first, each as a share of the peak: 3 of 4 is 75.00
    // %. A single sequence is written in the singular.
    EXPECT_EQ(PeakTitle(peak, &names), "291 bp: 4 sequences\nBacteroidota: 3 (75.00%)\nFirmicutes: 1 (25.00%)");
    EXPECT_EQ(PeakTitle({50, 1, {}}, nullptr), "50 bp: 1 sequence");
}

TEST(PeakTitle, SumsTheTaxaPastItsListInOneLine)
{
    // Taxon t holds t + 1 sequences: the PeakTitleTaxa largest are listed,
    // the two smallest (1 + 2 sequences) summed.
    ProfilePeak peak{100, 0, {}};
    std::vector<std::string> names;
    for (std::uint32_t t = 0; t < PeakTitleTaxa + 2; ++t) {
        peak.Parts.push_back({t, t + 1});
        peak.Sequences += t + 1;
        names.push_back("taxon" + std::to_string(t));
    }
    const std::string title = PeakTitle(peak, &names);
    // One header line, the listed taxa and one summary line. The expectations hold for
    // PeakTitleTaxa 12: 14 taxa hold 1 + … + 14 = 105 sequences, and 3 of 105 is 2.86 %.
    EXPECT_EQ(std::count(title.begin(), title.end(), '\n'), static_cast<long>(PeakTitleTaxa + 1));
    EXPECT_NE(title.find("\ntaxon13: 14 ("), std::string::npos);
    EXPECT_EQ(title.find("\ntaxon1: "), std::string::npos);
    EXPECT_EQ(title.substr(title.rfind('\n')), "\n2 more taxa: 3 (2.86%)");
}

std::size_t PointsOf(const std::string& svg)
{
    // Counts the commas in the first points attribute, one per x,y pair, or 0 when there is none.
    // The 8 is the length of `points="`.
    const std::size_t from = svg.find("points=\"");
    if (from == std::string::npos) return 0;
    const std::string points = svg.substr(from + 8, svg.find('"', from + 8) - from - 8);
    return static_cast<std::size_t>(std::count(points.begin(), points.end(), ','));
}

TEST(AmpliconSparkline, KeepsEveryPairSmallAndShowsASingleLength)
{
    std::string none;
    // An empty histogram writes nothing at all.
    AppendSparkline(none, LengthHisto(10), 48);
    EXPECT_EQ(none, "");

    std::string single;
    AppendSparkline(single, Histogram({291, 291}), 48);
    EXPECT_NE(single.find("<title>291&#8211;291 bp</title><polyline points=\"48.0,17.0 48.0,1.0\"/>"),
              std::string::npos) << single;

    LengthHisto wide(10);
    for (unsigned length = 100; length < 1600; ++length) wide.Add(length);
    std::string line;
    AppendSparkline(line, wide, 48);
    // 1500 distinct lengths come down to 48 points, while the seven lengths below keep one point
    // each.
    EXPECT_EQ(PointsOf(line), 48U);
    std::string narrow;
    AppendSparkline(narrow, Histogram({287, 289, 290, 293}), 48);
    EXPECT_EQ(PointsOf(narrow), 7U);  // one point per length from 287 to 293
}

}  // namespace
