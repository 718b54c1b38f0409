/*
 * Tests the sequence writer on records read by the FASTA helpers. WriteCells writes a range of a
 * record's cells to a stream and advances a caller-held column, so lines continue across calls.
 * WriteBlankRun and WriteNumericBlankRun write one gap as dashes or as a count, WriteEntry adds
 * the title line, and WriteTitleFields splits a title into separated fields. Most cases run
 * through one table, where Format builds the output settings and Written writes a whole first
 * record from column 0; round-trip and golden tests write the records of aligned.fasta in several
 * formats.
 */
#include "nucleotide/SequenceWriter.h"

#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNATestHelpers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Sets only the four fields the tests vary; the rest, such as LineSeparator, keep what a
// default-constructed DNA_Out_Format holds.
DNA_Out_Format Format(std::uint32_t width, bool dropBlanks, bool uppercase = false, bool numeric = false)
{
    DNA_Out_Format format;
    format.LineWidth = width;
    format.DropBlanks = dropBlanks;
    format.Uppercase = uppercase;
    format.NumericBlanks = numeric;
    return format;
}

// The cells of the first record of `record` written with `format`, from
// column 0.
std::string Written(const std::string& record, const DNA_Out_Format& format)
{
    const NucDNA dna = ReadFirstRecord(record);
    std::ostringstream out;
    // Column 0 gives the first line the full width; WriteCells updates the column in place as it
    // writes.
    std::uint32_t column = 0;
    WriteCells(out, format, dna, dna.SequenceBegin(), dna.SequenceEnd(), column);
    return out.str();
}

// One table row; name serves both as the gtest instance name and as the printed case, so it must
// be unique and made of letters, digits and underscores.
struct WriteCase {
    const char* name;
    std::string record;
    DNA_Out_Format format;
    std::string expected;
};

// Lets gtest print a failing row by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.name; }

class WriterCases : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriterCases, WritesTheWholeRecord) { EXPECT_EQ(Written(GetParam().record, GetParam().format), GetParam().expected); }

// Worked rows: 200 letters at width 80 give lines of 80, 80 and 40 with no separator after the
// last. In LongRunWidth170 the leading A takes column 1, so 169 dashes finish the first line, 170
// fill the second and 400 - 169 - 170 = 61 remain before C. A count such as 12 moves to the next
// line when it would end exactly at the width (ACG12T at width 5) but stays when it ends earlier
// (AC12G). Width 0 breaks before every character, the first included, and '.' and '~' read as
// blanks.
const WriteCase WriteCaseTable[] = {
    {"Width80NoTrailingSeparator", ">id\n" + std::string(200, 'A'), Format(80, true),
     std::string(80, 'A') + "\n" + std::string(80, 'A') + "\n" + std::string(40, 'A')},
    {"ExactlyOneLine", ">id\nACGTA\n", Format(5, true), "ACGTA"},
    {"DropBlanks", ">id\n--AC-G\n", Format(80, true), "ACG"},
    {"KeepBlanks", ">id\n--AC-G\n", Format(80, false), "--AC-G"},
    {"KeepBlanksFromCounts", ">id\n2AC1G3\n", Format(80, false), "--AC-G---"},
    {"BlanksWrapWithLetters", ">id\nAC----GT\n", Format(3, false), "AC-\n---\nGT"},
    {"LongRunNoLineBreaks", ">id\nA300C\n", Format(DNA_Out_Format::NoLineBreaks, false), "A" + std::string(300, '-') + "C"},
    {"LongRunWidth170", ">id\nA400C\n", Format(170, false),
     "A" + std::string(169, '-') + "\n" + std::string(170, '-') + "\n" + std::string(61, '-') + "C"},
    {"UppercaseTable", ">id\nacgtXn\n", Format(80, true, true), "ACGTNN"},
    {"CaseKept", ">id\nacGTx\n", Format(80, true), "acGTn"},
    {"NumericBlanks", ">id\n--AC-G..T~\n", Format(80, false, false, true), "2AC1G2T1"},
    {"NumericDropped", ">id\n--AC-G\n", Format(80, true, false, true), "ACG"},
    {"NumberNeverEndsAtTheWidth", ">id\nACG12T\n", Format(5, false, false, true), "ACG\n12T"},
    {"NumberFitsBeforeTheWidth", ">id\nAC12GT\n", Format(5, false, false, true), "AC12G\nT"},
    {"EmptyRecordLeadingBlanks", ">id\n---\n", Format(80, false), "---"},
    {"WidthZeroBreaksBeforeEveryCharacter", ">id\nA2C\n", Format(0, false), "\nA\n-\n-\nC"},
    // Letters without blanks after them go a run at a time, blanks kept.
    {"LetterRunsWrapBetweenBlanks", ">id\nACGTACG-TT--ACGTACGTA\n", Format(4, false),
     "ACGT\nACG-\nTT--\nACGT\nACGT\nA"},
    {"LetterRunLongerThanTheBuffer", ">id\n-" + std::string(10000, 'A') + "-C\n",
     Format(DNA_Out_Format::NoLineBreaks, false), "-" + std::string(10000, 'A') + "-C"},
    {"WidthZeroLetterRun", ">id\nAC1G\n", Format(0, false), "\nA\nC\n-\nG"},
};

