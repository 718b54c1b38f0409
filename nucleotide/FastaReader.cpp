#include "nucleotide/FastaReader.h"

#include <array>
#include <cstdio>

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
        if (!GetLine(lineBuffer_) || lineBuffer_.empty())
            return RejectRecord(RecordRejection::Cause::ReadError, lineNumber);
        if (!ScanLine(lineBuffer_, runCount)) {
            rejection_.line = lineNumber;
            return RejectRecord(rejection_.cause, lineNumber, rejection_.character);
        }
    }
}

bool FastaReader::RejectRecord(RecordRejection::Cause cause, std::uint64_t line, unsigned char character)
{
    rejection_ = RecordRejection{cause, line, character};
    SeekNextDNA();
    // Keep no partial record: the bounds of an invalid record must not be
    // mistaken for letters.
    record_->cells_.resize(1);
    return false;
}

void FastaReader::SeekNextDNA() { SkipToTitle(*input_, linesConsumed_); }

// The line scanner: every line starts in RUN; the run count carries over
// from the previous line unless that line ended among letters. Entering
// LETTERS attaches the run to the last cell.
bool FastaReader::ScanLine(const std::string& line, std::uint32_t& runCount)
{
    const SNuc* const table = conversionTable_;
    const auto* p = reinterpret_cast<const unsigned char*>(line.data());
    const auto* const end = p + line.size();
    p = ScanRun(p, end, runCount);
    if (p == nullptr) return RefuseLine(RecordRejection::Cause::BlankCountTooLarge);
    if (p == end) return true;
    AttachRun(runCount);
    for (;;) {
        const SNuc nuc = table[*p];
        if (nuc != 0) {
            record_->cells_.push_back(nuc);
            if (++p == end) break;
            continue;
        }
        if (CharClasses[*p] == OtherChar) return RefuseLine(RecordRejection::Cause::RefusedCharacter, *p);
        // LETTERS -> RUN or NUMBER: the run restarts at this character.
        runCount = 0;
        p = ScanRun(p, end, runCount);
        if (p == nullptr) return RefuseLine(RecordRejection::Cause::BlankCountTooLarge);
        if (p == end) return true;
        AttachRun(runCount);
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

void FastaReader::AttachRun(std::uint32_t runCount)
{
    if (runCount != 0) record_->cells_.back() = WithBlanksOred(record_->cells_.back(), runCount);
}

