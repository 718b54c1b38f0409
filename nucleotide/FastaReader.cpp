#include "nucleotide/FastaReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// What the line scanner does with a character that is not a letter.
enum CharClass : unsigned char { OtherChar, BlankChar, DigitChar };

constexpr std::array<CharClass, 256> MakeCharClasses()
{
    std::array<CharClass, 256> t{};
    t['-'] = BlankChar;
    t['~'] = BlankChar;
    t['.'] = BlankChar;
    for (char d = '0'; d <= '9'; ++d) t[static_cast<unsigned char>(d)] = DigitChar;
    return t;
}

constexpr std::array<CharClass, 256> CharClasses = MakeCharClasses();

constexpr bool IsWhiteSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Skips characters while `skip` holds and returns the next one without
// consuming it, or EOF with the stream's eofbit set; adds the line ends
// skipped to `lineEnds`. A stream that is no longer good counts as
// exhausted, so a caller looping until end of input always stops. The
// stream buffer is read directly, so its read errors (a directory opened as
// a file, a failing device) arrive as exceptions rather than as badbit:
// they are turned into badbit here.
template <typename Skip>
int SkipWhile(std::istream& in, Skip skip, std::uint64_t& lineEnds)
{
    if (!in.good()) {
        in.setstate(std::ios::eofbit);
        return EOF;
    }
    int c = EOF;
    try {
        std::streambuf* buffer = in.rdbuf();
        c = buffer->sgetc();
        while (c != EOF && skip(c)) {
            lineEnds += c == '\n';
            c = buffer->snextc();
        }
    } catch (const std::exception&) {
        in.setstate(std::ios::badbit | std::ios::eofbit);
        return EOF;
    }
    if (c == EOF) in.setstate(std::ios::eofbit);
    return c;
}

int SkipWhiteSpace(std::istream& in, std::uint64_t& lineEnds) { return SkipWhile(in, IsWhiteSpace, lineEnds); }

// Leaves the stream at the next ">" (not consumed) or at the end.
int SkipToTitle(std::istream& in, std::uint64_t& lineEnds)
{
    return SkipWhile(in, [](int c) { return c != '>'; }, lineEnds);
}

// The characters a stream buffer holds in memory, for scanning whole lines
// at once instead of a character per call. A member pointer named through
// a derived class is the standard way to reach the protected get-area
// accessors of any buffer (a file's, a string's, the decoding thread's).
struct BufferWindow : std::streambuf {
    static const char* Next(std::streambuf& buffer) { return (buffer.*(&BufferWindow::gptr))(); }
    static const char* End(std::streambuf& buffer) { return (buffer.*(&BufferWindow::egptr))(); }
    // Consumes `count` characters of the window.
    static void Advance(std::streambuf& buffer, std::size_t count)
    {
        (buffer.*(&BufferWindow::gbump))(static_cast<int>(count));
    }
};

// The line that starts at the buffer's next character, when its line end is
// in memory too: [first, lineEnd) without the line end, `next` after it.
// False when the line runs past the window (or the buffer has none).
bool LineInWindow(std::streambuf& buffer, const char*& first, const char*& lineEnd, const char*& next)
{
    first = BufferWindow::Next(buffer);
    const char* const end = BufferWindow::End(buffer);
    if (first == nullptr || first == end) return false;
    const auto* newline = static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(end - first)));
    if (newline == nullptr) return false;
    next = newline + 1;
    lineEnd = newline != first && newline[-1] == '\r' ? newline - 1 : newline;
    return true;
}

void RemoveOneTrailingLineEnd(std::string& line)
{
    if (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
}

constexpr std::uint32_t MaxRunCount = 0xFFFFFFFF;

// Handles the RUN and NUMBER states from `p` on (the line scanner enters
// them in RUN): adds blank characters and decimal digits to runCount and
// returns the first character that ends the run, or `end`. Null when the
// count passes 32 bits: wrapping would silently drop alignment columns.
const unsigned char* ScanRun(const unsigned char* p, const unsigned char* end, std::uint32_t& runCount)
{
    for (; p != end; ++p) {
        const CharClass cls = CharClasses[*p];
        if (cls == BlankChar) {
            if (runCount == MaxRunCount) return nullptr;
            ++runCount;
        } else if (cls == DigitChar) {
            break;
        } else {
            return p;
        }
    }
    for (; p != end && CharClasses[*p] == DigitChar; ++p) {
        const std::uint32_t digit = *p - '0';
        if (runCount > (MaxRunCount - digit) / 10u) return nullptr;
        runCount = runCount * 10u + digit;
    }
    return p;
}

// Converts letters through `table` into cells at `out` up to the first
// character that is no letter (table value 0) or `end`; returns where it
// stopped. A run that outlasts its first eight letters goes on eight
// characters a step, stored before they are checked (the cells have room
// for the whole line): one branch per eight letters instead of one per
// letter. Short runs, as between the gap columns of an alignment, never
// pay for a wasted step. read_fasta_bench, plain 16S from memory: 0.95
// GB/s before, 1.9 GB/s with the in-place line scan and this loop.
const unsigned char* ConvertLetters(const unsigned char* p, const unsigned char* end, const SNuc* table,
                                    SeqCell*& out)
{
    constexpr std::ptrdiff_t Step = 8;
    const unsigned char* const firstStep = end - p > Step ? p + Step : end;
    for (SNuc nuc; p != firstStep; ++p) {
        if ((nuc = table[*p]) == 0) return p;
        *out++ = nuc;
    }
    while (end - p >= Step) {
        bool allLetters = true;
        for (std::ptrdiff_t i = 0; i < Step; ++i) {
            const SNuc nuc = table[p[i]];
            out[i] = nuc;
            allLetters &= nuc != 0;
        }
        if (!allLetters) break;
        p += Step;
        out += Step;
    }
    for (SNuc nuc; p != end && (nuc = table[*p]) != 0; ++p) *out++ = nuc;
    return p;
}

// A carriage return inside the title means the file ends its lines with
// carriage returns only: the whole file would read as one title line.
bool HoldsInnerCarriageReturn(const std::string& title)
{
    const std::size_t cr = title.find('\r');
    return cr != std::string::npos && cr + 1 != title.size();
}

}  // namespace

