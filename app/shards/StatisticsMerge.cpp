#include "app/shards/StatisticsMerge.h"

#include "util/RunError.h"

#include <algorithm>
#include <utility>

namespace {

std::string Shown(const PatternEntry& item) { return item.Name + " (" + item.Pattern + ")"; }

std::string ItemDifference(const char* kind, const std::vector<PatternEntry>& run,
                           const std::vector<PatternEntry>& shard)
{
    const std::string kinds = std::string(kind) + "s";
    for (std::size_t i = 0; i < std::min(run.size(), shard.size()); ++i)
        if (!(run[i] == shard[i]))
            return "other " + kinds + ": " + kind + " " + std::to_string(i + 1) + " is " + Shown(shard[i]) +
                   " there, " + Shown(run[i]) + " in this run.";
    if (run.size() != shard.size())
        return "other " + kinds + ": " + std::to_string(shard.size()) + " " + kinds + " there, " +
               std::to_string(run.size()) + " in this run.";
    return {};
}

std::string SettingDifference(const CountingSettings& run, const CountingSettings& shard)
{
    for (const auto& [name, value] : run) {
        const auto theirs = std::find_if(shard.begin(), shard.end(),
                                         [&name = name](const auto& setting) { return setting.first == name; });
        if (theirs == shard.end())
            return "other counting settings: " + name + " is not recorded there, " + value + " in this run.";
        if (theirs->second != value)
            return "other counting settings: " + name + " is " + theirs->second + " there, " + value +
                   " in this run.";
    }
    return {};
}

// Entries of one pair-enzyme and end, already renumbered, into the
// length-then-taxon order of one run; equal keys are added.
void Normalise(std::vector<TaxonLengthCount>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const TaxonLengthCount& a, const TaxonLengthCount& b) {
        return std::make_pair(a.Length, a.Taxon) < std::make_pair(b.Length, b.Taxon);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && entries[kept - 1].Length == entries[i].Length && entries[kept - 1].Taxon == entries[i].Taxon)
            entries[kept - 1].Sequences += entries[i].Sequences;
        else
            entries[kept++] = entries[i];
    }
    entries.resize(kept);
}

template <typename Count>
void AddEach(std::vector<Count>& sums, const std::vector<Count>& counts)
{
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += counts[i];
}

}  // namespace

std::string FirstDifference(const StatisticsHeader& run, const StatisticsHeader& shard)
{
    for (std::string difference : {ItemDifference("forward primer", run.Items.Forward, shard.Items.Forward),
                                   ItemDifference("reverse primer", run.Items.Reverse, shard.Items.Reverse),
                                   ItemDifference("enzyme", run.Items.Enzymes, shard.Items.Enzymes),
                                   SettingDifference(run.Settings, shard.Settings)})
        if (!difference.empty()) return difference;
    return {};
}

StatisticsMerge::StatisticsMerge(StatisticsHeader run)
    : run_(std::move(run)),
      statistics_(run_.Items.Forward.size(), run_.Items.Reverse.size(), run_.Items.Enzymes.size())
{
    run_.Files.clear();
    run_.MissingTaxonomyIds = 0;
    taxa_.PairMatched.resize(statistics_.nF * statistics_.nR);
    for (auto& end : taxa_.Fragments) end.resize(statistics_.nF * statistics_.nR * statistics_.nE);
}

void StatisticsMerge::Add(const ShardStatistics& shard, const std::string& fileName)
{
    const std::string difference = FirstDifference(run_, shard.Header);
    if (!difference.empty()) throw RunError("ERROR: Statistics file \"" + fileName + "\" was made with " + difference);
    run_.Files.insert(run_.Files.end(), shard.Header.Files.begin(), shard.Header.Files.end());
    run_.MissingTaxonomyIds += shard.Header.MissingTaxonomyIds;
    AddCounts(shard.Statistics);
    AddTaxa(shard.Taxa);
}

void StatisticsMerge::AddCounts(const RunStatistics& shard)
{
    statistics_.Sequences += shard.Sequences;
    AddEach(statistics_.PairMatches, shard.PairMatches);
    AddEach(statistics_.PairEnzymeMatches, shard.PairEnzymeMatches);
    AddEach(statistics_.ForwardUncut, shard.ForwardUncut);
    AddEach(statistics_.ReverseUncut, shard.ReverseUncut);
    for (std::size_t p = 0; p < shard.AmpliconHistos.size(); ++p)
        statistics_.AmpliconHistos[p].AddFrom(shard.AmpliconHistos[p]);
    for (std::size_t q = 0; q < shard.ForwardFragmentHistos.size(); ++q) {
        statistics_.ForwardFragmentHistos[q].AddFrom(shard.ForwardFragmentHistos[q]);
        statistics_.ReverseFragmentHistos[q].AddFrom(shard.ReverseFragmentHistos[q]);
    }
}

std::uint32_t StatisticsMerge::TaxonId(const std::string& name)
{
    const auto [entry, added] = taxonIds_.try_emplace(name, static_cast<std::uint32_t>(taxa_.Names.size()));
    if (added) {
        taxa_.Names.push_back(name);
        taxa_.Sequences.push_back(0);
    }
    return entry->second;
}

void StatisticsMerge::AddTaxa(const TaxonCounts& shard)
{
    std::vector<std::uint32_t> ids;
    ids.reserve(shard.Names.size());
    for (std::size_t t = 0; t < shard.Names.size(); ++t) {
        ids.push_back(TaxonId(shard.Names[t]));
        taxa_.Sequences[ids.back()] += shard.Sequences[t];
    }
    for (std::size_t p = 0; p < taxa_.PairMatched.size(); ++p) {
        std::vector<std::uint32_t>& matched = taxa_.PairMatched[p];
        matched.resize(taxa_.Names.size(), 0);
        for (std::size_t t = 0; t < shard.PairMatched[p].size(); ++t) matched[ids[t]] += shard.PairMatched[p][t];
    }
    for (std::size_t end = 0; end < 2; ++end) {
        for (std::size_t q = 0; q < taxa_.Fragments[end].size(); ++q) {
            std::vector<TaxonLengthCount>& entries = taxa_.Fragments[end][q];
            const std::vector<TaxonLengthCount>& added = shard.Fragments[end][q];
            if (added.empty()) continue;
            for (TaxonLengthCount entry : added) {
                entry.Taxon = ids[entry.Taxon];
                entries.push_back(entry);
            }
            Normalise(entries);
        }
    }
}
