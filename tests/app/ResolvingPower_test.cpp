// The resolving power of one pair, enzyme and end on hand-computed
// tables: each case gives the sequences by (length, taxon), the uncut
// count, the run's collection and the instrument, and the ten figure
// columns as the report writes them. The figures, worked out by hand:
// peaks are the in-window lengths linked when at most Resolution bp apart;
// Simpson = pairs of sequences in different groups / all pairs, the
// sequences outside the window forming one undetected group.

#include "app/reports/FixedDecimal.h"
#include "app/resolution/ResolutionSettings.h"
#include "app/resolution/ResolutionText.h"
#include "app/resolution/ResolvingPower.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The histogram the run would hold for these sequences: summed over taxa.
LengthHisto HistogramOf(const std::vector<TaxonLengthCount>& entries)
{
    LengthHisto histogram(RunStatistics::InitialHistoBins);
    for (const TaxonLengthCount& entry : entries)
        for (std::uint32_t i = 0; i < entry.Sequences; ++i) histogram.Add(entry.Length);
    return histogram;
}

struct PowerCase {
    const char* name;
    std::vector<TaxonLengthCount> sequences;  // (length, taxon, sequences), by length then taxon
    std::uint64_t uncut;
    std::uint64_t collection;
    ResolutionSettings instrument;
    // sequences, percent_of_collection, uncut_percent, in_window_percent,
    // peaks, largest_peak_percent, singleton_peaks, simpson, taxa,
    // resolved_taxa_percent
    const char* columns;
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.name; }

constexpr ResolutionSettings Window(std::int32_t resolution) { return {50, 500, resolution}; }

const PowerCase PowerCases[] = {
    // 3 lengths 1 bp apart: three peaks at 0 bp, one chain at 1 bp.
    {"ChainAt0bp", {{100, 0, 1}, {101, 0, 1}, {102, 0, 1}}, 0, 5, Window(0),
     "3\t60.00\t0.00\t100.00\t3\t33.33\t3\t1.0000\t1\t100.00"},
    {"ChainAt1bp", {{100, 0, 1}, {101, 0, 1}, {102, 0, 1}}, 0, 5, Window(1),
     "3\t60.00\t0.00\t100.00\t1\t100.00\t0\t0.0000\t1\t100.00"},
    // 2 bp apart stay apart at 1 bp: peaks of 1 and 2, 2 of 3 pairs apart.
    {"GapOf2At1bp", {{100, 0, 1}, {102, 0, 2}}, 0, 3, Window(1),
     "3\t100.00\t0.00\t100.00\t2\t66.67\t1\t0.6667\t1\t100.00"},
    // At 2 bp 100 and 102 join, 105 (3 bp on) does not: peaks of 3 and 1,
    // 3 of 6 pairs apart.
    {"GapsOf2And3At2bp", {{100, 0, 1}, {102, 0, 2}, {105, 0, 1}}, 0, 8, Window(2),
     "4\t50.00\t0.00\t100.00\t2\t75.00\t1\t0.5000\t1\t100.00"},
    // Both window ends are detected, one bp beyond them is not: groups
    // 1, 1 and the undetected 2, 5 of 6 pairs apart.
    {"WindowEndsIncluded", {{49, 0, 1}, {50, 0, 1}, {500, 0, 1}, {501, 0, 1}}, 0, 4, Window(1),
     "4\t100.00\t0.00\t50.00\t2\t25.00\t2\t0.8333\t1\t100.00"},
    // 501 would join 500 at 1 bp but lies outside: the peak is 500 alone.
    {"NoPeakReachesBeyondTheWindow", {{500, 0, 1}, {501, 0, 1}}, 0, 2, Window(1),
     "2\t100.00\t0.00\t50.00\t1\t50.00\t1\t1.0000\t1\t100.00"},
    {"AllOutsideTheWindow", {{41, 0, 3}}, 0, 3, Window(1),
     "3\t100.00\t0.00\t0.00\t0\t0.00\t0\t0.0000\t1\t0.00"},
    {"AllUncut", {{292, 0, 5}}, 5, 10, Window(1),
     "5\t50.00\t100.00\t100.00\t1\t100.00\t0\t0.0000\t1\t100.00"},
    {"SingleSequence", {{120, 0, 1}}, 0, 1, Window(1),
     "1\t100.00\t0.00\t100.00\t1\t100.00\t1\t0.0000\t1\t100.00"},
    {"NoSequence", {}, 0, 7, Window(1), "0\t0.00\t0.00\t0.00\t0\t0.00\t0\t0.0000\t0\t0.00"},
    // 1/32 = 3.125 % and 31/32 = 96.875 % round half up; 31 of 496 pairs
    // apart is 0.0625 exactly.
    {"HalvesRoundUp", {{292, 0, 1}, {300, 0, 31}}, 1, 32, Window(1),
     "32\t100.00\t3.13\t100.00\t2\t96.88\t1\t0.0625\t1\t100.00"},
    // Two taxa in every peak: peaks of 2 and 3, 6 of 10 pairs apart, no
    // taxon resolved.
    {"TwoTaxaShareEveryPeak", {{100, 0, 1}, {100, 1, 1}, {200, 0, 1}, {200, 1, 2}}, 0, 5, Window(1),
     "5\t100.00\t0.00\t100.00\t2\t60.00\t0\t0.6000\t2\t0.00"},
    // Taxa 0..3: 0 owns 100, 1 owns 101 and 150, 2 owns 300, 3 lies
    // outside (40). Groups 2, 1, 1, 1 and the undetected 3: 24 of 28 pairs
    // apart. Three of four taxa own a peak.
    {"TaxaOwnTheirPeaksAt0bp", {{40, 3, 3}, {100, 0, 2}, {101, 1, 1}, {150, 1, 1}, {300, 2, 1}}, 0, 10, Window(0),
     "8\t80.00\t0.00\t62.50\t4\t25.00\t3\t0.8571\t4\t75.00"},
    // At 1 bp 100 and 101 join and taxa 0 and 1 share it; 1 still owns
    // 150. Groups 3, 1, 1 and 3: 22 of 28 apart; taxa 1 and 2 resolved.
    {"TaxaShareAJoinedPeakAt1bp", {{40, 3, 3}, {100, 0, 2}, {101, 1, 1}, {150, 1, 1}, {300, 2, 1}}, 0, 10, Window(1),
     "8\t80.00\t0.00\t62.50\t3\t37.50\t2\t0.7857\t4\t50.00"},
};

