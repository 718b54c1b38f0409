/*
 * Builds the distinct rows of one pair and end, and counts every enzyme set that begins with a
 * given enzyme. Process sizes the scratch arrays, groups the rows by the first enzyme's peak and
 * calls Descend, which refines one level per added enzyme and records each set's figures. At the
 * size one below MaxSize, CountLargest counts all the final additions together. Slot, taxon and
 * fixed stamps let the tables be reused without clearing them; each wraps around to a full clear.
 */
#include "app/enzyme_sets/SetCounter.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace {

// Unordered pairs among n sequences, n(n - 1) / 2: 4 sequences give 6.
std::uint64_t PairsAmong(std::uint64_t sequences) { return sequences < 2 ? 0 : sequences * (sequences - 1) / 2; }

}  // namespace

SetRows RowsOf(const PairBins& pair, std::size_t end)
{
    const std::vector<std::vector<std::uint16_t>>& bins = pair.Bins[end];
    SetRows rows;
    rows.Enzymes = bins.size();
    rows.Peaks = pair.Peaks[end];
    std::unordered_map<std::string, std::uint32_t> seen;
    std::string key;
    for (std::size_t s = 0; s < pair.Sequences(); ++s) {
        // The key is the taxon id's bytes followed by each enzyme's cell bytes, so two sequences
        // merge only when they share the taxon and the peak (or NotSeen) under every enzyme.
        key.assign(reinterpret_cast<const char*>(&pair.Taxa[s]), sizeof(std::uint32_t));
        for (const std::vector<std::uint16_t>& cells : bins)
            key.append(reinterpret_cast<const char*>(&cells[s]), sizeof(std::uint16_t));
        const auto [entry, added] = seen.try_emplace(key, static_cast<std::uint32_t>(rows.Taxa.size()));
        if (!added) {
            ++rows.Weights[entry->second];
            continue;
        }
        rows.Taxa.push_back(pair.Taxa[s]);
        rows.Weights.push_back(1);
        for (std::size_t e = 0; e < bins.size(); ++e)
            rows.Cells.push_back(bins[e][s] == NotSeen ? static_cast<std::uint16_t>(rows.Peaks[e]) : bins[e][s]);
    }
    return rows;
}

std::uint32_t SetCounter::NextSlotStamp()
{
    // When the counter wraps to 0, every slot is cleared and counting restarts at 1, so no stale
    // slot can match a current stamp; the other two stamps do the same.
    if (++slotStamp_ == 0) {
        std::fill(slots_.begin(), slots_.end(), Slot());
        slotStamp_ = 1;
    }
    return slotStamp_;
}

std::uint32_t SetCounter::NextFixedStamp()
{
    if (++fixedStamp_ == 0) {
        std::fill(fixedStamps_.begin(), fixedStamps_.end(), 0);
        fixedStamp_ = 1;
    }
    return fixedStamp_;
}

std::uint32_t SetCounter::NextTaxonStamp()
{
    if (++taxonStamp_ == 0) {
        std::fill(taxonStamps_.begin(), taxonStamps_.end(), 0);
        taxonStamp_ = 1;
    }
    return taxonStamp_;
}

void SetCounter::Prepare(const SetTask& task)
{
    const SetRows& rows = *task.Rows;
    levels_.resize(task.Index->MaxSize());
    for (Level& level : levels_) {
        level.Order.resize(rows.Rows());
        level.RowGroup.resize(rows.Rows());
        // A level has at most one group per row plus group 0, so Starts needs Rows() + 2 entries.
        // The arrays only grow, keeping the space of the largest pair met.
        level.Starts.resize(std::max(rows.Rows() + 2, level.Starts.size()));
        level.Sequences.resize(std::max(rows.Rows() + 1, level.Sequences.size()));
        level.Owner.resize(level.Sequences.size());
    }
    std::uint32_t mostPeaks = 0;
    tallyBase_.assign(rows.Enzymes + 1, 0);
    for (std::size_t e = 0; e < rows.Enzymes; ++e) {
        mostPeaks = std::max(mostPeaks, rows.Peaks[e]);
        // Each enzyme's tally table gets Peaks + 1 slots, the last for NotSeen: with peaks 3 and
        // 5, the bases are 0, 4 and 10.
        tallyBase_[e + 1] = tallyBase_[e] + rows.Peaks[e] + 1;
    }
    slots_.resize(std::max<std::size_t>(slots_.size(), mostPeaks + 1));
    tallies_.assign(tallyBase_[rows.Enzymes], Tally());
    largest_.assign(rows.Enzymes, SetFigures());
    // These are only grown; TallyGroup derives its per-enzyme stride from the size, which stays at
    // least TaxonCount.
    taxonStamps_.resize(std::max(taxonStamps_.size(), task.TaxonCount * rows.Enzymes));
    fixedStamps_.resize(std::max(fixedStamps_.size(), task.TaxonCount));
}