// The generator returns the row's own name, so each instance is reported under it.
INSTANTIATE_TEST_SUITE_P(Table, WriterCases, ::testing::ValuesIn(WriteCaseTable),
                         [](const ::testing::TestParamInfo<WriteCase>& param) { return std::string(param.param.name); });

// Writes one blank run from a chosen column; format and column stay in the fixture so a test can
// check the column afterwards or write again with the same state, and out keeps everything written
// in that test.
class BlankRunAtColumn : public ::testing::Test {
protected:
    std::string Run(std::uint32_t width, std::uint32_t startColumn, std::uint32_t count, bool numeric)
    {
        format = Format(width, false, false, numeric);
        column = startColumn;
        WriteBlankRun(out, format, count, column);
        return out.str();
    }
    DNA_Out_Format format;
    std::uint32_t column = 0;
    std::ostringstream out;
};

TEST_F(BlankRunAtColumn, DashesFillTheLineThenBreak)
{
    // Width 10 from column 8: two dashes reach the width, a break follows, and the other three
    // start the next line, leaving column 3.
    EXPECT_EQ(Run(10, 8, 5, false), "--\n---");
    EXPECT_EQ(column, 3u);
}

TEST_F(BlankRunAtColumn, DashesAtAFullLineBreakFirst)
{
    // A column already at the width breaks before the first dash.
    EXPECT_EQ(Run(10, 10, 2, false), "\n--");
    EXPECT_EQ(column, 2u);
}

TEST_F(BlankRunAtColumn, NumberMovesToTheNextLineWhenItWouldReachTheWidth)
{
    // The count 12 would occupy columns 9 and 10, ending at the width, so the break comes first
    // and the two digits leave column 2.
    EXPECT_EQ(Run(10, 8, 12, true), "\n12");
    EXPECT_EQ(column, 2u);
}

TEST_F(BlankRunAtColumn, NumberThatEndsBeforeTheWidthStays)
{
    // The single digit ends at column 9, below the width, so there is no break and the column
    // becomes 9.
    EXPECT_EQ(Run(10, 8, 5, true), "5");
    EXPECT_EQ(column, 9u);
}

TEST_F(BlankRunAtColumn, ZeroWritesNothing)
{
    EXPECT_EQ(Run(10, 10, 0, false), "");
    // Reuses the fixture's width and column 10 left by Run; a zero count writes neither a digit
    // nor a break.
    WriteNumericBlankRun(out, format, 0, column);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(column, 10u);
}

TEST_F(BlankRunAtColumn, LargestCount)
{
    // The largest 32-bit count is written as all ten digits on an unbroken line.
    EXPECT_EQ(Run(DNA_Out_Format::NoLineBreaks, 0, 4294967295u, true), "4294967295");
}

TEST(WriteCells, ContinuesTheCurrentLineAcrossCalls)
{
    const NucDNA dna = ReadFirstRecord(">id\nACGTACGT\n");
    std::ostringstream out;
    const DNA_Out_Format format = Format(3, true);
    std::uint32_t column = 0;
    const SeqCell* begin = dna.SequenceBegin();
    // In these tests the cell at SequenceBegin holds the blanks before the first letter, so letter
    // n sits at begin + n. This call writes AC and leaves column 2; the next writes A to reach
    // width 3, breaks, then CGT, leaving column 3.
    WriteCells(out, format, dna, begin + 1, begin + 3, column);
    WriteCells(out, format, dna, begin + 5, begin + 9, column);
    EXPECT_EQ(out.str(), "ACA\nCGT");
    EXPECT_EQ(column, 3u);
}

TEST(WriteCells, RangeOutsideTheRecordThrows)
{
    const NucDNA dna = ReadFirstRecord(">id\n--ACGT\n");
    const DNA_Out_Format format = Format(80, false);
    const NucDNA other = ReadFirstRecord(">o\nACGT\n");
    std::ostringstream out;
    std::uint32_t column = 0;
    const SeqCell* begin = dna.SequenceBegin();
    // Each bad range throws: end before begin, end past SequenceEnd, cells of another record, and
    // a default-constructed record; the empty output checked afterwards shows none of them wrote
    // part of the range first.
    EXPECT_THROW(WriteCells(out, format, dna, begin + 3, begin + 2, column), NucDNA_OutOfRange);
    EXPECT_THROW(WriteCells(out, format, dna, begin + 1, dna.SequenceEnd() + 1, column), NucDNA_OutOfRange);
    EXPECT_THROW(WriteEntry(out, Format(80, true), dna, other.SequenceBegin(), other.SequenceEnd()),
                 NucDNA_OutOfRange);
    const NucDNA empty;
    EXPECT_THROW(WriteCells(out, format, empty, empty.SequenceBegin(), empty.SequenceEnd(), column),
                 NucDNA_OutOfRange);
    EXPECT_EQ(out.str(), "");
    // An empty range holds no cell, not even the start cell's blanks.
    WriteCells(out, format, dna, begin, begin, column);
    EXPECT_EQ(out.str(), "");
    // The start cell alone holds the two leading blanks of --ACGT, written as dashes because
    // blanks are kept.
    WriteCells(out, format, dna, begin, begin + 1, column);
    EXPECT_EQ(out.str(), "--");
}

