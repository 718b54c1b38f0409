/*
 * Writes a sequence's cells, letters and alignment blanks, through the SequenceWriter helpers,
 * which track the output column in column_. The stream overload of WriteSegment sets output_ and
 * resets column_, then writes the title line, the cells and a closing newline. Write, the
 * two-pointer WriteSegment and the blank writers go on to whatever stream output_ last pointed to,
 * with outFormat_, so that overload must run first.
 */
#include "nucleotide/NucDNA.h"

#include "nucleotide/SequenceWriter.h"

#include <functional>

void NucDNA::SetOutFormat(const DNA_Out_Format& format) { outFormat_ = format; }

void NucDNA::WriteSegment(const SeqCell* first, const SeqCell* last)
{
    WriteCells(*output_, outFormat_, *this, first, last, column_);
}

void NucDNA::Write() { WriteSegment(SequenceBegin(), SequenceEnd()); }

void NucDNA::WriteSegment(std::ostream& stream, const DNA_Out_Format& format, const SeqCell* first,
                          const SeqCell* last)
{
    CheckWriteRange(first, last);
    // The caller's format is used for this entry, but the line separator stays the one set with
    // SetOutFormat.
    DNA_Out_Format entryFormat = format;
    entryFormat.LineSeparator = outFormat_.LineSeparator;
    output_ = &stream;
    column_ = 0;
    stream << title_ << '\n';
    WriteCells(stream, entryFormat, *this, first, last, column_);
    stream << '\n';
}

void NucDNA::CheckWriteRange(const SeqCell* first, const SeqCell* last) const
{
    const std::less<const SeqCell*> before;
    // std::less gives pointers a total order, so this comparison is well-defined even for pointers
    // outside the cells. An empty range (first == last) inside the sequence passes.
    if (cells_.empty() || before(first, SequenceBegin()) || before(last, first) || before(SequenceEnd(), last))
        throw NucDNA_OutOfRange();
}

void NucDNA::WriteTitleLine(std::ostream& stream, const char* insert, char separator) const
{
    WriteTitleFields(stream, title_, insert, separator);
}

void NucDNA::WriteBlanksToOut(std::uint32_t count) { WriteBlankRun(*output_, outFormat_, count, column_); }

void NucDNA::WriteNumericBlanks(std::uint32_t count) { WriteNumericBlankRun(*output_, outFormat_, count, column_); }
