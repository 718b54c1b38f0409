#pragma once
// What one evaluating thread counts of the sequences it evaluates: the run
// statistics and, when the run tallies taxa, each sequence's lineage and
// taxon. Every thread has its own tally and nothing of it is shared, so
// counting takes no lock; the tallies are added up once, after the loop,
// in a fixed order (TallySum), and give the counts of one pass in input
// order whatever the thread count.

#include "app/sequence/RunStatistics.h"
#include "app/sequence/SequenceResult.h"
#include "app/taxonomy/RecordLineage.h"
#include "app/taxonomy/TaxonCounts.h"
#include "app/taxonomy/TaxonTally.h"
#include "app/taxonomy/TaxonomyFile.h"
#include "nucleotide/NucDNA.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct TallySettings {
    std::size_t ForwardCount = 0;
    std::size_t ReverseCount = 0;
    std::size_t EnzymeCount = 0;
    // Read each title's lineage and count taxa; Taxonomy and Rank say how.
    bool CountTaxa = false;
    const TaxonomyTable* Taxonomy = nullptr;  // null: lineages from the titles; else outlives the tallies
    std::size_t Rank = 1;                     // from 1
};

class SequenceTally {
public:
    explicit SequenceTally(const TallySettings& settings);

    // `record` is the record `result` was evaluated from; `ordinal` its
    // place among the run's evaluated records, from 0, ascending from one
    // call to the next when the tally counts taxa.
    void Count(const NucDNA& record, const SequenceResult& result, std::uint64_t ordinal);

    RunStatistics& Statistics() { return statistics_; }
    const RunStatistics& Statistics() const { return statistics_; }
    // Null unless the tally counts taxa.
    RecordLineage* Lineage() { return lineage_ ? &*lineage_ : nullptr; }
    TaxonTally* Taxa() { return taxa_ ? &*taxa_ : nullptr; }

private:
    void CountStatistics(const SequenceResult& result);

    RunStatistics statistics_;
    std::optional<RecordLineage> lineage_;
    std::optional<TaxonTally> taxa_;
};

// The tallies of a run added up.
struct TallySum {
    RunStatistics Statistics;
    TaxonCounts Taxa;                    // empty unless the tallies count taxa
    std::optional<RecordLineage> Lineages;  // the lineage counts, when the tallies count taxa
};

// Adds up `tallies` (at least one, all made with the same settings) in the
// order given; the tallies are spent.
TallySum AddTallies(const std::vector<SequenceTally*>& tallies);
