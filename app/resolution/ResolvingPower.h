#pragma once
// The resolving power of one primer pair, enzyme and end as a sequencer
// sees it: which of the sequences with a T-RF land in a peak inside the
// detection window, how the peaks are shared among them and among their
// taxa. Figures are counts; the report turns them into percentages.
//
// Peaks: the distinct T-RF lengths inside the window, sorted, linked into
// one peak whenever neighbours lie at most Resolution bp apart (single
// linkage, so 100, 101, 102 form one peak at 1 bp). Sequences whose T-RF
// lies outside the window form one further, undetected group for the
// Simpson figure, but no peak.

#include "app/sequence/RunStatistics.h"
#include "app/resolution/ResolutionSettings.h"
#include "app/taxonomy/TaxonCounts.h"

#include <cstdint>
#include <vector>

struct ResolutionFigures {
    std::uint64_t Collection = 0;      // valid sequences of the run
    std::uint64_t Sequences = 0;       // sequences with this T-RF
    std::uint64_t Uncut = 0;           // of them, T-RF = the whole amplicon (no cut inside it)
    std::uint64_t InWindow = 0;        // of them, T-RF inside the detection window
    std::uint64_t Peaks = 0;           // peaks inside the window after merging
    std::uint64_t LargestPeak = 0;     // sequences in the fullest peak
    std::uint64_t SingletonPeaks = 0;  // peaks of exactly one sequence
    // Unordered pairs of the Sequences, and those whose two sequences fall
    // into different groups (the peaks and the undetected group): their
    // ratio is the Simpson figure, 0 for fewer than two sequences.
    std::uint64_t Pairs = 0;
    std::uint64_t PairsApart = 0;
    std::uint64_t Taxa = 0;          // distinct taxa among the Sequences
    std::uint64_t ResolvedTaxa = 0;  // taxa owning a peak no other taxon shares

    double Simpson() const { return Pairs == 0 ? 0.0 : static_cast<double>(PairsApart) / static_cast<double>(Pairs); }
};

// `lengths`: the T-RF length histogram of the pair, enzyme and end;
// `uncut`: how many of those T-RFs are whole amplicons; `taxa`: the same
// sequences by (length, taxon), ordered by length, then taxon, summing to
// the histogram; `collection`: the run's valid sequences.
ResolutionFigures ResolvingPower(const LengthHisto& lengths, std::uint64_t uncut,
                                 const std::vector<TaxonLengthCount>& taxa, std::uint64_t collection,
                                 const ResolutionSettings& settings);

// The histogram as the entries of a single taxon (id 0), for a run that
// counted no taxa: every sequence then counts as Unclassified.
std::vector<TaxonLengthCount> OneTaxonEntries(const LengthHisto& lengths);
