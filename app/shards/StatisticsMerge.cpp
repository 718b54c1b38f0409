/*
 * Adds up statistics files into one run's totals, after checking that each was made with the run's
 * primers, enzymes and counting settings. The constructor sizes the counters from the run's own
 * item counts and empties the header's input figures. Add checks the header first, then appends
 * the shard's input files, sums its counters and adds its taxa. Taxa are matched by name: each
 * shard's taxon ids are mapped to merged ids given in the order names are first met. A shard
 * without taxa marks the merged header as carrying none.
 */
#include "app/shards/StatisticsMerge.h"

#include "app/taxonomy/TaxonCountsSum.h"
#include "util/RunError.h"

#include <algorithm>
#include <utility>

namespace {

std::string Shown(const PatternEntry& item) { return item.Name + " (" + item.Pattern + ")"; }

std::string ItemDifference(const char* kind, const std::vector<PatternEntry>& run,
                           const std::vector<PatternEntry>& shard)
{
    const std::string kinds = std::string(kind) + "s";
    // Items are compared by position over the common length, so a count difference is only
    // reported when all shared positions agree. Example: run enzymes [A, B], shard [A, C] gives
    // "enzyme 2 is C there, B in this run."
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
    // Each of the run's settings is looked up by name, so the shard's order does not matter.
    // Settings that only the shard records are not compared.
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

}  // namespace

std::string FirstDifference(const StatisticsHeader& run, const StatisticsHeader& shard)
{
    // All four texts are built, then the first non-empty one is returned, in this fixed order.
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
    // The sums start from zero. CarriesTaxa stays true until a shard without taxa is added.
    run_.Files.clear();
    run_.MissingTaxonomyIds = 0;
    run_.CarriesTaxa = true;
    // These use the same indices as RunStatistics. For example, 2 forward, 3 reverse and 2 enzymes
    // give 6 pair slots and 12 pair-enzyme slots per end.
    taxa_.PairMatched.resize(statistics_.nF * statistics_.nR);
    for (auto& end : taxa_.Fragments) end.resize(statistics_.nF * statistics_.nR * statistics_.nE);
}

void StatisticsMerge::Add(const ShardStatistics& shard, const std::string& fileName)
{
    const std::string difference = FirstDifference(run_, shard.Header);
    if (!difference.empty()) throw RunError("ERROR: Statistics file \"" + fileName + "\" was made with " + difference);
    // The check comes first, so a refused shard adds nothing.
    run_.Files.insert(run_.Files.end(), shard.Header.Files.begin(), shard.Header.Files.end());
    run_.MissingTaxonomyIds += shard.Header.MissingTaxonomyIds;
    statistics_.Add(shard.Statistics);
    if (shard.Header.CarriesTaxa) {
        AddTaxa(shard.Taxa);
    } else if (withoutTaxa_.empty()) {
        withoutTaxa_ = fileName;
        run_.CarriesTaxa = false;
    }
}

std::uint32_t StatisticsMerge::TaxonId(const std::string& name)
{
    // A new name gets the next id, the current name count. For example, with names [X, Y], a new Z
    // gets 2.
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
    // ids[i] is the merged id of the shard's taxon i.
    for (const std::string& name : shard.Names) ids.push_back(TaxonId(name));
    AddTaxonCounts(taxa_, shard, ids);
}
