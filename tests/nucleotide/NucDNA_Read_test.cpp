#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNATestHelpers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A stream buffer that holds only `window` characters of its text in
// memory at a time, as a file or decoder buffer does at the end of a block:
// lines then cross the window, and the reader must read them as when the
// whole text is in memory.
class NarrowBuffer : public std::streambuf {
public:
    NarrowBuffer(std::string text, std::size_t window) : text_(std::move(text)), window_(window) {}

protected:
    int_type underflow() override
    {
        if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (position_ >= text_.size()) return traits_type::eof();
        char* const first = &text_[position_];
        const std::size_t count = std::min(window_, text_.size() - position_);
        setg(first, first, first + count);
        position_ += count;
        return traits_type::to_int_type(*first);
    }

private:
    std::string text_;
    std::size_t window_;
    std::size_t position_ = 0;
};

// What one call of Read gives.
struct RecordResult {
    bool ok;
    std::string title;
    std::string cells;  // as DescribeCells
};

struct ReadCase {
    const char* name;
    std::string input;
    int maxDegeneracy;
    std::vector<RecordResult> records;  // one per Read, in order
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class ReaderCases : public ::testing::TestWithParam<ReadCase> {};

// Reads the expected records one by one; afterwards the stream must report
// end of input (a caller loops until it does) and one more Read gives an
// empty record.
void ExpectRecords(const ReadCase& c, std::istream& input)
{
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(FASTA2SNucTableArray[DegeneracyIndex(c.maxDegeneracy)]);
    for (std::size_t i = 0; i < c.records.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const RecordResult& expected = c.records[i];
        EXPECT_EQ(reader.Read(dna), expected.ok);
        EXPECT_EQ(dna.Title(), expected.title);
        EXPECT_EQ(DescribeCells(dna), expected.cells);
    }
    EXPECT_TRUE(input.eof());
    EXPECT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.LetterCount(), 0u);
}

TEST_P(ReaderCases, ReadsRecordByRecord)
{
    std::istringstream input(GetParam().input);
    ExpectRecords(GetParam(), input);
}

