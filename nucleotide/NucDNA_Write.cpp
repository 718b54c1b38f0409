#include "nucleotide/NucDNA.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

// Collects the characters of one write call and hands them to the stream in
// blocks, applying the line-break rules on the way. The column is the
// NucDNA's own, updated in place.
class LineSink {
public:
    LineSink(std::ostream& out, const DNA_Out_Format& format, std::uint32_t& column)
        : out_(out), format_(format), column_(column)
    {
    }
    LineSink(const LineSink&) = delete;
    LineSink& operator=(const LineSink&) = delete;

    void Letter(char letter)
    {
        BreakIfFull();
        Put(letter);
        ++column_;
    }

    void BlankRun(std::uint32_t count)
    {
        if (format_.NumericBlanks)
            Number(count);
        else
            Dashes(count);
    }

    // The count as a decimal number, never split across lines and never
    // ending exactly at the line width.
    void Number(std::uint32_t count)
    {
        if (count == 0) return;
        char digits[10];
        std::size_t n = 0;
        for (; count != 0; count /= 10) digits[n++] = static_cast<char>('0' + count % 10);
        if (std::uint64_t{column_} + n >= format_.LineWidth) NewLine();
        column_ += static_cast<std::uint32_t>(n);
        while (n != 0) Put(digits[--n]);
    }

    void Flush()
    {
        if (used_ != 0) out_.write(buffer_, static_cast<std::streamsize>(used_));
        used_ = 0;
    }

private:
    // Runs of "-" in pieces of at most ConsecutiveBlanksLength, each piece
    // filling at most the rest of the line.
    void Dashes(std::uint32_t remaining)
    {
        while (remaining != 0) {
            BreakIfFull();
            // A width of 0 leaves no room on any line: one "-" per line
            // instead of looping for ever.
            const std::uint32_t room = std::max<std::uint32_t>(format_.LineWidth - column_, 1);
            const std::uint32_t piece = std::min<std::uint32_t>(
                {room, static_cast<std::uint32_t>(ConsecutiveBlanksLength), remaining});
            Append(ConsecutiveBlanks, piece);
            column_ += piece;
            remaining -= piece;
        }
    }

    void BreakIfFull()
    {
        if (column_ >= format_.LineWidth) NewLine();
    }

    void NewLine()
    {
        Put(format_.LineSeparator);
        column_ = 0;
    }

    void Put(char c)
    {
        if (used_ == sizeof buffer_) Flush();
        buffer_[used_++] = c;
    }

    void Append(const char* text, std::size_t count)
    {
        if (used_ + count > sizeof buffer_) Flush();
        std::copy(text, text + count, buffer_ + used_);
        used_ += count;
    }

    std::ostream& out_;
    const DNA_Out_Format& format_;
    std::uint32_t& column_;
    char buffer_[8192];
    std::size_t used_ = 0;
};

// Restores a NucDNA's output format when a temporary format is done with.
class FormatRestorer {
public:
    FormatRestorer(NucDNA& dna, const DNA_Out_Format& saved) : dna_(dna), saved_(saved) {}
    FormatRestorer(const FormatRestorer&) = delete;
    FormatRestorer& operator=(const FormatRestorer&) = delete;
    ~FormatRestorer() { dna_.SetOutFormat(saved_); }

private:
    NucDNA& dna_;
    DNA_Out_Format saved_;
};

}  // namespace

void NucDNA::SetOutFormat(const DNA_Out_Format& format)
{
    outFormat_ = format;
    letterTable_ = format.Uppercase ? Nuc2FASTA_upper : Nuc2FASTA;
    complementLetterTable_ = format.Uppercase ? Nuc2CompFASTA_upper : Nuc2CompFASTA;
}

void NucDNA::CheckWriteRange(const SeqCell* first, const SeqCell* last) const
{
    const std::less<const SeqCell*> before;
    if (cells_.empty() || before(first, SequenceBegin()) || before(last, first) || before(SequenceEnd(), last))
        throw NucDNA_OutOfRange();
}

void NucDNA::WriteSegment(const SeqCell* first, const SeqCell* last)
{
    CheckWriteRange(first, last);
    LineSink sink(*output_, outFormat_, column_);
    const bool writeBlanks = !outFormat_.DropBlanks;
    // The start cell has no letter, only the leading blank columns.
    if (first == SequenceBegin() && first != last) {
        if (writeBlanks) sink.BlankRun(CellBlanks(*first));
        ++first;
    }
    for (; first != last; ++first) {
        sink.Letter(letterTable_[CellNuc(*first) & 0x1F]);
        if (writeBlanks) sink.BlankRun(CellBlanks(*first));
    }
    sink.Flush();
}

void NucDNA::Write() { WriteSegment(SequenceBegin(), SequenceEnd()); }

void NucDNA::WriteSegment(std::ostream& stream, const DNA_Out_Format& format, const SeqCell* first,
                          const SeqCell* last)
{
    CheckWriteRange(first, last);
    const FormatRestorer restorer(*this, outFormat_);
    DNA_Out_Format entryFormat = format;
    entryFormat.LineSeparator = outFormat_.LineSeparator;
    SetOutFormat(entryFormat);
    column_ = 0;
    output_ = &stream;
    stream << title_ << '\n';
    WriteSegment(first, last);
    stream << '\n';
}

void NucDNA::WriteTitleLine(std::ostream& stream, const char* insert, char separator) const
{
    const std::size_t firstSpace = title_.find(' ');
    const std::size_t lastSpace = title_.rfind(' ');
    const std::size_t idLength = firstSpace == std::string::npos ? title_.size() : firstSpace;
    stream.write(title_.data(), static_cast<std::streamsize>(idLength));
    stream << separator;
    if (insert != nullptr) stream << insert;
    if (firstSpace != lastSpace) {
        stream.write(title_.data() + firstSpace + 1, static_cast<std::streamsize>(lastSpace - firstSpace - 1));
    }
    stream << separator;
    if (lastSpace != std::string::npos) {
        stream.write(title_.data() + lastSpace + 1, static_cast<std::streamsize>(title_.size() - lastSpace - 1));
    }
}

void NucDNA::WriteBlanksToOut(std::uint32_t count)
{
    LineSink sink(*output_, outFormat_, column_);
    sink.BlankRun(count);
    sink.Flush();
}

void NucDNA::WriteNumericBlanks(std::uint32_t count)
{
    LineSink sink(*output_, outFormat_, column_);
    sink.Number(count);
    sink.Flush();
}
