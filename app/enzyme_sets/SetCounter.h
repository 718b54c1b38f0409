#pragma once
// The figures of every set of enzymes that starts with one given enzyme,
// for one primer pair and end. The sets are walked depth first, each set
// refining the profile groups of the set one enzyme smaller: within one
// group of the smaller set, the rows' peaks under the added enzyme alone
// tell their groups apart, so a table indexed by the peak (a perfect hash,
// reset by a stamp per group) numbers the new groups as they are met. The
// rows of the smaller set are kept ordered by group, so a set costs one
// pass over the distinct rows of the pair. Group 0 is always the
// all-"not seen" profile.
//
// The largest sets, nearly all of them, are counted together: each row of
// a group of the smaller set is tallied under every added enzyme at once
// (one table per enzyme), so consecutive additions land in different
// tables instead of queueing on one. W1-sets3 of scripts/bench.sh, CPU of
// the whole run on one thread: 5.1 s hashing each set's profiles, 3.5 s
// refining within the smaller set's groups one set at a time, 3.3 s with
// the largest sets together; 0.35 s without the table.
//
// A counter holds scratch memory for the largest pair it has met (about
// 20 bytes per row and level, the tables 8 bytes per peak and enzyme) and
// is used by one thread at a time.

#include "app/enzyme_sets/EnzymeSetIndex.h"
#include "app/enzyme_sets/SequenceBins.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct SetFigures {
    std::uint32_t Profiles = 0;      // distinct profiles but the all-"not seen" one
    std::uint32_t ResolvedTaxa = 0;  // taxa owning a profile no other taxon has
    // Unordered pairs of sequences with one profile (the all-"not seen"
    // sequences one more group).
    std::uint64_t PairsTogether = 0;
};

// The sequences of one pair and end as the sets see them: sequences of one
// taxon with the same peak under every enzyme are one row, weighed by
// their number (no set can tell them apart), so the sets walk the distinct
// rows only (a third fewer on the shared 16S file).
struct SetRows {
    std::size_t Enzymes = 0;
    // Row-major: Cells[row * Enzymes + enzyme] is the row's peak under the
    // enzyme, Peaks[enzyme] when not seen.
    std::vector<std::uint16_t> Cells;
    std::vector<std::uint32_t> Peaks;    // enzyme -> peaks
    std::vector<std::uint32_t> Taxa;     // row -> taxon id
    std::vector<std::uint32_t> Weights;  // row -> sequences

    std::size_t Rows() const { return Taxa.size(); }
    std::uint32_t Cell(std::size_t row, std::size_t enzyme) const { return Cells[row * Enzymes + enzyme]; }
};

// The rows of one pair and end (`end` 0 forward, 1 reverse).
SetRows RowsOf(const PairBins& pair, std::size_t end);

// The sets of one pair and end that start with enzyme First.
struct SetTask {
    const SetRows* Rows = nullptr;
    std::uint32_t First = 0;
    std::size_t TaxonCount = 0;  // taxon ids are below it
    const EnzymeSetIndex* Index = nullptr;
    // Filled by SetCounter::Process: set number, figures.
    std::vector<std::pair<std::size_t, SetFigures>> Figures;
};

class SetCounter {
public:
    void Process(SetTask& task);

private:
    // One set's profile groups: the rows ordered by group (group g holds
    // Order[Starts[g], Starts[g + 1])), per group its sequences and the
    // taxon that alone has them (Shared when several).
    struct Level {
        std::vector<std::uint32_t> Order;
        std::vector<std::uint32_t> Starts;
        std::vector<std::uint32_t> RowGroup;  // row -> group, while the order is made
        std::vector<std::uint32_t> Sequences;
        std::vector<std::uint32_t> Owner;
        std::uint32_t Groups = 0;
    };
    // A slot of the refining table by peak: its group while its stamp is
    // current.
    struct Slot {
        std::uint32_t Stamp = 0;
        std::uint32_t Group = 0;
    };
    // A slot of the largest sets' tables: a group's sequences and owner
    // (meaningless while it has none), the sequences back to 0 once the
    // group is counted.
    struct Tally {
        std::uint32_t Sequences = 0;
        std::uint32_t Owner = 0;
    };
    static constexpr std::uint32_t Shared = 0xFFFFFFFF;

    void Prepare(const SetTask& task);
    void StartWith(const SetRows& rows, std::uint32_t enzyme);
    void Refine(const SetRows& rows, const Level& parent, std::uint32_t enzyme, Level& child);
    void Count(Level& level, std::uint32_t group, std::uint32_t taxon, std::uint32_t weight);
    void OrderRows(Level& level);
    void CountLargest(SetTask& task, const Level& parent, EnzymeSet& set);
    void TallyGroup(const SetRows& rows, const Level& parent, std::uint32_t group, std::uint32_t first);
    SetFigures CountSingleRowGroups(const SetRows& rows, const Level& parent);
    void Descend(SetTask& task, EnzymeSet& set);
    SetFigures FiguresOf(const Level& level);
    std::uint32_t NextSlotStamp();
    std::uint32_t NextTaxonStamp();
    std::uint32_t NextFixedStamp();

    std::vector<Level> levels_;
    std::vector<Slot> slots_;  // by peak, the last for "not seen"
    std::uint32_t slotStamp_ = 0;
    // The largest sets: per added enzyme its table (from tallyBase_[e]) and
    // its set's figures.
    std::vector<Tally> tallies_;
    std::vector<std::size_t> tallyBase_;
    std::vector<SetFigures> largest_;
    std::vector<std::uint32_t> taxonStamps_;  // per added enzyme and taxon for the largest sets
    std::uint32_t taxonStamp_ = 0;
    // Per taxon: resolved already by a group of one row of the parent,
    // whatever enzyme is added.
    std::vector<std::uint32_t> fixedStamps_;
    std::uint32_t fixedStamp_ = 0;
};