void SetCounter::Count(Level& level, std::uint32_t group, std::uint32_t taxon, std::uint32_t weight)
{
    // Owner holds the first taxon that adds sequences to the group and turns Shared once a
    // different taxon adds any; it means nothing while the group is empty.
    const std::uint32_t before = level.Sequences[group];
    level.Sequences[group] = before + weight;
    if (before == 0)
        level.Owner[group] = taxon;
    else if (level.Owner[group] != taxon)
        level.Owner[group] = Shared;
}

// Counting sort of the rows by RowGroup: the order the sets refining this
// one walk.
void SetCounter::OrderRows(Level& level)
{
    const std::size_t rows = level.RowGroup.size();
    std::fill(level.Starts.begin(), level.Starts.begin() + level.Groups + 1, 0);
    // Starts[g + 1] first counts group g's rows, and the prefix sums then make Starts[g] the first
    // position of group g. RowGroup {1, 0, 1} gives counts [0, 1, 2], sums [0, 1, 3], placing
    // leaves [1, 3, 3], and the shift restores [0, 1, 3].
    for (std::size_t row = 0; row < rows; ++row) ++level.Starts[level.RowGroup[row] + 1];
    for (std::uint32_t group = 0; group < level.Groups; ++group) level.Starts[group + 1] += level.Starts[group];
    for (std::size_t row = 0; row < rows; ++row)
        level.Order[level.Starts[level.RowGroup[row]]++] = static_cast<std::uint32_t>(row);
    // The placing moved every start to the next group's: shift them back.
    for (std::uint32_t group = level.Groups; group > 0; --group) level.Starts[group] = level.Starts[group - 1];
    level.Starts[0] = 0;
}

// A single enzyme's groups are its peaks, shifted by one for group 0.
void SetCounter::StartWith(const SetRows& rows, std::uint32_t enzyme)
{
    Level& level = levels_[0];
    // Rows hold NotSeen as Peaks[enzyme], which maps to group 0, and peak p goes to group p + 1;
    // group 0 may be empty.
    const std::uint32_t notSeen = rows.Peaks[enzyme];
    level.Groups = notSeen + 1;
    std::fill(level.Sequences.begin(), level.Sequences.begin() + level.Groups, 0);
    for (std::size_t row = 0; row < rows.Rows(); ++row) {
        const std::uint32_t peak = rows.Cell(row, enzyme);
        const std::uint32_t group = peak == notSeen ? 0u : peak + 1;
        level.RowGroup[row] = group;
        Count(level, group, rows.Taxa[row], rows.Weights[row]);
    }
    OrderRows(level);
}

void SetCounter::Refine(const SetRows& rows, const Level& parent, std::uint32_t enzyme, Level& child)
{
    const std::uint32_t notSeen = rows.Peaks[enzyme];
    child.Groups = 1;
    child.Sequences[0] = 0;
    for (std::uint32_t above = 0; above < parent.Groups; ++above) {
        // A fresh stamp per parent group makes slots filled for an earlier group read as unused,
        // so child groups never span two parent groups.
        const std::uint32_t stamp = NextSlotStamp();
        for (std::uint32_t at = parent.Starts[above]; at < parent.Starts[above + 1]; ++at) {
            const std::uint32_t row = parent.Order[at];
            const std::uint32_t peak = rows.Cell(row, enzyme);
            std::uint32_t group = 0;
            // Only rows of parent group 0 that stay NotSeen remain in child group 0. A NotSeen row
            // in any other parent group uses slot Peaks[enzyme] and gets a group of its own.
            if (above != 0 || peak != notSeen) {
                Slot& slot = slots_[peak];
                if (slot.Stamp != stamp) {
                    slot = {stamp, child.Groups};
                    child.Sequences[child.Groups++] = 0;
                }
                group = slot.Group;
            }
            child.RowGroup[row] = group;
            Count(child, group, rows.Taxa[row], rows.Weights[row]);
        }
    }
    OrderRows(child);
}

