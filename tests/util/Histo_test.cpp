/*
 * Checks the Histo<uint32_t> counting table by filling histograms with known values and comparing
 * their sizes, counts, printed lines and range statistics with expected ones. Parameterised suites
 * cover growth past the starting bins, distinct-value counts with centre of gravity and spread
 * over half-open ranges, line output, merging with AddFrom, and copies counting on their own. A
 * second group checks every reader against a plain std::map of value to count. Its values sit on
 * both sides of DenseLimit, and each case runs in the given order, in reverse, and after splitting
 * and merging. Filled builds a histogram and Printed captures Output as a string.
 */
#include "util/Histo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Histogram = Histo<std::uint32_t>;

// Values are added one at a time in the given order, so a later value can force growth after
// earlier ones are already counted.
Histogram Filled(int numBins, const std::vector<unsigned>& values)
{
    Histogram histo(numBins);
    for (unsigned v : values) histo.Add(v);
    return histo;
}

// The tab default matches the layout that every expected text in this file uses.
std::string Printed(const Histogram& histo, char separator = '\t')
{
    std::ostringstream out;
    histo.Output(out, separator);
    return out.str();
}

// First and last are signed so that -1 can stand for a histogram with nothing counted.
struct GrowthCase {
    const char* label;
    int numBins;
    std::vector<unsigned> values;
    std::size_t size;
    std::int32_t first;
    std::int32_t last;
};

class HistoGrowth : public ::testing::TestWithParam<GrowthCase> {};

// Besides size and ends, every added value must still be counted after any growth, so a resize
// that dropped bins would fail here.
TEST_P(HistoGrowth, GrowsToTwiceTheValueBeyondTheBins)
{
    const GrowthCase& c = GetParam();
    const Histogram histo = Filled(c.numBins, c.values);
    EXPECT_EQ(histo.Size(), c.size);
    EXPECT_EQ(histo.FirstValue(), c.first);
    EXPECT_EQ(histo.LastValue(), c.last);
    for (unsigned v : c.values) EXPECT_GT(histo.Count(v), 0u) << "value " << v;
}

// The rows expect a value at or past Size to grow the table to twice that value: 150 into 100 bins
// gives 300, and a later 400 gives 800. A value below Size, like 99, leaves it at 100. With no
// bins, 0 gives one bin and 5 gives ten.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoGrowth,
    ::testing::Values(GrowthCase{"new", 100, {}, 100, -1, -1},
                      GrowthCase{"last_bin", 100, {99}, 100, 99, 99},
                      GrowthCase{"just_beyond", 100, {100}, 200, 100, 100},
                      GrowthCase{"far_beyond", 100, {150}, 300, 150, 150},
                      GrowthCase{"twice", 100, {150, 400}, 800, 150, 400},
                      GrowthCase{"no_bins_zero", 0, {0}, 1, 0, 0},
                      GrowthCase{"no_bins_five", 0, {5}, 10, 5, 5},
                      GrowthCase{"zero_and_top", 100, {0, 7, 99}, 100, 0, 99}),
    [](const auto& row) { return std::string(row.param.label); });

// The 150 grows 100 bins to 300 after the two 3s are counted. Both counts must survive the growth,
// and the neighbouring 149 must read zero.
TEST(Histo, GrowthKeepsEarlierCounts)
{
    const Histogram histo = Filled(100, {3, 3, 150});
    EXPECT_EQ(histo.Count(3), 2u);
    EXPECT_EQ(histo.Count(150), 1u);
    EXPECT_EQ(histo.Count(149), 0u);
}

// The range read is [from, to), with to exclusive.
struct RangeCase {
    const char* label;
    std::vector<unsigned> values;
    unsigned from;
    unsigned to;
    unsigned different;
    double cog;
    double cm2;  // around the cog
};

class HistoRange : public ::testing::TestWithParam<RangeCase> {};

// CM2 is given the centre the histogram itself just returned, so the spread is checked around that
// centre.
TEST_P(HistoRange, DistinctValuesCentreAndSpread)
{
    const RangeCase& c = GetParam();
    const Histogram histo = Filled(100, c.values);
    EXPECT_EQ(histo.DifferentEvents(c.from, c.to), c.different);
    const double cog = histo.COG(c.from, c.to);
    EXPECT_NEAR(cog, c.cog, 1e-12);
    EXPECT_NEAR(histo.CM2(c.from, c.to, cog), c.cm2, 1e-12);
}

