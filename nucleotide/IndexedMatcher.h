#pragma once
// The per-sequence matcher answered from site lists: each primer and enzyme
// is searched once over the whole sequence (SiteIndex), and every forward
// primer, reverse primer and enzyme question of the sequence is then a look
// at the first or last site or a binary search in the amplicon. The marks
// and results are exactly those of PrimerEnzymeAlgorithms for the same
// settings; the marks live in that object, which also searches sequences
// whose cells hold an SNuc that no letter table gives. Primers matched by
// edit distance are searched as the reference does, at the anchors where an
// alignment within the limit can exist (EditAnchors).
//
// Calling order as for PrimerEnzymeAlgorithms, with the items given by
// their position in the lists passed to the constructor: SetSequence;
// Clear (on the reference); SearchForwardPrimer(f); if found, for each
// reverse primer: null mark 11 and SearchReversePrimer(r); if found,
// SearchEnzyme(e) for each enzyme.

#include "nucleotide/EditAnchors.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNA_Alg.h"
#include "nucleotide/NucPattern.h"
#include "nucleotide/SiteIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class IndexedMatcher {
public:
    // `reference` must have its parameters associated; it and the patterns
    // must outlive this object. The patterns' cells are read once, here.
    // A sequence with more than `maxSites` primer or enzyme sites is left
    // to the reference.
    IndexedMatcher(PrimerEnzymeAlgorithms& reference, std::vector<const NucPattern*> forwardPrimers,
                   std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                   std::size_t maxSites = SiteIndex::DefaultMaxSites);

    // Points both matchers at the sequence and finds its sites. Must be
    // called again after every NucDNA::Read or Revert of `dna`.
    void SetSequence(const NucDNA& dna) { SetSequence(dna.SequenceBegin(), dna.SequenceEnd()); }
    void SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd);

    bool SearchForwardPrimer(std::size_t forward);
    bool SearchReversePrimer(std::size_t reverse);
    bool SearchEnzyme(std::size_t enzyme, std::int32_t cutPosition);

    // False while the current sequence is searched by the reference.
    bool Indexed() const { return indexed_; }

private:
    std::int64_t Offset(std::size_t mark) const;
    bool SearchForwardPrimerByEdits(std::size_t forward);
    bool SearchReversePrimerByEdits(std::size_t reverse);
    // Edit operations an alignment within the distance can hold.
    static std::uint32_t MaxEdits(const PrimerEnzymeParameters& parameters);
    // `site` indexes `sites`, or is -1 for none (both marks null).
    void SetSite(std::size_t beginMark, std::size_t endMark, const SiteIndex::Sites& sites, std::size_t site,
                 std::size_t length);
    void FindEnzymeSites(std::size_t enzyme);
    // The binary searches of FindEnzymeSites, remembered: the forward
    // question depends only on the amplicon start (the same for every
    // reverse primer), the reverse one only on its end (the same for every
    // forward primer with exact matching).
    struct CachedSite {
        std::uint64_t generation = 0;  // of the sequence it was found in; 0: none
        std::int64_t bound = 0;
        std::size_t site = 0;
    };
    std::size_t FirstEnzymeSiteFrom(std::size_t enzyme, const SiteIndex::Sites& sites, std::int64_t first);
    std::size_t LastEnzymeSiteUpTo(std::size_t enzyme, const SiteIndex::Sites& sites, std::int64_t lastStart);

    PrimerEnzymeAlgorithms& reference_;
    std::vector<const NucPattern*> forward_;
    std::vector<const NucPattern*> reverse_;
    std::vector<const NucPattern*> enzymes_;
    // Look-ahead steps of each primer (forward, then reverse) and enzyme.
    std::vector<std::int32_t> primerSteps_;
    std::vector<std::int32_t> enzymeSteps_;
    bool primersIndexed_;
    bool enzymeTolerant_;
    // Forward primers, then reverse primers: their sites, or with edit
    // distance the anchors where they may align.
    SiteIndex primers_;
    EditAnchors anchors_;
    SiteIndex enzymeSites_;
    LetterCodes letters_;
    const SeqCell* sequenceBegin_ = nullptr;
    std::int64_t cellCount_ = 0;
    bool indexed_ = false;
    // Counts the sequences indexed, so cached sites of earlier ones lapse.
    std::uint64_t generation_ = 0;
    std::size_t currentReverse_ = 0;
    std::vector<CachedSite> forwardCache_;  // by enzyme
    std::vector<CachedSite> reverseCache_;  // by reverse primer, then enzyme
};
