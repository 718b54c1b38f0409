/*
 * Builds reverse complements of records and counts the degenerate letters in a range of cells.
 */
#include "nucleotide/NucDNA.h"

#include <functional>

void NucDNA::Revert(const NucDNA& source)
{
    // Writing into this object would clear the source's cells while they are still being read, so
    // a copy is reversed instead.
    if (&source == this) {
        const NucDNA copy(source);
        Revert(copy);
        return;
    }
    title_.assign(">[!REV!]");
    title_ += source.title_;
    cells_.clear();
    cells_.reserve(source.cells_.size() + 1);
    cells_.push_back(0);
    if (source.cells_.empty()) return;
    // Walking backwards, a cell's blanks (which follow it) end up in front
    // of its complement, i.e. after the previously appended letter.
    for (auto cell = source.cells_.rbegin(); cell != source.cells_.rend(); ++cell) {
        // The appended cell takes the blanks of the source cell now being visited.
        cells_.back() = WithBlanksOred(cells_.back(), CellBlanks(*cell));
        cells_.push_back(SNuc2CompSNuc[CellNuc(*cell) & 0x1F]);
    }
    // The source's start cell is visited last. It leaves its leading blanks on the final letter as
    // trailing blanks, and its own complement is dropped.
    cells_.pop_back();
}

bool NucDNA::ExcessDegeneration(const SeqCell* first, const SeqCell* last, std::int32_t maxCount) const
{
    const std::less<const SeqCell*> before;
    // std::less orders any two pointers. Requiring SequenceBegin() < first keeps the start cell
    // out of the count.
    if (cells_.empty() || !before(SequenceBegin(), first) || before(last, first) || before(SequenceEnd(), last))
        throw NucDNA_OutOfRange();
    std::int32_t count = 0;
    for (; first != last; ++first) {
        if ((CellNuc(*first) & SNucDegeneracyBits) != 0 && ++count > maxCount) return true;
    }
    return false;
}