// Values 3, 3 and 5 have mean 11/3 and deviations -2/3, -2/3 and 4/3. Their squares are summed,
// divided by n - 1 = 2 and square-rooted. The same divisor gives sqrt(50) for 10 and 20 below.
const double ThreeThreeFiveSpread = std::sqrt((2 * (2.0 / 3) * (2.0 / 3) + (4.0 / 3) * (4.0 / 3)) / 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoRange,
    ::testing::Values(RangeCase{"new", {}, 0, 100, 0, 0.0, 0.0},
                      RangeCase{"three_three_five", {3, 3, 5}, 3, 6, 2, 3 + 2.0 / 3, ThreeThreeFiveSpread},
                      RangeCase{"from_zero", {3, 3, 5}, 0, 100, 2, 3 + 2.0 / 3, ThreeThreeFiveSpread},
                      RangeCase{"cut_at_bins", {3, 3, 5}, 3, 100000, 2, 3 + 2.0 / 3, ThreeThreeFiveSpread},
                      RangeCase{"part", {3, 3, 5}, 4, 6, 1, 5.0, 0.0},
                      RangeCase{"single_event", {7}, 7, 8, 1, 7.0, 0.0},
                      RangeCase{"two_events", {10, 20}, 10, 21, 2, 15.0, std::sqrt(50.0)},
                      RangeCase{"no_events_in_range", {50}, 10, 20, 0, 10.0, 0.0},
                      RangeCase{"empty_range", {5}, 5, 5, 0, 0.0, 0.0},
                      RangeCase{"reversed_range", {3, 3, 5}, 6, 3, 0, 0.0, 0.0},
                      RangeCase{"beyond_bins", {5}, 200, 300, 0, 0.0, 0.0}),
    [](const auto& row) { return std::string(row.param.label); });

// Millions of sequences at lengths near 1000 push the weighted sum past
// 2^32; the centre of gravity must still be the mean length.
TEST(Histo, CentreOfGravityOfMillionsOfEvents)
{
    // With 100 bins, the first Add of 1000 forces growth.
    Histogram histo(100);
    for (int i = 0; i < 5'000'000; ++i) histo.Add(1000);
    histo.Add(998);
    histo.Add(1002);
    // Five million times 1000 is 5e9, past 2^32, so a 32-bit weighted sum would wrap. The two
    // outliers balance each other around 1000.
    EXPECT_DOUBLE_EQ(histo.COG(0, 2000), 1000.0);
    EXPECT_DOUBLE_EQ(histo.COG(998, 1003), 1000.0);
    // The squares are 4 + 4 = 8, divided by 5,000,002 events less one.
    EXPECT_NEAR(histo.CM2(998, 1003, 1000.0), std::sqrt(8.0 / 5'000'001), 1e-12);
}

struct OutputCase {
    const char* label;
    std::vector<unsigned> values;
    char separator;
    const char* text;
};

class HistoOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(HistoOutput, OneLinePerValueSeen)
{
    const OutputCase& c = GetParam();
    const Histogram histo = Filled(100, c.values);
    EXPECT_EQ(Printed(histo, c.separator), c.text);
    // The appending form writes the same lines after what the text holds.
    std::string appended = "x";
    histo.AppendLines(appended, c.separator, [](std::string& text, auto value) { text += std::to_string(value); });
    EXPECT_EQ(appended, std::string("x") + c.text);
}

// Values 5, 3, 3 print as 3 then 5, so lines follow value order, not insertion order. An empty
// histogram prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoOutput,
    ::testing::Values(OutputCase{"new", {}, '\t', ""},
                      OutputCase{"three_three_five", {5, 3, 3}, '\t', "3\t2\n5\t1\n"},
                      OutputCase{"zero_and_grown", {150, 0}, '\t', "0\t1\n150\t1\n"},
                      OutputCase{"separator", {12}, ';', "12;1\n"}),
    [](const auto& row) { return std::string(row.param.label); });

struct AddFromCase {
    const char* label;
    int numBins;
    std::vector<unsigned> values;
    int otherBins;
    std::vector<unsigned> otherValues;
    std::size_t size;
    const char* text;
};

class HistoAddFrom : public ::testing::TestWithParam<AddFromCase> {};

TEST_P(HistoAddFrom, AddsTheOtherCounts)
{
    const AddFromCase& c = GetParam();
    Histogram histo = Filled(c.numBins, c.values);
    const Histogram other = Filled(c.otherBins, c.otherValues);
    histo.AddFrom(other);
    EXPECT_EQ(histo.Size(), c.size);
    EXPECT_EQ(Printed(histo), c.text);
    // After a merge, NumOver and MaxOver must both still read zero.
    EXPECT_EQ(histo.NumOver(), 0u);
    EXPECT_EQ(histo.MaxOver(), 0u);
}

