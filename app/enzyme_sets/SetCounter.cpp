#include "app/enzyme_sets/SetCounter.h"

#include <algorithm>

namespace {

std::uint64_t PairsAmong(std::uint64_t sequences) { return sequences < 2 ? 0 : sequences * (sequences - 1) / 2; }

// Fibonacci hashing spreads the keys' low and high halves over the slots.
std::uint64_t Spread(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ULL; }

}  // namespace

std::uint32_t SetCounter::NextStamp(std::vector<std::uint32_t>& stamps, std::uint32_t& stamp)
{
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
    return stamp;
}

void SetCounter::Prepare(const SetTask& task)
{
    const std::size_t sequences = task.Pair->Sequences();
    levels_.resize(task.Index->MaxSize());
    for (Level& level : levels_) {
        level.Group.resize(sequences);
        level.Sequences.resize(std::max<std::size_t>(sequences + 1, level.Sequences.size()));
        level.Owner.resize(level.Sequences.size());
    }
    std::size_t slots = 16;
    while (slots < 2 * (sequences + 1)) slots *= 2;
    if (slots > keys_.size()) {
        keys_.assign(slots, 0);
        ids_.assign(slots, 0);
        slotStamps_.assign(slots, 0);
        slotStamp_ = 0;
        mask_ = slots - 1;
    }
    if (taxonStamps_.size() < task.TaxonCount) taxonStamps_.resize(task.TaxonCount, 0);
}

// Adds each sequence to the group `groupOf` gives it.
template <typename GroupOf>
void SetCounter::Assign(const std::vector<std::uint32_t>& taxa, Level& level, GroupOf groupOf)
{
    for (std::size_t s = 0; s < taxa.size(); ++s) {
        const std::uint32_t group = groupOf(s);
        level.Group[s] = group;
        const std::uint32_t taxon = taxa[s];
        if (level.Sequences[group]++ == 0)
            level.Owner[group] = taxon;
        else if (level.Owner[group] != taxon)
            level.Owner[group] = Shared;
    }
}

// A single enzyme's groups are its peaks, shifted by one for group 0.
void SetCounter::StartWith(const SetTask& task, const std::vector<std::uint16_t>& bins, std::uint32_t peaks)
{
    Level& level = levels_[0];
    level.Groups = peaks + 1;
    std::fill(level.Sequences.begin(), level.Sequences.begin() + level.Groups, 0);
    Assign(task.Pair->Taxa, level, [&bins](std::size_t s) {
        return bins[s] == NotSeen ? 0u : static_cast<std::uint32_t>(bins[s]) + 1;
    });
}

void SetCounter::Refine(const SetTask& task, const Level& parent, const std::vector<std::uint16_t>& bins,
                        Level& child)
{
    const std::uint32_t stamp = NextStamp(slotStamps_, slotStamp_);
    child.Groups = 1;
    child.Sequences[0] = 0;
    const auto groupOf = [&](std::size_t s) -> std::uint32_t {
        const std::uint32_t above = parent.Group[s];
        const std::uint16_t peak = bins[s];
        if (above == 0 && peak == NotSeen) return 0;
        const std::uint64_t key = static_cast<std::uint64_t>(above) << 16 | peak;
        for (std::uint64_t slot = Spread(key) >> 32 & mask_;; slot = (slot + 1) & mask_) {
            if (slotStamps_[slot] != stamp) {
                slotStamps_[slot] = stamp;
                keys_[slot] = key;
                ids_[slot] = child.Groups;
                child.Sequences[child.Groups] = 0;
                return child.Groups++;
            }
            if (keys_[slot] == key) return ids_[slot];
        }
    };
    Assign(task.Pair->Taxa, child, groupOf);
}

SetFigures SetCounter::FiguresOf(const Level& level)
{
    SetFigures figures;
    figures.Profiles = level.Groups - 1;
    const std::uint32_t stamp = NextStamp(taxonStamps_, taxonStamp_);
    for (std::uint32_t group = 0; group < level.Groups; ++group) {
        figures.PairsTogether += PairsAmong(level.Sequences[group]);
        const std::uint32_t owner = level.Owner[group];
        if (group == 0 || level.Sequences[group] == 0 || owner == Shared || taxonStamps_[owner] == stamp) continue;
        taxonStamps_[owner] = stamp;
        ++figures.ResolvedTaxa;
    }
    return figures;
}

void SetCounter::Descend(SetTask& task, EnzymeSet& set)
{
    const Level& parent = levels_[set.Size - 1];
    Level& child = levels_[set.Size];
    const std::size_t enzymes = task.Index->Enzymes();
    ++set.Size;
    for (std::uint32_t e = set.Members[set.Size - 2] + 1; e < enzymes; ++e) {
        set.Members[set.Size - 1] = e;
        Refine(task, parent, task.Pair->Bins[task.End][e], child);
        task.Figures.emplace_back(task.Index->Number(set), FiguresOf(child));
        if (set.Size < task.Index->MaxSize()) Descend(task, set);
    }
    --set.Size;
}

void SetCounter::Process(SetTask& task)
{
    task.Figures.clear();
    if (task.Index->MaxSize() == 0) return;
    Prepare(task);
    EnzymeSet set;
    set.Size = 1;
    set.Members[0] = task.First;
    StartWith(task, task.Pair->Bins[task.End][task.First], task.Pair->Peaks[task.End][task.First]);
    task.Figures.emplace_back(task.Index->Number(set), FiguresOf(levels_[0]));
    if (task.Index->MaxSize() > 1) Descend(task, set);
}
