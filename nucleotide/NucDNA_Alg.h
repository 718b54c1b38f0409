#pragma once
// Per-sequence matcher: places the forward-primer site (leftmost), the
// reverse-primer site (rightmost, after the forward site) and the enzyme
// sites and cuts inside the amplicon, and records them as position marks.
//
// Positions are pointers to cells of the current sequence (as stored, i.e.
// the reverse complement after NucDNA::Revert); sites are half-open
// [begin mark, end mark); a null mark means not found or not set.
// Derived ranges: amplicon [0, 11); region between the primers [1, 10)
// (empty when a look-ahead moved mark 10 before mark 1); forward T-RF
// [0, 3); reverse T-RF [7, 11).
//
// Calling order per sequence: SetSequence; Clear; forward-primer search; if
// found, for each reverse primer: SetMark(ReversePrimerEnd, nullptr) and the
// reverse-primer search; if found, SearchEnzyme for each enzyme.
//
// A pattern without cells matches nothing. The edit-distance variants use a
// thread-local work buffer: one object must not search from two threads.

#include "nucleotide/NucDNA.h"
#include "nucleotide/NucPattern.h"
#include "nucleotide/Nucleotide64.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "nucleotide/PrimerExactEnd.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct NucDNA_AnnotatedMark {
    const SeqCell* Position = nullptr;
    const char* Text = nullptr;
};

class PrimerEnzymeAlgorithms {
public:
    enum MarkIndex : std::size_t {
        ForwardPrimerBegin = 0,   // "[FP>"
        ForwardPrimerEnd = 1,     // "<FP]"
        ForwardEnzymeBegin = 2,   // "[FE>" leftmost site in the amplicon
        ForwardCut = 3,           // "|FE|" first cell after the cut
        ForwardCut2 = 4,          // "|FE2|" reserved
        ForwardEnzymeEnd = 5,     // "<FE]"
        ReverseEnzymeBegin = 6,   // "[RE>" rightmost site in the amplicon
        ReverseCut = 7,           // "|RE|" first cell of the reverse T-RF
        ReverseCut2 = 8,          // "|RE2|" reserved
        ReverseEnzymeEnd = 9,     // "<RE]"
        ReversePrimerBegin = 10,  // "[RP>"
        ReversePrimerEnd = 11,    // "<RP]"
        ErrorMark = 16,           // "(error)"; 12-15 are the reserved "{d1}".."{d4}"
        MarkCount = 17
    };
    static constexpr std::array<const char*, 16> Annotations = {
        "[FP>", "<FP]", "[FE>", "|FE|", "|FE2|", "<FE]", "[RE>", "|RE|",
        "|RE2|", "<RE]", "[RP>", "<RP]", "{d1}", "{d2}", "{d3}", "{d4}"};

    using PrimerSearch = bool (PrimerEnzymeAlgorithms::*)(const NucPattern&);
    using EnzymeSiteSearch = void (PrimerEnzymeAlgorithms::*)(const NucPattern&);

    PrimerEnzymeAlgorithms();

    // Copies the settings, as given, and chooses the search variants. The
    // caller corrects them first; settings that would leave a search
    // unbounded (a negative tolerance, an edit cost below 1) throw RunError.
    void AssociateParameters(const PrimerEnzymeParameters& parameters);
    const PrimerEnzymeParameters& Parameters() const { return parameters_; }

    // Must be called again after every NucDNA::Read or Revert of `dna`.
    void SetSequence(const NucDNA& dna) { SetSequence(dna.SequenceBegin(), dna.SequenceEnd()); }
    // sequenceBegin is the start cell; the first letter follows it.
    void SetSequence(const SeqCell* sequenceBegin, const SeqCell* sequenceEnd);

    void Clear();
    const SeqCell* Mark(std::size_t index) const { return marks_[index].Position; }
    void SetMark(std::size_t index, const SeqCell* position) { marks_[index].Position = position; }
    const std::array<NucDNA_AnnotatedMark, MarkCount>& Marks() const { return marks_; }

    // Through the variants chosen by AssociateParameters. True when a site
    // was found (marks 0, 1 for forward primers, 10, 11 for reverse ones).
    bool SearchForwardPrimer(const NucPattern& primer) { return (this->*forwardPrimerSearch_)(primer); }
    bool SearchReversePrimer(const NucPattern& primer) { return (this->*reversePrimerSearch_)(primer); }
    // Requires marks 0, 1, 10, 11. Sets the enzyme marks 2, 3, 5, 6, 7, 9;
    // cutPosition counts from the site's first cell (the cut lies before
    // that cell). True when a cut lies strictly inside the amplicon.
    bool SearchEnzyme(const NucPattern& site, std::int32_t cutPosition);
    // The second half of SearchEnzyme, for a site search made elsewhere:
    // from marks 2, 5 (null when no site) and 6, 9 (null when no separate
    // reverse site), sets the cut marks and returns SearchEnzyme's result.
    bool CutAtEnzymeSites(std::int32_t cutPosition);

    PrimerSearch ForwardPrimerSearch() const { return forwardPrimerSearch_; }
    PrimerSearch ReversePrimerSearch() const { return reversePrimerSearch_; }
    EnzymeSiteSearch EnzymeSearch() const { return enzymeSearch_; }

    // The variants, public so the chosen pointers can be compared and tested.
    bool SearchForwardPrimer_Exact(const NucPattern& primer);
    bool SearchForwardPrimer_Tolerance(const NucPattern& primer);
    bool SearchForwardPrimer_Insertions(const NucPattern& primer);
    bool SearchReversePrimer_Exact(const NucPattern& primer);
    bool SearchReversePrimer_Tolerance(const NucPattern& primer);
    bool SearchReversePrimer_Insertions(const NucPattern& primer);
    void SearchEnzyme_Exact(const NucPattern& site);
    void SearchEnzyme_Tolerance(const NucPattern& site);

private:
    // A site [first, last) with its mismatch count or edit distance.
    struct Site {
        const SeqCell* first = nullptr;
        const SeqCell* last = nullptr;
        std::uint32_t distance = 0;
    };

    void Helper_Construct();
    void SetSite(std::size_t beginMark, std::size_t endMark, const Site& site);
    void ApplyCut(std::size_t siteMark, std::ptrdiff_t offset, std::size_t cutMark);
    // Moves a tolerant site to a strictly better one within `steps` starts
    // further right (forward) or left (Backward), never past the bound,
    // and never to a start whose exact end does not hold.
    template <bool Backward>
    static void LookAhead(const NucPattern& pattern, std::int32_t steps, const SeqCell* bound,
                          const PrimerExactEnd& exactEnd, Site& site);

    const SeqCell* sequenceBegin_ = nullptr;
    const SeqCell* sequenceEnd_ = nullptr;
    PrimerEnzymeParameters parameters_;
    PrimerSearch forwardPrimerSearch_ = &PrimerEnzymeAlgorithms::SearchForwardPrimer_Exact;
    PrimerSearch reversePrimerSearch_ = &PrimerEnzymeAlgorithms::SearchReversePrimer_Exact;
    EnzymeSiteSearch enzymeSearch_ = &PrimerEnzymeAlgorithms::SearchEnzyme_Exact;
    std::array<NucDNA_AnnotatedMark, MarkCount> marks_;
};

// Look-ahead steps for a setting and a pattern of n cells: a negative
// setting counts from the pattern length (-1 = n, -2 = n - 1).
std::int32_t EffectiveLookAhead(std::int32_t lookAhead, std::size_t patternLength);