// The receiver grows to the source's last counted value plus one when that lies past its Size: 600
// gives 601, 100 gives 101, and 3 into zero bins gives 4. A source with no counts, even one with
// 1000 bins, leaves Size alone, and so does one that fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoAddFrom,
    ::testing::Values(AddFromCase{"grows_to_last_plus_one", 100, {7}, 1000, {500, 600, 600}, 601,
                                  "7\t1\n500\t1\n600\t2\n"},
                      AddFromCase{"empty_other", 100, {7}, 0, {}, 100, "7\t1\n"},
                      AddFromCase{"all_zero_other", 100, {7}, 1000, {}, 100, "7\t1\n"},
                      AddFromCase{"fits", 1000, {7, 8}, 100, {8, 9}, 1000, "7\t1\n8\t2\n9\t1\n"},
                      AddFromCase{"last_equals_bins", 100, {}, 200, {100}, 101, "100\t1\n"},
                      AddFromCase{"into_no_bins", 0, {}, 10, {0, 3}, 4, "0\t1\n3\t1\n"}),
    [](const auto& row) { return std::string(row.param.label); });

// The run fills its tables by copying one prototype histogram: every copy
// must count on its own.
TEST(Histo, CopiesCountApart)
{
    // Adding 5 to one copy and 250 (which grows it) to the other must leave the prototype empty at
    // 100 bins.
    const Histogram prototype(100);
    Histogram first = prototype;
    Histogram second = prototype;
    first.Add(5);
    second.Add(250);
    EXPECT_EQ(Printed(prototype), "");
    EXPECT_EQ(prototype.Size(), 100u);
    EXPECT_EQ(Printed(first), "5\t1\n");
    EXPECT_EQ(Printed(second), "250\t1\n");
}

}  // namespace

TEST(Histo, VisitsTheCountedValuesInOrder)
{
    // With four bins, 300 grows the table while 2 and 0 fit. ForEachCount must visit values in
    // ascending order and skip bins whose count is zero.
    Histo<std::uint32_t> histo(4);
    for (unsigned value : {300u, 2u, 300u, 0u}) histo.Add(value);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
    histo.ForEachCount([&](std::uint32_t value, std::uint32_t count) { seen.emplace_back(value, count); });
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{0, 1}, {2, 1}, {300, 2}};
    EXPECT_EQ(seen, expected);
}

TEST(Histo, AddingManyTimesEqualsAddingOneByOne)
{
    Histo<std::uint32_t> once(10);
    Histo<std::uint32_t> oneByOne(10);
    // One Add with a count of 3 must equal three single adds, and a count of 0 must add no line
    // for 7.
    once.Add(512, 3);
    once.Add(7, 0);
    for (int i = 0; i < 3; ++i) oneByOne.Add(512);
    std::ostringstream a;
    std::ostringstream b;
    once.Output(a, '\t');
    oneByOne.Output(b, '\t');
    EXPECT_EQ(a.str(), b.str());
    EXPECT_EQ(a.str(), "512\t3\n");
}

