#pragma once
// The figures of every set of enzymes that starts with one given enzyme,
// for one primer pair and end. The sets are walked depth first (each set
// refines the profiles of the set one enzyme smaller), so a set costs one
// pass over the pair's sequences: each sequence's profile group under the
// smaller set and its peak under the added enzyme name its group under the
// larger one, found in a table keyed by both and numbered densely as met.
// Group 0 is always the all-"not seen" profile.
//
// A counter holds scratch memory for the largest pair it has met (about
// 40 bytes per sequence) and is used by one thread at a time.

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

// The sets of one pair and end that start with enzyme First.
struct SetTask {
    const PairBins* Pair = nullptr;
    std::size_t End = 0;  // 0 forward, 1 reverse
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
    // One set's profile groups: per sequence its group, per group its
    // sequences and the taxon that alone has them (Shared when several).
    struct Level {
        std::vector<std::uint32_t> Group;
        std::vector<std::uint32_t> Sequences;
        std::vector<std::uint32_t> Owner;
        std::uint32_t Groups = 0;
    };
    static constexpr std::uint32_t Shared = 0xFFFFFFFF;

    void Prepare(const SetTask& task);
    void StartWith(const SetTask& task, const std::vector<std::uint16_t>& bins, std::uint32_t peaks);
    void Refine(const SetTask& task, const Level& parent, const std::vector<std::uint16_t>& bins, Level& child);
    template <typename GroupOf>
    void Assign(const std::vector<std::uint32_t>& taxa, Level& level, GroupOf groupOf);
    void Descend(SetTask& task, EnzymeSet& set);
    SetFigures FiguresOf(const Level& level);
    std::uint32_t NextStamp(std::vector<std::uint32_t>& stamps, std::uint32_t& stamp);

    std::vector<Level> levels_;
    // Open addressing: (parent group << 16 | peak) -> child group, slots
    // valid when their stamp is the current one.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> ids_;
    std::vector<std::uint32_t> slotStamps_;
    std::uint32_t slotStamp_ = 0;
    std::uint64_t mask_ = 0;
    std::vector<std::uint32_t> taxonStamps_;
    std::uint32_t taxonStamp_ = 0;
};