class ResolvingPowerTable : public ::testing::TestWithParam<PowerCase> {};

TEST_P(ResolvingPowerTable, GivesTheHandComputedFigures)
{
    const PowerCase& c = GetParam();
    const ResolutionFigures figures =
        ResolvingPower(HistogramOf(c.sequences), c.uncut, c.sequences, c.collection, c.instrument);
    std::string columns;
    AppendFigureColumns(columns, figures);
    EXPECT_EQ(columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(HandComputed, ResolvingPowerTable, ::testing::ValuesIn(PowerCases),
                         [](const ::testing::TestParamInfo<PowerCase>& test) { return test.param.name; });

// A run without taxa counts every sequence as one taxon, Unclassified,
// through the general computation: resolved when any peak lies inside.
TEST(ResolvingPower, WithoutTaxaEverySequenceIsOneTaxon)
{
    const LengthHisto inside = HistogramOf({{100, 5, 2}, {101, 7, 1}, {300, 5, 4}});
    const std::vector<TaxonLengthCount> one = OneTaxonEntries(inside);
    EXPECT_EQ(one.size(), 3U);
    for (const TaxonLengthCount& entry : one) EXPECT_EQ(entry.Taxon, 0U);
    const ResolutionFigures figures = ResolvingPower(inside, 0, one, 7, Window(1));
    EXPECT_EQ(figures.Taxa, 1U);
    EXPECT_EQ(figures.ResolvedTaxa, 1U);

    const LengthHisto outside = HistogramOf({{30, 0, 2}, {900, 0, 1}});
    const ResolutionFigures hidden = ResolvingPower(outside, 0, OneTaxonEntries(outside), 3, Window(1));
    EXPECT_EQ(hidden.Taxa, 1U);
    EXPECT_EQ(hidden.ResolvedTaxa, 0U);
}

// Collections far beyond any real one still round exactly: the products
// exceed 64 bits.
TEST(FixedDecimal, RoundsHalfUpExactlyBeyond64Bits)
{
    EXPECT_EQ(RoundedScaled(1, 3, 10000), 3333U);
    EXPECT_EQ(RoundedScaled(2, 3, 10000), 6667U);
    EXPECT_EQ(RoundedScaled(1, 32, 10000), 313U);
    EXPECT_EQ(RoundedScaled(5, 0, 10000), 0U);
    const std::uint64_t pairs = std::uint64_t(1) << 62;
    EXPECT_EQ(RoundedScaled(pairs / 2, pairs, 10000), 5000U);
    EXPECT_EQ(RoundedScaled(pairs - 1, pairs, 10000), 10000U);
    EXPECT_EQ(FixedText(3313, 2), "33.13");
    EXPECT_EQ(FixedText(5, 4), "0.0005");
    EXPECT_EQ(FixedText(0, 2), "0.00");
    EXPECT_EQ(FixedText(10000, 4), "1.0000");
}

struct SettingsCase {
    const char* name;
    ResolutionSettings settings;
    const char* message;  // empty: accepted
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

const SettingsCase SettingsCases[] = {
    {"Defaults", {}, ""},
    {"OneLengthWindowAt0bp", {300, 300, 0}, ""},
    {"MinAboveMax", {501, 500, 1},
     "ERROR: Detection_Min_Length 501 is above Detection_Max_Length 500: the detection window holds no length."},
    {"NegativeResolution", {50, 500, -1},
     "ERROR: Size_Resolution -1 is negative: give the distance in bp (0 or more) at which lengths fall into one "
     "peak."},
};

class ResolutionSettingsCheck : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ResolutionSettingsCheck, RefusesOnlyAnInstrumentThatCannotBe)
{
    const SettingsCase& c = GetParam();
    std::string message;
    try {
        CheckResolutionSettings(c.settings);
    } catch (const RunError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Table, ResolutionSettingsCheck, ::testing::ValuesIn(SettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& test) { return test.param.name; });

}  // namespace