// Lengths on both sides of the dense bins (genomes give amplicons of tens
// of megabases): every reader must answer as a plain map of value ->
// count does, whichever part holds a value and in whatever order the
// values came.
namespace {

using Reference = std::map<unsigned, std::uint32_t>;
constexpr unsigned Limit = Histo<std::uint32_t>::DenseLimit;

struct SpreadCase {
    const char* label;
    std::vector<unsigned> values;
    unsigned from;  // a range read besides the whole span
    unsigned to;
};

class HistoSparse : public ::testing::TestWithParam<SpreadCase> {};

std::string ReferenceLines(const Reference& counts)
{
    std::string text;
    for (const auto& [value, count] : counts) text += std::to_string(value) + "\t" + std::to_string(count) + "\n";
    return text;
}

// Recomputes the distinct count, mean and n - 1 standard deviation over [from, to) in doubles and
// compares with a relative tolerance of 1e-6. When the range holds no events, only the distinct
// count is checked.
void ExpectRangeAsReference(const Histo<std::uint32_t>& histo, const Reference& counts, unsigned from, unsigned to)
{
    unsigned different = 0;
    std::uint64_t events = 0;
    double sum = 0;
    for (const auto& [value, count] : counts) {
        if (value < from || value >= to) continue;
        ++different;
        events += count;
        sum += double(value) * count;
    }
    EXPECT_EQ(histo.DifferentEvents(from, to), different) << from << ".." << to;
    if (events == 0) return;
    const double mean = sum / double(events);
    EXPECT_NEAR(histo.COG(from, to), mean, 1e-6 * mean);
    double squares = 0;
    for (const auto& [value, count] : counts)
        if (value >= from && value < to) squares += count * (double(value) - mean) * (double(value) - mean);
    // A single event has no spread, since dividing by events - 1 would give zero over zero.
    const double deviation = events > 1 ? std::sqrt(squares / double(events - 1)) : 0.0;
    EXPECT_NEAR(histo.CM2(from, to, histo.COG(from, to)), deviation, 1e-6 * (deviation + 1));
}

TEST_P(HistoSparse, ReadersAnswerAsAPlainMap)
{
    const SpreadCase& c = GetParam();
    Reference counts;
    for (unsigned v : c.values) ++counts[v];
    std::vector<unsigned> reversed(c.values.rbegin(), c.values.rend());
    // Every check runs on the values as given and again reversed, so no result may depend on which
    // value came first or which one caused growth.
    for (const std::vector<unsigned>* order : {&c.values, static_cast<const std::vector<unsigned>*>(&reversed)}) {
        const Histogram histo = Filled(100, *order);
        // Size must stay at or below DenseLimit whatever the values, so values that large are
        // counted without growing the bins.
        EXPECT_LE(histo.Size(), std::size_t(Limit));
        EXPECT_EQ(Printed(histo), ReferenceLines(counts));
        std::string appended;
        histo.AppendLines(appended, '\t', [](std::string& text, auto value) { text += std::to_string(value); });
        EXPECT_EQ(appended, ReferenceLines(counts));
        Reference visited;
        histo.ForEachCount([&](std::uint32_t value, std::uint32_t count) { visited[value] += count; });
        EXPECT_EQ(visited, counts);
        for (const auto& [value, count] : counts) EXPECT_EQ(histo.Count(value), count) << value;
        // Count is queried just past the limit even when that value was never added, and must then
        // read zero.
        EXPECT_EQ(histo.Count(Limit + 1), counts.count(Limit + 1) ? counts.at(Limit + 1) : 0u);
        EXPECT_EQ(histo.FirstValue(), counts.empty() ? -1 : std::int32_t(counts.begin()->first));
        EXPECT_EQ(histo.LastValue(), counts.empty() ? -1 : std::int32_t(counts.rbegin()->first));
        // The whole span runs from the first value to the last plus one, because to is exclusive.
        if (!counts.empty())
            ExpectRangeAsReference(histo, counts, counts.begin()->first, counts.rbegin()->first + 1);
        ExpectRangeAsReference(histo, counts, c.from, c.to);
    }
    // Split in two and added back together: the same histogram.
    const std::size_t half = c.values.size() / 2;
    // Half the values go into 10 bins and the rest into a histogram with none, and the merged
    // lines must match the reference.
    Histogram merged = Filled(10, std::vector<unsigned>(c.values.begin(), c.values.begin() + half));
    merged.AddFrom(Filled(0, std::vector<unsigned>(c.values.begin() + half, c.values.end())));
    EXPECT_EQ(Printed(merged), ReferenceLines(counts));
}

// Rows put values below, at and beyond DenseLimit, up to tens of millions, with duplicates on both
// sides. The last two rows read a range that starts on one large value and excludes the next, and
// a histogram with no events.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoSparse,
    ::testing::Values(SpreadCase{"dense_only", {3, 3, 1500, Limit - 1}, 0, Limit},
                      SpreadCase{"at_the_limit", {Limit - 1, Limit, Limit, Limit + 1}, Limit - 1, Limit + 1},
                      SpreadCase{"genome_amplicon", {76'152'401u}, 0, 100'000'000u},
                      SpreadCase{"both_parts", {291, 76'152'401u, 292, 5'000'000u, 291, 5'000'000u, Limit}, 292,
                                 5'000'001u},
                      SpreadCase{"sparse_range_between", {10, 5'000'000u, 9'000'000u}, 5'000'000u, 9'000'000u},
                      SpreadCase{"no_events", {}, 0, Limit + 10}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(HistoSparse, ManyTimesAboveTheLimit)
{
    Histogram histo(0);
    // Counts of 3, 1 and 0 above the limit must add up to 4, while a histogram started with no
    // bins still reports Size 0.
    histo.Add(Limit + 7, 3);
    histo.Add(Limit + 7);
    histo.Add(Limit + 7, 0);
    EXPECT_EQ(Printed(histo), std::to_string(Limit + 7) + "\t4\n");
    EXPECT_EQ(histo.Size(), 0u);
}

}  // namespace