// Tallies the rows of one group of the parent under every enzyme from
// `first` on, then, in a second pass over the same rows, adds each group
// it made to its set's figures the first time the pass meets it. Neither
// pass carries an index from one addition to the next.
void SetCounter::TallyGroup(const SetRows& rows, const Level& parent, std::uint32_t group, std::uint32_t first)
{
    const std::size_t enzymes = rows.Enzymes;
    const std::uint32_t begin = parent.Starts[group];
    const std::uint32_t end = parent.Starts[group + 1];
    const std::size_t* base = tallyBase_.data();
    Tally* tallies = tallies_.data();
    for (std::uint32_t at = begin; at < end; ++at) {
        const std::uint32_t row = parent.Order[at];
        const std::uint32_t taxon = rows.Taxa[row];
        const std::uint32_t weight = rows.Weights[row];
        const std::uint16_t* cells = rows.Cells.data() + row * enzymes;
        for (std::size_t e = first; e < enzymes; ++e) {
            Tally& tally = tallies[base[e] + cells[e]];
            // Same owner rule as Count: the first taxon, then Shared once another adds.
            tally.Owner = tally.Sequences == 0 || tally.Owner == taxon ? taxon : Shared;
            tally.Sequences += weight;
        }
    }
    // The stride is at least TaxonCount, since Prepare never shrinks taxonStamps_.
    const std::size_t stride = taxonStamps_.size() / enzymes;
    for (std::uint32_t at = begin; at < end; ++at) {
        const std::uint16_t* cells = rows.Cells.data() + parent.Order[at] * enzymes;
        for (std::size_t e = first; e < enzymes; ++e) {
            Tally& tally = tallies[base[e] + cells[e]];
            // Sequences is zeroed at the first visit, so later rows of the same tally skip it;
            // this also leaves the tables at zero for the next group.
            if (tally.Sequences == 0) continue;
            SetFigures& figures = largest_[e];
            figures.PairsTogether += PairsAmong(tally.Sequences);
            tally.Sequences = 0;
            // An all-NotSeen profile adds its pairs but is not a profile and resolves no taxon.
            if (group == 0 && cells[e] == rows.Peaks[e]) continue;
            ++figures.Profiles;
            // A taxon already resolved by a single-row group is counted once, through the fixed
            // figures; the per-enzyme stamp keeps other taxa from counting twice for one enzyme.
            if (tally.Owner == Shared || fixedStamps_[tally.Owner] == fixedStamp_) continue;
            std::uint32_t& stamp = taxonStamps_[e * stride + tally.Owner];
            if (stamp == taxonStamp_) continue;
            stamp = taxonStamp_;
            ++figures.ResolvedTaxa;
        }
    }
}

// A group of the parent other than the all-"not seen" one that holds a
// single row stays one group, of the same sequences and taxon, whatever
// enzyme is added: its share of the figures is counted once here instead
// of once per added enzyme, and its taxon is marked resolved for all of
// them. On the shared 16S file most rows of a pair of enzymes are alone
// in their group, so this is most of the largest sets' work.
SetFigures SetCounter::CountSingleRowGroups(const SetRows& rows, const Level& parent)
{
    SetFigures fixed;
    NextFixedStamp();
    for (std::uint32_t group = 1; group < parent.Groups; ++group) {
        if (parent.Starts[group + 1] != parent.Starts[group] + 1) continue;
        const std::uint32_t row = parent.Order[parent.Starts[group]];
        ++fixed.Profiles;
        // A single row may weigh more than 1: weight 3 still adds 3 pairs.
        fixed.PairsTogether += PairsAmong(rows.Weights[row]);
        std::uint32_t& stamp = fixedStamps_[rows.Taxa[row]];
        if (stamp == fixedStamp_) continue;
        stamp = fixedStamp_;
        ++fixed.ResolvedTaxa;
    }
    return fixed;
}

