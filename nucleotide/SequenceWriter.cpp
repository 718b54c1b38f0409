#include "nucleotide/SequenceWriter.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

// Collects the characters of one write call and hands them to the stream in
// blocks, applying the line-break rules on the way. The column is the
// caller's, updated in place.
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

    // Up to the rest of the line of cells from `first`, at most `count`,
    // each converted through `letters`; returns how many. Without blank runs
    // to interleave, a whole line goes in one tight loop instead of a
    // letter-by-letter check of the column and the buffer.
    std::size_t LettersOfLine(const char* letters, const SeqCell* first, std::size_t count)
    {
        BreakIfFull();
        // A width of 0 puts one letter on each line, as Letter() does.
        const std::size_t room = std::max<std::uint32_t>(format_.LineWidth - column_, 1);
        const std::size_t n = std::min({room, count, sizeof buffer_});
        if (used_ + n > sizeof buffer_) Flush();
        char* out = buffer_ + used_;
        for (std::size_t i = 0; i < n; ++i) out[i] = letters[CellNuc(first[i]) & 0x1F];
        used_ += n;
        column_ += static_cast<std::uint32_t>(n);
        return n;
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

void CheckRange(const NucDNA& record, const SeqCell* first, const SeqCell* last)
{
    const std::less<const SeqCell*> before;
    if (record.SequenceBegin() == nullptr || before(first, record.SequenceBegin()) || before(last, first) ||
        before(record.SequenceEnd(), last))
        throw NucDNA_OutOfRange();
}

}  // namespace

void WriteCells(std::ostream& out, const DNA_Out_Format& format, const NucDNA& record, const SeqCell* first,
                const SeqCell* last, std::uint32_t& column)
{
    CheckRange(record, first, last);
    const char* letters = format.Uppercase ? Nuc2FASTA_upper : Nuc2FASTA;
    LineSink sink(out, format, column);
    const bool writeBlanks = !format.DropBlanks;
    // The start cell has no letter, only the leading blank columns.
    if (first == record.SequenceBegin() && first != last) {
        if (writeBlanks) sink.BlankRun(CellBlanks(*first));
        ++first;
    }
    if (!writeBlanks) {
        while (first != last) first += sink.LettersOfLine(letters, first, static_cast<std::size_t>(last - first));
        sink.Flush();
        return;
    }
    // Most cells have no blank run after them (every cell of an unaligned
    // record): a run of such cells goes a line at a time, as without
    // blanks, and only a cell with blanks after it goes letter by letter.
    // Writing the sequence files was a tenth of W9 over SILVA (the
    // committing thread's second cost after reading; scripts/bench.sh).
    while (first != last) {
        const SeqCell* blank = first;
        while (blank != last && CellBlanks(*blank) == 0) ++blank;
        while (first != blank) first += sink.LettersOfLine(letters, first, static_cast<std::size_t>(blank - first));
        if (first == last) break;
        sink.Letter(letters[CellNuc(*first) & 0x1F]);
        sink.BlankRun(CellBlanks(*first));
        ++first;
    }
    sink.Flush();
}

void WriteEntry(std::ostream& out, const DNA_Out_Format& format, const NucDNA& record, const SeqCell* first,
                const SeqCell* last)
{
    CheckRange(record, first, last);
    std::uint32_t column = 0;
    out << record.Title() << '\n';
    WriteCells(out, format, record, first, last, column);
    out << '\n';
}

void WriteBlankRun(std::ostream& out, const DNA_Out_Format& format, std::uint32_t count, std::uint32_t& column)
{
    LineSink sink(out, format, column);
    sink.BlankRun(count);
    sink.Flush();
}

void WriteNumericBlankRun(std::ostream& out, const DNA_Out_Format& format, std::uint32_t count,
                          std::uint32_t& column)
{
    LineSink sink(out, format, column);
    sink.Number(count);
    sink.Flush();
}

void WriteTitleFields(std::ostream& out, const std::string& title, const char* insert, char separator)
{
    const std::size_t firstSpace = title.find(' ');
    const std::size_t lastSpace = title.rfind(' ');
    const std::size_t idLength = firstSpace == std::string::npos ? title.size() : firstSpace;
    out.write(title.data(), static_cast<std::streamsize>(idLength));
    out << separator;
    if (insert != nullptr) out << insert;
    if (firstSpace != lastSpace) {
        out.write(title.data() + firstSpace + 1, static_cast<std::streamsize>(lastSpace - firstSpace - 1));
    }
    out << separator;
    if (lastSpace != std::string::npos) {
        out.write(title.data() + lastSpace + 1, static_cast<std::streamsize>(title.size() - lastSpace - 1));
    }
}
