#pragma once
// The matcher an evaluation talks to: it owns both engines, the choice
// between them, the fall-back to the reference scans for a sequence the
// index cannot serve, and the marks (see NucDNA_Alg.h for their meaning and
// coordinates). Either engine gives the same results and marks.
//
// Calling order per sequence: SetSequence; SearchForwardPrimer(f); if
// found, for each reverse primer SearchReversePrimer(r); if found,
// SearchEnzyme(e, cut) for each enzyme. Items are given by their position
// in the lists passed to the constructor. A forward search forgets every
// mark of the previous pair, a reverse search those of the previous
// reverse site.

#include "nucleotide/IndexedMatcher.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNA_Alg.h"
#include "nucleotide/NucPattern.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SiteIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class SequenceMatcher {
public:
    enum class Engine {
        Indexed,   // sites found once per sequence, every question answered from them
        Reference  // the sequence scanned again for every question
    };
    using MarkIndex = PrimerEnzymeAlgorithms::MarkIndex;
    using Marks = std::array<NucDNA_AnnotatedMark, PrimerEnzymeAlgorithms::MarkCount>;

    // The patterns must outlive the matcher. `maxSites`: a sequence with
    // more primer or enzyme sites than this is left to the reference.
    SequenceMatcher(const PrimerEnzymeParameters& parameters, std::vector<const NucPattern*> forwardPrimers,
                    std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                    Engine engine = Engine::Indexed, std::size_t maxSites = SiteIndex::DefaultMaxSites);

    // Must be called again after every NucDNA::Read or Revert of `dna`.
    void SetSequence(const NucDNA& dna) { SetSequence(dna.SequenceBegin(), dna.SequenceEnd()); }
    // sequenceBegin is the start cell; the first letter follows it.
    void SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd);

    // True when a site was found; as PrimerEnzymeAlgorithms' searches.
    bool SearchForwardPrimer(std::size_t forward);
    bool SearchReversePrimer(std::size_t reverse);
    bool SearchEnzyme(std::size_t enzyme, std::int32_t cutPosition);

    // The current site's distance to its primer (see SiteDistance.h); 0
    // when the site is not set.
    std::uint32_t ForwardPrimerDistance(std::size_t forward);
    std::uint32_t ReversePrimerDistance(std::size_t reverse);
    // Where the current site differs from its primer (see SiteDistance.h):
    // positions from the primer's 3' end, replacing `positions`.
    void ForwardMismatchPositions(std::size_t forward, std::vector<std::uint32_t>& positions);
    void ReverseMismatchPositions(std::size_t reverse, std::vector<std::uint32_t>& positions);

    const SeqCell* Mark(std::size_t index) const { return reference_.Mark(index); }
    const Marks& AllMarks() const { return reference_.Marks(); }
    // The settings as normalised for the search.
    const PrimerEnzymeParameters& Parameters() const { return reference_.Parameters(); }
    // False while the current sequence is searched by the reference scans.
    bool Indexed() const { return indexedNow_; }

private:
    void SetSite(std::size_t beginMark, std::size_t endMark, const MatchedSite& site);

    PrimerEnzymeAlgorithms reference_;  // the reference scans; holds the marks
    std::optional<IndexedMatcher> indexed_;
    std::vector<const NucPattern*> forward_;
    std::vector<const NucPattern*> reverse_;
    std::vector<const NucPattern*> enzymes_;
    bool indexedNow_ = false;
    std::vector<std::uint32_t> distanceRow_;  // SiteDistance's work row, kept for its capacity
};