const ReadCase ReadCaseTable[] = {
    {"EmptyInput", "", 4, {{true, "", "0"}}},
    {"OnlyWhiteSpace", " \n\t\r\n\v\f  ", 4, {{true, "", "0"}}},
    {"JunkBeforeFirstTitle", "junk\nmore junk\n>id\nACGT\n", 4, {{true, ">id", "0 A C G T"}}},
    {"CrLfLineEnds", ">id\r\nAC\r\nGT\r\n", 4, {{true, ">id", "0 A C G T"}}},
    {"TitleWithoutLetters", ">a\n>b\nAC\n", 4, {{true, ">a", "0"}, {true, ">b", "0 A C"}}},
    {"LastLineWithoutLineEnd", ">a desc\nAC\nG", 4, {{true, ">a desc", "0 A C G"}}},
    {"TitleOnlyAtEnd", ">only", 4, {{true, ">only", "0"}}},
    {"CaseKeptXReadAsN", ">id\nacgtXx\n", 4, {{true, ">id", "0 a c g t N n"}}},
    {"BlankCharacters", ">id\n--AC-G..T~\n", 4, {{true, ">id", "2 A C1 G2 T1"}}},
    {"NumericCount", ">id\nAC12GT\n", 4, {{true, ">id", "0 A C12 G T"}}},
    {"NumericCountAcrossLines", ">id\nAC1\n2GT\n", 4, {{true, ">id", "0 A C12 G T"}}},
    {"BlankRunAcrossLines", ">id\nAC--\n---GT\n", 4, {{true, ">id", "0 A C5 G T"}}},
    {"RunOnItsOwnLine", ">id\nAC\n7\nGT\n", 4, {{true, ">id", "0 A C7 G T"}}},
    {"DigitsExtendARunFromThePreviousLine", ">id\n..\n3A\n", 4, {{true, ">id", "23 A"}}},
    {"TrailingBlanksToLastLetter", ">id\nAC\n---\n>b\nG\n", 4, {{true, ">id", "0 A C3"}, {true, ">b", "0 G"}}},
    {"BlanksWithoutLetters", ">id\n----\n", 4, {{true, ">id", "4"}}},
    {"IndentedAndEmptyLinesSkipped", ">id\n  AC\n\n\tGT\n", 4, {{true, ">id", "0 A C G T"}}},
    {"BlankAfterNumberRestartsRun", ">id\nA5-C\n", 4, {{true, ">id", "0 A5 C"}}},
    {"NumberAfterBlankExtendsRun", ">id\nA-5C\n", 4, {{true, ">id", "0 A15 C"}}},
    {"RunCountPassing32BitsIsInvalid", ">x\nA4294967296C\n>y\nA4294967295C\n", 4,
     {{false, ">x", "0"}, {true, ">y", "0 A4294967295 C"}}},
    {"CarriageReturnOnlyLineEnds", ">a\rAC\r>b\rGT\r", 4, {{false, ">a\rAC\r>b\rGT", "0"}}},
    {"CarriageReturnsBeforeLineFeed", ">a\r\r\nAC\r\n", 4, {{true, ">a\r", "0 A C"}}},
    {"SpaceInsideLine", ">x\nAC 12GT\n>y\nTT\n", 4, {{false, ">x", "0"}, {true, ">y", "0 T T"}}},
    {"TabAtLineEnd", ">x\nAC\t\n>y\nA\n", 4, {{false, ">x", "0"}, {true, ">y", "0 A"}}},
    {"TitleMarkInsideLine", ">x\nAC>GT\nGG\n>y\nA\n", 4, {{false, ">x", "0"}, {true, ">y", "0 A"}}},
    {"RefusedByDegeneracy3", ">x\nACN\nGG\n>y\nACB\n", 3, {{false, ">x", "0"}, {true, ">y", "0 A C B"}}},
    {"RefusedByDegeneracy1", ">x\nACR\n>y\nACGT\n", 0, {{false, ">x", "0"}, {true, ">y", "0 A C G T"}}},
    {"InvalidLastRecord", ">a\nA\n>x\nA*C\nGG\n", 4, {{true, ">a", "0 A"}, {false, ">x", "0"}}},
    {"InvalidThenJunkLines", ">x\nA?\nno title here\n>y\nC\n", 4, {{false, ">x", "0"}, {true, ">y", "0 C"}}},
};

// The same records when no line is ever whole in the buffer.
TEST_P(ReaderCases, ReadsTheSameThroughANarrowBuffer)
{
    NarrowBuffer buffer(GetParam().input, 3);
    std::istream input(&buffer);
    ExpectRecords(GetParam(), input);
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderCases, ::testing::ValuesIn(ReadCaseTable),
                         [](const ::testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

TEST(NucDNARead, VeryLongLineIsReadWhole)
{
    std::string letters;
    for (int i = 0; i < 250000; ++i) letters += "AcGT";
    const std::string input = ">genome\n" + letters + "--\n>next\nGG\n";
    std::istringstream stream(input);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&stream);
    ASSERT_TRUE(reader.Read(dna));
    ASSERT_EQ(dna.LetterCount(), 1000000u);
    EXPECT_EQ(CellNuc(dna.SequenceBegin()[1]), Fasta2SNuc['A']);
    EXPECT_EQ(CellNuc(dna.SequenceBegin()[999999]), Fasta2SNuc['G']);
    EXPECT_EQ(CellBlanks(dna.SequenceEnd()[-1]), 2u);
    ASSERT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.Title(), ">next");
    EXPECT_EQ(dna.LetterCount(), 2u);
}

TEST(NucDNARead, InvalidLongLineResumesAtNextTitle)
{
    const std::string input = ">bad\n" + std::string(300000, 'A') + " " + std::string(300000, 'C') + "\n>good\nA\n";
    std::istringstream stream(input);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&stream);
    EXPECT_FALSE(reader.Read(dna));
    EXPECT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.Title(), ">good");
}