bool FastaReader::Read(NucDNA& record)
{
    record_ = &record;
    rejection_ = RecordRejection();
    record_->cells_.clear();
    record_->cells_.push_back(0);
    if (SkipToTitle(*input_, linesConsumed_) == EOF) {
        record_->title_.clear();
        return !input_->bad();
    }
    const std::uint64_t titleLine = linesConsumed_ + 1;
    if (!GetLine(record_->title_) || record_->title_.empty() || record_->title_[0] != '>')
        return RejectRecord(RecordRejection::Cause::ReadError, titleLine);
    if (HoldsInnerCarriageReturn(record_->title_))
        return RejectRecord(RecordRejection::Cause::CarriageReturnLineEnds, titleLine);
    return ReadSequenceLines();
}

// Reads one line without its line end; false on a read error.
bool FastaReader::GetLine(std::string& line)
{
    std::getline(*input_, line);
    if (!input_->eof()) ++linesConsumed_;
    RemoveOneTrailingLineEnd(line);
    return !input_->bad();
}

bool FastaReader::ReadSequenceLines()
{
    std::uint32_t runCount = 0;
    for (;;) {
        const int next = SkipWhiteSpace(*input_, linesConsumed_);
        // A read error cuts the record short: it is not a complete record.
        if (input_->bad()) return RejectRecord(RecordRejection::Cause::ReadError, linesConsumed_ + 1);
        if (next == EOF || next == '>') {
            AttachRun(runCount);
            return true;
        }
        // Every pass consumes at least the non-blank character seen above.
        const std::uint64_t lineNumber = linesConsumed_ + 1;
        if (!ScanNextLine(runCount)) {
            if (input_->bad() || rejection_.cause == RecordRejection::Cause::ReadError)
                return RejectRecord(RecordRejection::Cause::ReadError, lineNumber);
            rejection_.line = lineNumber;
            return RejectRecord(rejection_.cause, lineNumber, rejection_.character);
        }
    }
}

// Scans the line in place when the buffer holds all of it (nearly every
// line: blocks are large), else a piece at a time. Same lines, same counts,
// same rejections either way.
bool FastaReader::ScanNextLine(std::uint32_t& runCount)
{
    std::streambuf& buffer = *input_->rdbuf();
    const char* first = nullptr;
    const char* lineEnd = nullptr;
    const char* next = nullptr;
    if (LineInWindow(buffer, first, lineEnd, next)) {
        ++linesConsumed_;
        const auto* p = reinterpret_cast<const unsigned char*>(first);
        const bool scanned = ScanLine(p, p + (lineEnd - first), runCount);
        BufferWindow::Advance(buffer, static_cast<std::size_t>(next - first));
        return scanned;
    }
    return ScanLineInPieces(runCount);
}

