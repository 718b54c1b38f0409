#pragma once
// What evaluating one sequence found, kept as a value until it is committed:
// every pair whose two primer sites were found, in search order (the as-read
// pass first, then the reverse-complement pass if one ran), every enzyme's
// T-RFs in each counted amplicon, and where the sequence is routed.
//
// Coordinates: 0-based letter offsets in the orientation the amplicon was
// found in (Orientation::ReverseComplement: offsets into Reverted).

#include "nucleotide/NucDNA.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Orientation : std::uint8_t { AsRead, ReverseComplement };

enum class SequenceRoute : std::uint8_t { Accepted, RejectedNoEnzymes, RejectedNoPrimers };

struct AmpliconResult {
    std::uint32_t Forward = 0;  // forward primer index in the run's list
    std::uint32_t Reverse = 0;  // reverse primer index in the run's list
    Orientation Strand = Orientation::AsRead;
    // False when the region between the primers was too degenerate: the
    // amplicon still goes to its grouped file but is not counted.
    bool Counted = false;
    std::uint32_t Begin = 0;   // first letter of the forward primer site
    std::uint32_t Length = 0;  // letters from there to the end of the reverse primer site
    // Positions a primer refuses in its site, or the weighted edit distance
    // when primers are matched by edit distance.
    std::uint32_t ForwardMismatches = 0;
    std::uint32_t ReverseMismatches = 0;
    // Counted amplicons: Fragments[FirstFragment + e] holds enzyme e's T-RFs.
    std::uint32_t FirstFragment = 0;
    // Counted amplicons, when the evaluation notes them: the forward site's
    // mismatch positions (from the primer's 3' end, ascending) are
    // MismatchPositions[FirstPosition, + ForwardPositions), the reverse
    // site's the ReversePositions after them.
    std::uint32_t FirstPosition = 0;
    std::uint32_t ForwardPositions = 0;
    std::uint32_t ReversePositions = 0;
};

// T-RF lengths in letters; NoFragment when the end has none (no cut without
// full hit, or the fragment too degenerate).
struct FragmentResult {
    static constexpr std::int64_t NoFragment = -1;
    std::int64_t Forward = NoFragment;
    std::int64_t Reverse = NoFragment;

    bool Any() const { return Forward >= 0 || Reverse >= 0; }
};

struct SequenceResult {
    // The orientation of the last pass: the one written when the sequence
    // is accepted or rejected for want of an enzyme.
    Orientation Evaluated = Orientation::AsRead;
    SequenceRoute Route = SequenceRoute::RejectedNoPrimers;
    std::vector<AmpliconResult> Amplicons;
    std::vector<FragmentResult> Fragments;
    std::vector<std::uint32_t> MismatchPositions;
    // The reverse complement of the record, when a second pass ran.
    NucDNA Reverted;

    // Forgets the previous sequence, keeping every buffer's capacity.
    void Clear()
    {
        Evaluated = Orientation::AsRead;
        Route = SequenceRoute::RejectedNoPrimers;
        Amplicons.clear();
        Fragments.clear();
        MismatchPositions.clear();
    }

    // The record an amplicon's offsets refer to; `asRead` is the record evaluated.
    const NucDNA& Strand(Orientation orientation, const NucDNA& asRead) const
    {
        return orientation == Orientation::AsRead ? asRead : Reverted;
    }

    // Enzyme e's T-RFs of a counted amplicon.
    const FragmentResult& FragmentsOf(const AmpliconResult& amplicon, std::size_t e) const
    {
        return Fragments[amplicon.FirstFragment + e];
    }
};
