// The statistics file read back gives what was written, and merged files
// give the statistics one run over their sequences gives: sums, and taxa
// numbered in the order first met across the files in merge order.
#include "app/shards/StatisticsFile.h"
#include "app/shards/StatisticsMerge.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

namespace {

// One header serves every shard and the merge, so FirstDifference finds nothing between them. The
// second reverse primer has an empty name, and the round trip checks that its pattern survives.
StatisticsHeader Header()
{
    StatisticsHeader header;
    header.Items.Forward = {{"27F", "AGAGTTTGATCMTGGCTCAG"}};
    header.Items.Reverse = {{"806R", "ATTAGAWACCCBNGTAGTCC"}, {"", "ACGT"}};
    header.Items.Enzymes = {{"MspI", "C^CGG"}};
    header.Settings = {{"Primer_Mismatches", "0"}, {"Taxonomy_Rank", "2"}};
    return header;
}

// One pair-enzyme per pair here (nE = 1); `taxa` in the order first met.
ShardStatistics Shard(const std::vector<std::string>& taxa, std::uint32_t length, std::uint32_t sequences)
{
    ShardStatistics shard;
    shard.Header = Header();
    // There is a single file entry, named after the first taxon, with one record more than the
    // valid sequences: for 5 sequences it holds 6 records, 5 valid and 1 invalid, as the round
    // trip expects.
    shard.Header.Files = {{"part_" + taxa.front() + ".fasta", sequences + 1, sequences, 1, true}};
    shard.Header.MissingTaxonomyIds = 1;
    // The per-pair vectors below have two entries, and only the first pair gets any sequences, so
    // the second pair's amplicon histogram stays empty.
    shard.Statistics = RunStatistics(1, 2, 1);
    shard.Statistics.Sequences = sequences;
    shard.Statistics.PairMatches = {sequences, 0};
    shard.Statistics.AmpliconHistos[0].Add(length + 10, sequences);
    shard.Statistics.PairEnzymeMatches = {sequences, 0};
    shard.Statistics.ForwardFragmentHistos[0].Add(length, sequences);
    shard.Statistics.ReverseFragmentHistos[0].Add(length + 1, sequences);
    shard.Statistics.ForwardUncut = {0, 0};
    shard.Statistics.ReverseUncut = {sequences, 0};
    TaxonCounts& counts = shard.Taxa;
    counts.Names = taxa;
    counts.Sequences.assign(taxa.size(), 0);
    // PairMatched is indexed by pair, then taxon; Fragments is indexed by end, then pair-enzyme,
    // with two pair-enzymes here.
    counts.PairMatched.assign(2, std::vector<std::uint32_t>(taxa.size(), 0));
    for (auto& end : counts.Fragments) end.resize(2);
    // Every sequence of the last taxon met, one of each other.
    for (std::uint32_t t = 0; t < taxa.size(); ++t) {
        // The counts sum to `sequences`. With 5 sequences and two taxa, Firmicutes gets 1 and
        // Proteobacteria 4. With 4 sequences and three taxa, Chlorobi gets 1, Proteobacteria 1 and
        // Firmicutes 2.
        const std::uint32_t n = t + 1 == taxa.size() ? sequences - static_cast<std::uint32_t>(taxa.size()) + 1 : 1;
        counts.Sequences[t] = n;
        counts.PairMatched[0][t] = n;
        // Taxon ids rise within one length, so each list is already in length-then-taxon order.
        counts.Fragments[0][0].push_back({length, t, n});
        counts.Fragments[1][0].push_back({length + 1, t, n});
    }
    return shard;
}

// Every shard these tests use passes through the written text, so the reader and the merge see
// what a file would hold.
ShardStatistics RoundTrip(const ShardStatistics& shard)
{
    std::stringstream file;
    WriteStatistics(file, shard.Header, shard.Statistics, shard.Taxa);
    return ReadStatistics(file, "shard.json");
}

// Flattens a histogram into (value, count) pairs in ForEachCount's order, so EXPECT_EQ can compare
// two histograms.
std::vector<std::pair<unsigned, unsigned>> Counts(const LengthHisto& histo)
{
    std::vector<std::pair<unsigned, unsigned>> counts;
    histo.ForEachCount([&](std::uint32_t value, std::uint32_t count) { counts.emplace_back(value, count); });
    return counts;
}

using Triple = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

std::vector<Triple> Triples(const std::vector<TaxonLengthCount>& entries)
{
    std::vector<Triple> triples;
    for (const TaxonLengthCount& entry : entries) triples.emplace_back(entry.Length, entry.Taxon, entry.Sequences);
    return triples;
}

TEST(StatisticsFile, ReadsBackWhatWasWritten)
{
    const ShardStatistics shard = Shard({"Firmicutes", "Proteobacteria"}, 60, 5);
    const ShardStatistics read = RoundTrip(shard);
    EXPECT_EQ(read.Header.Items.Reverse[1].Pattern, "ACGT");
    EXPECT_EQ(read.Header.Items.Enzymes[0].Pattern, "C^CGG");
    EXPECT_EQ(read.Header.Settings, shard.Header.Settings);
    ASSERT_EQ(read.Header.Files.size(), 1u);
    EXPECT_EQ(read.Header.Files[0].name, "part_Firmicutes.fasta");
    EXPECT_EQ(read.Header.Files[0].records, 6u);
    EXPECT_EQ(read.Header.Files[0].valid, 5u);
    EXPECT_EQ(read.Header.Files[0].invalid, 1u);
    EXPECT_EQ(read.Header.MissingTaxonomyIds, 1u);
    EXPECT_EQ(read.Statistics.Sequences, 5u);
    EXPECT_EQ(read.Statistics.PairMatches, shard.Statistics.PairMatches);
    EXPECT_EQ(read.Statistics.ReverseUncut, shard.Statistics.ReverseUncut);
    EXPECT_EQ(Counts(read.Statistics.AmpliconHistos[0]), Counts(shard.Statistics.AmpliconHistos[0]));
    EXPECT_EQ(Counts(read.Statistics.ReverseFragmentHistos[0]), Counts(shard.Statistics.ReverseFragmentHistos[0]));
    // The second pair's histogram was never filled, and it reads back empty rather than missing.
    EXPECT_TRUE(Counts(read.Statistics.AmpliconHistos[1]).empty());
    EXPECT_EQ(read.Taxa.Names, shard.Taxa.Names);
    EXPECT_EQ(read.Taxa.PairMatched, shard.Taxa.PairMatched);
    EXPECT_EQ(Triples(read.Taxa.Fragments[1][0]), Triples(shard.Taxa.Fragments[1][0]));
}

// The second file meets its taxa in another order than the first: the
// merged ids are those of one run over both, and the entries are ordered
// again by length, then by the new ids.
TEST(StatisticsFile, MergedTaxaAreNumberedInTheOrderFirstMet)
{
    StatisticsMerge merge(Header());
    merge.Add(RoundTrip(Shard({"Firmicutes", "Proteobacteria"}, 60, 5)), "a.json");
    // The first shard numbered Firmicutes 0 and Proteobacteria 1; in this shard Chlorobi is new
    // and becomes 2.
    merge.Add(RoundTrip(Shard({"Chlorobi", "Proteobacteria", "Firmicutes"}, 60, 4)), "b.json");
    // Sums across files: 5 + 4 sequences, and one missing taxonomy id from each header.
    EXPECT_EQ(merge.Statistics().Sequences, 9u);
    EXPECT_EQ(merge.Files().size(), 2u);
    EXPECT_EQ(merge.MissingTaxonomyIds(), 2u);
    EXPECT_EQ(Counts(merge.Statistics().ForwardFragmentHistos[0]), (std::vector<std::pair<unsigned, unsigned>>{{60, 9}}));
    const TaxonCounts& taxa = merge.Taxa();
    EXPECT_EQ(taxa.Names, (std::vector<std::string>{"Firmicutes", "Proteobacteria", "Chlorobi"}));
    // Per taxon: Firmicutes 1 + 2 = 3, Proteobacteria 4 + 1 = 5, Chlorobi 1.
    EXPECT_EQ(taxa.Sequences, (std::vector<std::uint32_t>{3, 5, 1}));
    EXPECT_EQ(taxa.PairMatched[0], (std::vector<std::uint32_t>{3, 5, 1}));
    EXPECT_EQ(taxa.PairMatched[1], (std::vector<std::uint32_t>{0, 0, 0}));
    // The second shard's ids 0, 1, 2 (Chlorobi, Proteobacteria, Firmicutes) map to 2, 1, 0. The
    // entries are then sorted again, so all three at length 60 run in order of the new ids.
    EXPECT_EQ(Triples(taxa.Fragments[0][0]), (std::vector<Triple>{{60, 0, 3}, {60, 1, 5}, {60, 2, 1}}));
}

TEST(StatisticsFile, NamesTheFirstDifferenceOfItemsAndSettings)
{
    StatisticsHeader other = Header();
    EXPECT_EQ(FirstDifference(Header(), other), "");
    // A setting and the enzyme now both differ, yet only the enzyme is named, because items are
    // compared before settings.
    other.Settings[1].second = "3";
    other.Items.Enzymes[0].Pattern = "CC^GG";
    EXPECT_EQ(FirstDifference(Header(), other),
              "other enzymes: enzyme 1 is MspI (CC^GG) there, MspI (C^CGG) in this run.");
    // With the enzymes restored, the setting difference is the first one left.
    other.Items.Enzymes = Header().Items.Enzymes;
    EXPECT_EQ(FirstDifference(Header(), other),
              "other counting settings: Taxonomy_Rank is 3 there, 2 in this run.");
    // Dropping Taxonomy_Rank from the other header makes it read as not recorded there.
    other.Settings.pop_back();
    EXPECT_EQ(FirstDifference(Header(), other),
              "other counting settings: Taxonomy_Rank is not recorded there, 2 in this run.");
}

}  // namespace