// A line longer than what the buffer holds is copied and scanned a piece at
// a time: a genome written on one line must not sit in memory as text
// beside its cells, and the letter limit must be seen before the whole line
// is read. A piece ends after a character that is neither a digit nor a
// carriage return; those are carried into the next piece, since a blank
// count or a line end may go on there.
bool FastaReader::ScanLineInPieces(std::uint32_t& runCount)
{
    constexpr std::size_t PieceLength = std::size_t{1} << 16;
    std::streambuf& buffer = *input_->rdbuf();
    lineBuffer_.clear();
    bool readAny = false;
    for (;;) {
        const std::size_t target = lineBuffer_.size() + PieceLength;
        bool lineEnded = false;
        try {
            while (!lineEnded && lineBuffer_.size() < target) {
                const char* const first = BufferWindow::Next(buffer);
                const char* const end = BufferWindow::End(buffer);
                if (first == nullptr || first == end) {
                    // Nothing in memory: one character refills the buffer.
                    const int c = buffer.sbumpc();
                    if (c == EOF) {
                        input_->setstate(std::ios::eofbit);
                        lineEnded = true;
                    } else if (c == '\n') {
                        readAny = true;
                        ++linesConsumed_;
                        lineEnded = true;
                    } else {
                        readAny = true;
                        lineBuffer_.push_back(static_cast<char>(c));
                    }
                    continue;
                }
                const std::size_t count =
                    std::min(static_cast<std::size_t>(end - first), target - lineBuffer_.size());
                const auto* newline = static_cast<const char*>(std::memchr(first, '\n', count));
                const std::size_t taken = newline != nullptr ? static_cast<std::size_t>(newline - first) : count;
                lineBuffer_.append(first, taken);
                readAny = true;
                if (newline != nullptr) {
                    ++linesConsumed_;
                    lineEnded = true;
                }
                BufferWindow::Advance(buffer, taken + (newline != nullptr ? 1 : 0));
            }
        } catch (const std::exception&) {
            input_->setstate(std::ios::badbit | std::ios::eofbit);
            return RefuseLine(RecordRejection::Cause::ReadError);
        }
        if (!readAny) return RefuseLine(RecordRejection::Cause::ReadError);
        std::size_t scannedLength = lineBuffer_.size();
        if (lineEnded) {
            RemoveOneTrailingLineEnd(lineBuffer_);
            scannedLength = lineBuffer_.size();
        } else {
            while (scannedLength > 0 && (CharClasses[static_cast<unsigned char>(lineBuffer_[scannedLength - 1])] ==
                                             DigitChar ||
                                         lineBuffer_[scannedLength - 1] == '\r'))
                --scannedLength;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(lineBuffer_.data());
        if (!ScanLine(p, p + scannedLength, runCount)) return false;
        if (lineEnded) return true;
        lineBuffer_.erase(0, scannedLength);
    }
}

bool FastaReader::RejectRecord(RecordRejection::Cause cause, std::uint64_t line, unsigned char character)
{
    rejection_ = RecordRejection{cause, line, character,
                                 cause == RecordRejection::Cause::TooManyBases ? maxLetters_ : 0};
    SeekNextDNA();
    // Keep no partial record: the bounds of an invalid record must not be
    // mistaken for letters.
    record_->cells_.resize(1);
    return false;
}

void FastaReader::SeekNextDNA() { SkipToTitle(*input_, linesConsumed_); }

// The line scanner: every line starts in RUN; the run count carries over
// from the previous line unless that line ended among letters. Entering
// LETTERS attaches the run to the last cell. The cells grow once per line,
// by as many as the line has characters, and shrink to the letters found:
// the letters loop then only converts and stores.
bool FastaReader::ScanLine(const unsigned char* p, const unsigned char* const end, std::uint32_t& runCount)
{
    auto& cells = record_->cells_;
    const std::size_t used = cells.size();
    cells.resize(used + static_cast<std::size_t>(end - p));
    SeqCell* const first = cells.data();
    SeqCell* out = first + used;
    const bool scanned = ScanLineInto(p, end, runCount, out);
    cells.resize(static_cast<std::size_t>(out - first));
    if (!scanned) return false;
    // Checked after every line or piece: the cells hold at most the limit
    // and one more of them.
    if (maxLetters_ != 0 && record_->LetterCount() > maxLetters_)
        return RefuseLine(RecordRejection::Cause::TooManyBases);
    return true;
}

// `out` is the next cell to write; out[-1] is the last cell of the record.
bool FastaReader::ScanLineInto(const unsigned char* p, const unsigned char* const end, std::uint32_t& runCount,
                               SeqCell*& out)
{
    const SNuc* const table = conversionTable_;
    p = ScanRun(p, end, runCount);
    if (p == nullptr) return RefuseLine(RecordRejection::Cause::BlankCountTooLarge);
    if (p == end) return true;
    AttachRun(out[-1], runCount);
    for (;;) {
        p = ConvertLetters(p, end, table, out);
        if (p == end) break;
        if (CharClasses[*p] == OtherChar) return RefuseLine(RecordRejection::Cause::RefusedCharacter, *p);
        // LETTERS -> RUN or NUMBER: the run restarts at this character.
        runCount = 0;
        p = ScanRun(p, end, runCount);
        if (p == nullptr) return RefuseLine(RecordRejection::Cause::BlankCountTooLarge);
        if (p == end) return true;
        AttachRun(out[-1], runCount);
    }
    runCount = 0;
    return true;
}

bool FastaReader::RefuseLine(RecordRejection::Cause cause, unsigned char character)
{
    rejection_.cause = cause;
    rejection_.character = character;
    return false;
}

void FastaReader::AttachRun(std::uint32_t runCount) { AttachRun(record_->cells_.back(), runCount); }

void FastaReader::AttachRun(SeqCell& cell, std::uint32_t runCount)
{
    if (runCount != 0) cell = WithBlanksOred(cell, runCount);
}

