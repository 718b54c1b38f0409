#pragma once
// The indexed engine: each primer and enzyme is searched once over the
// whole sequence (SiteIndex), and every forward primer, reverse primer and
// enzyme question of the sequence is then a look at the first or last site
// or a binary search in the amplicon. Its sites are exactly those the
// reference scans (PrimerEnzymeAlgorithms) find for the same settings.
// Primers matched by edit distance are searched as the reference does, at
// the anchors where an alignment within the limit can exist (EditAnchors).
// A primer site whose 3' end is not exact (Primer3PrimeExact) is dropped
// from the lists once per sequence, so no question ever sees it.
// SequenceMatcher turns the sites into marks and falls back to the
// reference for a sequence this engine cannot serve.
//
// Calling order, with the items given by their position in the lists
// passed to the constructor: SetSequence; ForwardPrimerSite(f); if found,
// for each reverse primer ReversePrimerSite(r); if found, EnzymeSitesIn(e)
// for each enzyme.

#include "nucleotide/EditAnchors.h"
#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/SiteIndex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Cells [First, Last) of the current sequence; a null First means none.
struct MatchedSite {
    const SeqCell* First = nullptr;
    const SeqCell* Last = nullptr;
};

// An enzyme's sites in an amplicon: the leftmost, and the rightmost when it
// is another one (else none).
struct EnzymeSites {
    MatchedSite Forward;
    MatchedSite Reverse;
};

class IndexedMatcher {
public:
    // `parameters` as normalised by PrimerEnzymeAlgorithms; the patterns
    // must outlive this object and their cells are read once, here. A
    // sequence with more than `maxSites` primer or enzyme sites is not served.
    IndexedMatcher(const PrimerEnzymeParameters& parameters, std::vector<const NucPattern*> forwardPrimers,
                   std::vector<const NucPattern*> reversePrimers, std::vector<const NucPattern*> enzymes,
                   std::size_t maxSites = SiteIndex::DefaultMaxSites);

    // Finds the sites of a sequence (sequenceBegin is its start cell). False
    // when this engine cannot serve it: then nothing may be asked until the
    // next sequence.
    bool SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd);

    MatchedSite ForwardPrimerSite(std::size_t forward);
    // The rightmost site starting at or after the forward site's end.
    MatchedSite ReversePrimerSite(std::size_t reverse, const MatchedSite& forwardSite);
    // Sites inside the amplicon [forward site's first cell, reverse site's
    // end) of the last reverse primer asked.
    EnzymeSites EnzymeSitesIn(std::size_t enzyme, const MatchedSite& amplicon);

private:
    std::int64_t Offset(const SeqCell* cell) const { return cell - sequenceBegin_; }
    MatchedSite ForwardPrimerSiteByEdits(std::size_t forward) const;
    // Drops the primer sites whose 3' end is not exact (Primer3PrimeExact).
    void KeepExactEndSites();
    MatchedSite ReversePrimerSiteByEdits(std::size_t reverse, const MatchedSite& forwardSite) const;
    // Edit operations an alignment within the distance can hold.
    static std::uint32_t MaxEdits(const PrimerEnzymeParameters& parameters);
    // `site` indexes `sites`, or is -1 for none.
    MatchedSite SiteAt(const SiteIndex::Sites& sites, std::size_t site, std::size_t length) const;
    // The binary searches of EnzymeSitesIn, remembered: the forward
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

    PrimerEnzymeParameters parameters_;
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
    // Counts the sequences indexed, so cached sites of earlier ones lapse.
    std::uint64_t generation_ = 0;
    std::size_t currentReverse_ = 0;
    std::vector<CachedSite> forwardCache_;  // by enzyme
    std::vector<CachedSite> reverseCache_;  // by reverse primer, then enzyme
};