// The whole format is the one given, line separator included; nothing of
// it stays with the record.
TEST(WriteEntry, TakesEveryFieldFromTheGivenFormat)
{
    const NucDNA dna = ReadFirstRecord(">id desc\n-acgTA\n");
    DNA_Out_Format entryFormat = Format(3, false, true);
    entryFormat.LineSeparator = '|';
    std::ostringstream entry;
    // Four cells: the leading blank and a, c, g, upper-cased and broken at width 3 with the '|'
    // separator, while the title line and the entry's final end stay '\n'.
    WriteEntry(entry, entryFormat, dna, dna.SequenceBegin(), dna.SequenceBegin() + 4);
    EXPECT_EQ(entry.str(), ">id desc\n-AC|G\n");

    // A second entry with a fresh format keeps lower case and drops the blank, so nothing of the
    // first format carried over.
    WriteEntry(entry, Format(7, true), dna, dna.SequenceBegin(), dna.SequenceEnd());
    EXPECT_EQ(entry.str(), ">id desc\n-AC|G\n>id desc\nacgTA\n");
}

// insert may be null; when given, it starts the middle field.
struct TitleCase {
    std::string title;
    const char* insert;
    std::string expected;
};

TEST(WriteTitleFields, SplitsAtTheFirstAndLastSpace)
{
    // The first space ends the id and the last one starts the final field; with one space the
    // middle field is empty, and with none both later fields are empty but their separators are
    // still written.
    const TitleCase cases[] = {
        {">AB1 Bacteria; Firmicutes 1420", nullptr, ">AB1\tBacteria; Firmicutes\t1420"},
        {">AB1 x", nullptr, ">AB1\t\tx"},
        {">AB1", nullptr, ">AB1\t\t"},
        {">id", nullptr, ">id\t\t"},
        {">AB1 a b c", "INS:", ">AB1\tINS:a b\tc"},
        {">AB1", "INS:", ">AB1\tINS:\t"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        const NucDNA dna = ReadFirstRecord(c.title + "\nAC\n");
        std::ostringstream out;
        WriteTitleFields(out, dna.Title(), c.insert, '\t');
        EXPECT_EQ(out.str(), c.expected);
    }
}

// Written with blanks, as dashes or as counts and at any width, an aligned
// record reads back to the same cells.
TEST(WriteRoundTrip, WrittenRecordsReadBackUnchanged)
{
    std::ifstream file(TestData("nucleotide/aligned.fasta"));
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&file);
    // Only the first three records are checked; ASSERT stops the test if the file holds fewer.
    for (int record = 0; record < 3; ++record) {
        ASSERT_TRUE(reader.Read(dna));
        // Dashes at width 7, counts at width 60, and counts at width 5, where numbers are often
        // pushed to the next line.
        const DNA_Out_Format formats[] = {Format(7, false), Format(60, false, false, true),
                                          Format(5, false, false, true)};
        for (const DNA_Out_Format& format : formats) {
            std::ostringstream out;
            WriteEntry(out, format, dna, dna.SequenceBegin(), dna.SequenceEnd());
            const NucDNA back = ReadFirstRecord(out.str());
            EXPECT_EQ(back.Title(), dna.Title());
            // On failure the written text is printed to show which format changed the record.
            EXPECT_EQ(DescribeCells(back), DescribeCells(dna)) << out.str();
        }
    }
}

TEST(WriteGolden, AlignedRecordsInSeveralFormats)
{
    std::ifstream file(TestData("nucleotide/aligned.fasta"));
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&file);
    std::ostringstream out;
    // Stops at the end of the file or at the first record with no letters, whichever comes first.
    while (reader.Read(dna) && dna.LetterCount() != 0) {
        WriteEntry(out, Format(60, false), dna, dna.SequenceBegin(), dna.SequenceEnd());
        WriteEntry(out, Format(60, true, true), dna, dna.SequenceBegin(), dna.SequenceEnd());
        // This range leaves out the first two cells and the last one, so the golden file also
        // covers partial entries.
        WriteEntry(out, Format(20, false, false, true), dna, dna.SequenceBegin() + 2, dna.SequenceEnd() - 1);
    }
    ExpectMatchesGolden(out.str(), "nucleotide/aligned_written.txt");
}

}  // namespace