// The sets of the parent's set and one enzyme more, every such enzyme at
// once.
void SetCounter::CountLargest(SetTask& task, const Level& parent, EnzymeSet& set)
{
    // Enzymes are added in increasing order, so each set is generated exactly once, with its
    // members ascending.
    const std::uint32_t first = set.Members[set.Size - 1] + 1;
    const std::size_t enzymes = task.Rows->Enzymes;
    const SetFigures fixed = CountSingleRowGroups(*task.Rows, parent);
    std::fill(largest_.begin(), largest_.end(), fixed);
    NextTaxonStamp();
    for (std::uint32_t group = 0; group < parent.Groups; ++group) {
        const std::uint32_t size = parent.Starts[group + 1] - parent.Starts[group];
        // Single-row groups other than group 0 were counted in the fixed figures and empty groups
        // add nothing. A single row in group 0 is tallied, since whether it stays NotSeen or
        // becomes a profile depends on the enzyme added.
        if (size > 1 || (size == 1 && group == 0)) TallyGroup(*task.Rows, parent, group, first);
    }
    // Size is raised only to number each finished set, then restored, because the caller's loop
    // shares `set`.
    ++set.Size;
    for (std::uint32_t e = first; e < enzymes; ++e) {
        set.Members[set.Size - 1] = e;
        task.Figures.emplace_back(task.Index->Number(set), largest_[e]);
    }
    --set.Size;
}

SetFigures SetCounter::FiguresOf(const Level& level)
{
    SetFigures figures;
    // Group 0 is never a profile, so profiles are the groups minus one, even when group 0 is
    // empty.
    figures.Profiles = level.Groups - 1;
    const std::uint32_t stamp = NextTaxonStamp();
    for (std::uint32_t group = 0; group < level.Groups; ++group) {
        figures.PairsTogether += PairsAmong(level.Sequences[group]);
        const std::uint32_t owner = level.Owner[group];
        // A taxon is resolved when it alone fills some non-empty group other than group 0; the
        // stamp keeps it from counting twice.
        if (group == 0 || level.Sequences[group] == 0 || owner == Shared || taxonStamps_[owner] == stamp) continue;
        taxonStamps_[owner] = stamp;
        ++figures.ResolvedTaxa;
    }
    return figures;
}

// `set` has its figures and its groups in levels_[set.Size - 1].
void SetCounter::Descend(SetTask& task, EnzymeSet& set)
{
    const Level& parent = levels_[set.Size - 1];
    // When one more enzyme reaches MaxSize, those sets are counted together and not recursed into.
    if (set.Size + 1 == task.Index->MaxSize()) {
        CountLargest(task, parent, set);
        return;
    }
    Level& child = levels_[set.Size];
    ++set.Size;
    // The child level is overwritten for each added enzyme, after the deeper sets built from the
    // previous contents have been counted.
    for (std::uint32_t e = set.Members[set.Size - 2] + 1; e < task.Rows->Enzymes; ++e) {
        set.Members[set.Size - 1] = e;
        Refine(*task.Rows, parent, e, child);
        task.Figures.emplace_back(task.Index->Number(set), FiguresOf(child));
        Descend(task, set);
    }
    --set.Size;
}

void SetCounter::Process(SetTask& task)
{
    task.Figures.clear();
    // A MaxSize of 0 leaves Figures empty.
    if (task.Index->MaxSize() == 0) return;
    Prepare(task);
    EnzymeSet set;
    set.Size = 1;
    set.Members[0] = task.First;
    StartWith(*task.Rows, task.First);
    task.Figures.emplace_back(task.Index->Number(set), FiguresOf(levels_[0]));
    // A MaxSize of 1 stops at the single-enzyme set.
    if (task.Index->MaxSize() > 1) Descend(task, set);
}