TEST(NucDNARead, FailedStreamCountsAsExhausted)
{
    std::istringstream stream(">a\nAC\n");
    stream.setstate(std::ios::failbit);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&stream);
    EXPECT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.LetterCount(), 0u);
    EXPECT_TRUE(stream.eof());
}

// Gives `text`, then fails the way a file stream does on a read error (a
// directory opened as a file, a failing device): by throwing.
class FailingBuffer : public std::stringbuf {
public:
    explicit FailingBuffer(const std::string& text) : std::stringbuf(text, std::ios::in) {}

protected:
    int_type underflow() override
    {
        const int_type c = std::stringbuf::underflow();
        if (traits_type::eq_int_type(c, traits_type::eof())) throw std::ios_base::failure("read error");
        return c;
    }
};

TEST(NucDNARead, ReadErrorRejectsTheRecordInsteadOfEndingIt)
{
    for (const std::string text : {"", ">cut\nACGT\n"}) {
        SCOPED_TRACE(text);
        FailingBuffer buffer(text);
        std::istream stream(&buffer);
        NucDNA dna;
        FastaReader reader;
        reader.SetInputStream(&stream);
        EXPECT_FALSE(reader.Read(dna));
        EXPECT_TRUE(stream.bad());
        EXPECT_EQ(dna.LetterCount(), 0u);
    }
}

TEST(NucDNARead, SeekNextDnaStopsAtTheNextTitle)
{
    std::istringstream stream("  skip me\n AC\n>next\nA\n");
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&stream);
    reader.SeekNextDNA();
    EXPECT_EQ(stream.peek(), '>');
    reader.SeekNextDNA();
    EXPECT_EQ(stream.peek(), '>');
}

// A file with CR LF line ends, junk before the first title and an aligned
// record: counted the way the run driver loops, until end of input.
TEST(NucDNARead, ReadsAFileUntilEndOfInput)
{
    std::ifstream file(TestData("nucleotide/mixed.fasta"), std::ios::binary);
    ASSERT_TRUE(file.is_open());
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&file);
    reader.SetConversionTable(FASTA2SNucTableArray[3]);
    std::vector<std::string> seen;
    while (!file.eof()) {
        const bool ok = reader.Read(dna);
        if (ok && dna.LetterCount() == 0 && file.eof()) break;
        seen.push_back(std::string(ok ? "ok " : "invalid ") + dna.Title() + " " + DescribeCells(dna));
    }
    const std::vector<std::string> expected = {
        "ok >seq1 first record 0 A C G T A C G T",
        "ok >seq2 aligned 3 A C2 G1 T A12 C4",
        "invalid >seq3 has N 0",
        "ok >seq4 0 a c g t",
    };
    EXPECT_EQ(seen, expected);
}

TEST(NucDNAReadBuffers, RecordsReuseTheCellStorage)
{
    std::istringstream stream(">a\nACGTACGT\n>b\nAC\n");
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&stream);
    ASSERT_TRUE(reader.Read(dna));
    const SeqCell* storage = dna.SequenceBegin();
    ASSERT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.SequenceBegin(), storage);
    EXPECT_EQ(dna.LetterCount(), 2u);
}

}  // namespace

