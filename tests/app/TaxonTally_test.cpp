// The taxon counts against slow, obvious counting, and the percent text of
// the coverage table.
#include "app/reports/FixedDecimal.h"
#include "app/taxonomy/LengthTaxonCounter.h"
#include "app/taxonomy/TaxaCoverageReport.h"
#include "app/taxonomy/TaxonTally.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace {

TEST(LengthTaxonCounter, CountsAsAnOrderedMapDoes)
{
    // A fixed seed makes every run draw the same keys.
    std::mt19937 random(16);
    std::uniform_int_distribution<std::uint32_t> length(0, 1500);
    std::uniform_int_distribution<std::uint32_t> taxon(0, 40);
    // 0 keys checks an empty counter; 5000 keys draw over the full length range.
    for (int keys : {0, 1, 12, 13, 5000}) {
        LengthTaxonCounter counter;
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> expected;
        for (int i = 0; i < keys; ++i) {
            // Few distinct lengths in the small rounds, so keys repeat.
            const std::uint32_t l = keys < 100 ? length(random) % 3 : length(random);
            const std::uint32_t t = taxon(random);
            counter.Add(l, t);
            ++expected[{l, t}];
        }
        std::vector<TaxonLengthCount> want;
        // std::map orders by (length, taxon), so Sorted must give that order with the counts
        // summed.
        for (const auto& [key, count] : expected) want.push_back({key.first, key.second, count});
        const std::vector<TaxonLengthCount> got = counter.Sorted();
        ASSERT_EQ(got.size(), want.size()) << keys;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Length, want[i].Length);
            EXPECT_EQ(got[i].Taxon, want[i].Taxon);
            EXPECT_EQ(got[i].Sequences, want[i].Sequences);
        }
    }
}

TEST(TaxonTally, CountsWhatTheStatisticsCount)
{
    // 2 forward, 1 reverse primer, 2 enzymes: pair (1,0) has index 1.
    TaxonTally tally(2, 1, 2);
    SequenceResult result;
    result.Amplicons.push_back({1, 0, Orientation::AsRead, true, 0, 300, 0, 0, 0});
    result.Amplicons.push_back({0, 0, Orientation::AsRead, false, 0, 200, 0, 0, 0});  // not counted
    // One fragment entry per enzyme: forward 120 only under enzyme 0 and reverse 80 only under
    // enzyme 1. The checks find them at pair-enzymes 2 and 3.
    result.Fragments = {{120, FragmentResult::NoFragment}, {FragmentResult::NoFragment, 80}};
    tally.Add("Firmicutes", result, 0);
    tally.Add("Proteobacteria", result, 1);
    // Taxa are numbered as first met: Firmicutes 0, Proteobacteria 1, Chloroflexi 2. Firmicutes'
    // second sequence adds to its existing counts.
    tally.Add("Firmicutes", result, 2);
    // An empty result still counts as a sequence of its taxon but matches no pair.
    tally.Add("Chloroflexi", SequenceResult(), 3);
    const TaxonCounts counts = tally.TakeCounts();

    EXPECT_EQ(counts.Names, (std::vector<std::string>{"Firmicutes", "Proteobacteria", "Chloroflexi"}));
    EXPECT_EQ(counts.Sequences, (std::vector<std::uint32_t>{2, 1, 1}));
    // Pair 0's amplicon is not counted, so no taxon matches that pair.
    EXPECT_EQ(counts.PairMatched[0], (std::vector<std::uint32_t>{0, 0, 0}));
    EXPECT_EQ(counts.PairMatched[1], (std::vector<std::uint32_t>{2, 1, 0}));
    // Pair 1, enzyme 0 is pair-enzyme 2: forward T-RF 120 only.
    ASSERT_EQ(counts.Fragments[0][2].size(), 2U);
    EXPECT_EQ(counts.Fragments[0][2][0].Length, 120U);
    EXPECT_EQ(counts.Fragments[0][2][0].Taxon, 0U);
    // Firmicutes' two sequences with T-RF 120 merge into one entry.
    EXPECT_EQ(counts.Fragments[0][2][0].Sequences, 2U);
    EXPECT_EQ(counts.Fragments[0][2][1].Taxon, 1U);
    EXPECT_TRUE(counts.Fragments[1][2].empty());
    ASSERT_EQ(counts.Fragments[1][3].size(), 2U);
    EXPECT_EQ(counts.Fragments[1][3][0].Length, 80U);
    // Pair 0 gets no fragments, since its amplicon is uncounted.
    EXPECT_TRUE(counts.Fragments[0][0].empty());
}

TEST(PercentText, RoundsHalfUpToTwoDecimals)
{
    const struct {
        std::uint64_t part, whole;
        const char* text;
    } cases[] = {{0, 7, "0.00"}, {7, 7, "100.00"}, {1, 3, "33.33"}, {2, 3, "66.67"}, {1, 8, "12.50"},
                 {1, 800, "0.13"}, {1, 20000, "0.01"}, {1, 20001, "0.00"}, {177, 181, "97.79"}, {0, 0, "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(PercentText(c.part, c.whole), c.text) << c.part << "/" << c.whole;
}

}  // namespace
