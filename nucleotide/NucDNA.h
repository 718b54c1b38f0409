#pragma once
// One DNA record of a FASTA or aligned-FASTA file, a plain value: its title
// line and its letters as packed sequence cells with their blank counts
// (see Nucleotide64.h). FastaReader fills it, SequenceWriter writes it with
// the format given there. Its buffers grow with the records read into it:
// one object reused for every record of a run allocates only when a record
// is longer than every earlier one.
//
// Coordinates: positions are pointers to cells; ranges are half-open
// [first, last). SequenceBegin() is the start cell (no letter, its blank
// count = leading blank columns); the first letter is SequenceBegin() + 1.
// The bounds are always derived from the object's own cells, so a copy's
// bounds point into the copy. Before a reader first fills it both are null.

#include "nucleotide/Nucleotide64.h"
#include "util/DefaultInitAllocator.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Thrown for ranges outside the record (a caller error).
class NucDNA_Exception {};
class NucDNA_OutOfRange : public NucDNA_Exception {};

class NucDNA {
public:
    // Makes this object the reverse complement of source (title prefixed
    // with ">[!REV!]", blank runs mirrored).
    void Revert(const NucDNA& source);
    // True when [first, last) holds more than maxCount degenerate letters.
    // Throws NucDNA_OutOfRange unless SequenceBegin() < first <= last <= SequenceEnd().
    bool ExcessDegeneration(const SeqCell* first, const SeqCell* last, std::int32_t maxCount) const;

    const SeqCell* SequenceBegin() const { return cells_.empty() ? nullptr : cells_.data(); }
    const SeqCell* SequenceEnd() const { return cells_.empty() ? nullptr : cells_.data() + cells_.size(); }
    std::size_t LetterCount() const { return cells_.empty() ? 0 : cells_.size() - 1; }
    const std::string& Title() const { return title_; }

private:
    friend class FastaReader;

    // Exactly the cells of the current record (start cell first), or empty
    // before any record: the sequence bounds are derived from it. The reader
    // sizes it to an upper bound per line and trims it to the letters read,
    // so growing it must not zero the cells first.
    std::vector<SeqCell, DefaultInitAllocator<SeqCell>> cells_;
    std::string title_;
};