namespace {

// RNA letters with the table a run uses by default: U and u read as T and
// t, every other letter unchanged, and refused by the plain DNA table.
TEST(NucDNARead, UReadAsTOnlyWithTheRnaTable)
{
    const std::string rna = ">r\nACGUacgu-UN\n";
    std::istringstream input(rna);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(SequenceLetterTable(4, true));
    ASSERT_TRUE(reader.Read(dna));
    EXPECT_EQ(DescribeCells(dna), "0 A C G T a c g t1 T N");

    std::istringstream again(rna);
    reader.SetInputStream(&again);
    reader.SetConversionTable(SequenceLetterTable(4, false));
    EXPECT_FALSE(reader.Read(dna));
    EXPECT_EQ(reader.Rejection().cause, RecordRejection::Cause::RefusedCharacter);
    EXPECT_EQ(reader.Rejection().character, 'U');
}

struct RejectionCase {
    const char* name;
    std::string input;
    RecordRejection::Cause cause;
    std::uint64_t line;
    unsigned char character;
};

std::ostream& operator<<(std::ostream& out, const RejectionCase& c) { return out << c.name; }

class Rejections : public ::testing::TestWithParam<RejectionCase> {};

// The line number counts every line of the input, whatever the reader
// skipped on its way: blank lines, junk before the first title, the rest
// of earlier refused records, CRLF ends.
TEST_P(Rejections, NameTheLineAndTheCause)
{
    const RejectionCase& c = GetParam();
    std::istringstream input(c.input);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(SequenceLetterTable(2, false));
    bool refused = false;
    while (!refused && input.good()) refused = !reader.Read(dna);
    ASSERT_TRUE(refused);
    EXPECT_EQ(reader.Rejection().cause, c.cause);
    EXPECT_EQ(reader.Rejection().line, c.line);
    EXPECT_EQ(reader.Rejection().character, c.character);
}

using Cause = RecordRejection::Cause;

const RejectionCase RejectionTable[] = {
    {"FirstSequenceLine", ">a\nACZT\n", Cause::RefusedCharacter, 2, 'Z'},
    {"AfterBlankLinesAndJunk", "junk\n\n>a\nAC\n\n  \nGT\nAN\n", Cause::RefusedCharacter, 8, 'N'},
    {"RefusedInTheMiddleOfARecord", ">a\nA*\nAC\nAC\n>b\nAC\nA!C\n", Cause::RefusedCharacter, 2, '*'},
    {"CrLfLineEnds", ">a\r\nAC\r\nAC\r\nA?\r\n", Cause::RefusedCharacter, 4, '?'},
    {"DegenerateLetterAboveTheLimit", ">a\nACGTR\nACGTH\n", Cause::RefusedCharacter, 3, 'H'},
    {"BlankCountPastThirtyTwoBits", ">a\nAC\nA4294967296C\n", Cause::BlankCountTooLarge, 3, 0},
    {"CarriageReturnOnly", "\n\n>a\rAC\r", Cause::CarriageReturnLineEnds, 3, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Rejections, ::testing::ValuesIn(RejectionTable),
                         [](const ::testing::TestParamInfo<RejectionCase>& test) { return std::string(test.param.name); });

// After a refused record the next one is numbered from the true line.
TEST(NucDNARead, LineNumbersGoOnAfterARefusedRecord)
{
    std::istringstream input(">a\nA*\nAC\n>b\nAC\n\n>c\nGG!\n");
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(SequenceLetterTable(4, true));
    EXPECT_FALSE(reader.Read(dna));
    EXPECT_EQ(reader.Rejection().line, 2u);
    EXPECT_TRUE(reader.Read(dna));
    EXPECT_FALSE(reader.Read(dna));
    EXPECT_EQ(reader.Rejection().line, 8u);
    EXPECT_EQ(reader.Rejection().character, '!');
}

// A record of more letters than the limit is refused at the line where it
// passes it; the next record is read as usual. Blank columns cost no cell
// and do not count.
struct LimitCase {
    const char* name;
    std::string record;  // followed by ">next\nGG\n"
    bool ok;
    std::uint64_t line;  // of the refusal
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

class LetterLimit : public ::testing::TestWithParam<LimitCase> {};

const LimitCase LimitTable[] = {
    {"JustUnder", ">r\nACGTACGTA\n", true, 0},
    {"AtTheLimitOverTwoLines", ">r\nACGTA\nCGTAC\n", true, 0},
    {"BlanksDoNotCount", ">r\n--AC-GT..AC~\nGTAC12\n", true, 0},
    {"OverAtALineBreak", ">r\nACGTA\nCGTAC\nG\nTTTT\n", false, 4},
    {"OverInsideALine", ">r\nACG\nTACGTACGTACGT\nAAA\n", false, 3},
    {"OverBeforeARefusedCharacter", ">r\nACGTACGTACG\nZZ\n", false, 2},
    {"OverOnTheLastLineWithoutLineEnd", ">r\nACGTACGTACGT", false, 2},
};

TEST_P(LetterLimit, RefusesLongerRecordsAndReadsTheNext)
{
    const LimitCase& c = GetParam();
    const bool lastRecord = c.record.back() != '\n';
    const std::string text = lastRecord ? c.record : c.record + ">next\nGG\n";
    for (const std::size_t window : {text.size(), std::size_t{3}}) {
        SCOPED_TRACE("window " + std::to_string(window));
        NarrowBuffer buffer(text, window);
        std::istream input(&buffer);
        NucDNA dna;
        FastaReader reader;
        reader.SetInputStream(&input);
        reader.SetMaxLetters(10);
        EXPECT_EQ(reader.Read(dna), c.ok);
        EXPECT_EQ(dna.Title(), ">r");
        if (c.ok) {
            EXPECT_EQ(reader.Rejection().cause, RecordRejection::Cause::None);
        } else {
            EXPECT_EQ(reader.Rejection().cause, RecordRejection::Cause::TooManyBases);
            EXPECT_EQ(reader.Rejection().line, c.line);
            EXPECT_EQ(reader.Rejection().limit, 10u);
            EXPECT_EQ(dna.LetterCount(), 0u);
        }
        if (lastRecord) continue;
        EXPECT_TRUE(reader.Read(dna));
        EXPECT_EQ(dna.Title(), ">next");
        EXPECT_EQ(DescribeCells(dna), "0 G G");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LetterLimit, ::testing::ValuesIn(LimitTable),
                         [](const ::testing::TestParamInfo<LimitCase>& test) { return std::string(test.param.name); });

// A line far longer than the buffer is read a piece at a time; a blank
// count or a carriage return where a piece would end must read as in one
// piece, and a limit stops the line without reading it into memory whole.
TEST(NucDNARead, LongLineThroughANarrowBufferReadsAsInOnePiece)
{
    for (const std::size_t letters : {65534u, 65535u, 65536u, 65537u}) {
        SCOPED_TRACE(std::to_string(letters));
        const std::string text = ">g\n" + std::string(letters, 'A') + "12-C" + std::string(70000, 'T') + "\r\n>n\nG\n";
        std::istringstream whole(text);
        NarrowBuffer narrowBuffer(text, 1000);
        std::istream narrow(&narrowBuffer);
        NucDNA expected;
        NucDNA dna;
        FastaReader wholeReader;
        FastaReader narrowReader;
        wholeReader.SetInputStream(&whole);
        narrowReader.SetInputStream(&narrow);
        for (int record = 0; record < 2; ++record) {
            ASSERT_TRUE(wholeReader.Read(expected));
            ASSERT_TRUE(narrowReader.Read(dna));
            EXPECT_EQ(dna.Title(), expected.Title());
            EXPECT_EQ(DescribeCells(dna), DescribeCells(expected));
        }
    }
    const std::string text = ">g\n" + std::string(300000, 'A') + "\n>n\nG\n";
    NarrowBuffer buffer(text, 1000);
    std::istream input(&buffer);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetMaxLetters(100000);
    EXPECT_FALSE(reader.Read(dna));
    EXPECT_EQ(reader.Rejection().cause, RecordRejection::Cause::TooManyBases);
    EXPECT_EQ(reader.Rejection().line, 2u);
    EXPECT_TRUE(reader.Read(dna));
    EXPECT_EQ(dna.Title(), ">n");
    EXPECT_EQ(reader.Rejection().cause, RecordRejection::Cause::None);
}

}  // namespace
