#pragma once
// Statistics files added up, in the order given. Shards that split one
// collection by records, merged in the order of their records, add up to
// the statistics of one run over the whole collection: counters and
// histograms are sums, and taxa are named in the order first met, as one
// run names them.

#include "app/shards/StatisticsFile.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class StatisticsMerge {
public:
    // `run`: the merging run's own items and counting settings, which every
    // file must have been made with.
    explicit StatisticsMerge(StatisticsHeader run);

    // Throws a RunError naming `fileName` and the first item or setting
    // that differs from the run's.
    void Add(const ShardStatistics& shard, const std::string& fileName);

    // Every DNA file of every shard, in merge order.
    const std::vector<InputFileRecords>& Files() const { return run_.Files; }
    std::uint64_t MissingTaxonomyIds() const { return run_.MissingTaxonomyIds; }
    // The first file that carries no taxa; empty when every one does. The
    // merged taxa then count only some shards' sequences, and the header
    // says the merge carries none.
    const std::string& FirstFileWithoutTaxa() const { return withoutTaxa_; }
    const StatisticsHeader& Header() const { return run_; }
    const RunStatistics& Statistics() const { return statistics_; }
    // Taxon T-RF counts are ordered by length, then taxon id, as one run
    // orders them.
    const TaxonCounts& Taxa() const { return taxa_; }
    RunStatistics TakeStatistics() { return std::move(statistics_); }
    TaxonCounts TakeTaxa() { return std::move(taxa_); }

private:
    void AddTaxa(const TaxonCounts& shard);
    std::uint32_t TaxonId(const std::string& name);

    StatisticsHeader run_;
    RunStatistics statistics_;
    TaxonCounts taxa_;
    std::unordered_map<std::string, std::uint32_t> taxonIds_;
    std::string withoutTaxa_;
};

// The text after `ERROR: Statistics file "<name>" was made with ...` when
// `shard` differs from `run`, for the first difference in the order
// forward primers, reverse primers, enzymes, counting settings; empty when
// they agree.
std::string FirstDifference(const StatisticsHeader& run, const StatisticsHeader& shard);
