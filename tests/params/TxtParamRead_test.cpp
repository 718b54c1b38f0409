/*
 * Checks how a parameter text is read into TestChain. Each table row feeds a text to ReadOutcome
 * and compares either the listing line of one parameter or a short account of the exception,
 * grouped by kind of value, by line layout and by repeated assignment. Further tests cover reading
 * from files, what stays assigned after the first error, and the line number and hint carried by
 * an unknown-name error.
 */
#include "TestChain.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct ReadCase {
    const char* file;
    const char* param;
    const char* outcome;
};

// Prints the row's text in quotes so a failing row can be identified.
std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << '"' << c.file << '"'; }

class ReadLines : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLines, StoreOrRefuseTheValue)
{
    EXPECT_EQ(ReadOutcome(GetParam().file, GetParam().param), GetParam().outcome);
}

// Integers: digits after an optional minus are read and anything after them ignored (3x gives 3),
// a signed zero and a leading plus are refused, and 2147483647 is the largest accepted. A value
// matching a dictionary entry is listed by its symbol, so Limit -1 shows NO and Histos 0 shows
// ALL.
const ReadCase IntegerCases[] = {
    {"Count 7\n", "Count", "set Count [i] = 7"},
    {"Count 3x\n", "Count", "set Count [i] = 3"},
    {"Count 00\n", "Count", "set Count [i] = 0"},
    {"Count -12\n", "Count", "set Count [i] = -12"},
    {"Count x3\n", "Count", "invalid Count: x3"},
    {"Count -0\n", "Count", "invalid Count: -0"},
    {"Count +0\n", "Count", "invalid Count: +0"},
    {"Count\t\n", "Count", "invalid Count: "},
    {"Count \"\"\n", "Count", "invalid Count: "},
    {"Count = 7\n", "Count", "invalid Count: ="},
    {"Count 2147483647\n", "Count", "set Count [i] = 2147483647"},
    {"Count 2147483648\n", "Count", "invalid Count: 2147483648"},
    {"Count 4294967297\n", "Count", "invalid Count: 4294967297"},
    {"Limit no\n", "Limit", "set Limit [i] = NO"},
    {"Limit NO\n", "Limit", "set Limit [i] = NO"},
    {"Limit -1\n", "Limit", "set Limit [i] = NO"},
    {"Limit -7\n", "Limit", "set Limit [i] = -7"},
    {"Limit yes\n", "Limit", "invalid Limit: yes"},
    {"Histos all\n", "Histos", "set Histos [i] = ALL"},
    {"Histos None\n", "Histos", "set Histos [i] = NONE"},
    {"Histos 0\n", "Histos", "set Histos [i] = ALL"},
    {"Histos 5\n", "Histos", "set Histos [i] = 5"},
};
INSTANTIATE_TEST_SUITE_P(Integer, ReadLines, ::testing::ValuesIn(IntegerCases));

// Booleans accept yes, true, t, y and no, f, false in any case; numbers are refused, and refused
// texts are echoed upper-cased.
const ReadCase BooleanCases[] = {
    {"Flag yes\n", "Flag", "set Flag [b] = YES"},
    {"Flag True\n", "Flag", "set Flag [b] = YES"},
    {"Flag t\n", "Flag", "set Flag [b] = YES"},
    {"Flag Y\n", "Flag", "set Flag [b] = YES"},
    {"Flag no\n", "Flag", "set Flag [b] = NO"},
    {"Flag F\n", "Flag", "set Flag [b] = NO"},
    {"Flag false\n", "Flag", "set Flag [b] = NO"},
    {"Flag 1\n", "Flag", "invalid Flag: 1"},
    {"Flag yess\n", "Flag", "invalid Flag: YESS"},
    {"Flag \"yes \"\n", "Flag", "invalid Flag: YES "},
};
INSTANTIATE_TEST_SUITE_P(Boolean, ReadLines, ::testing::ValuesIn(BooleanCases));

// A double equal to a dictionary value lists as the symbol (0.50 as HALF). A character takes
// exactly one. A text takes the first word or the quoted part, an unclosed quote runs to the line
// end, and later words are ignored.
const ReadCase OtherScalarCases[] = {
    {"Ratio 2.25\n", "Ratio", "set Ratio [d] = 2.25"},
    {"Ratio 0.0\n", "Ratio", "set Ratio [d] = 0"},
    {"Ratio half\n", "Ratio", "set Ratio [d] = HALF"},
    {"Ratio 0.50\n", "Ratio", "set Ratio [d] = HALF"},
    {"Ratio abc\n", "Ratio", "invalid Ratio: abc"},
    {"Ratio -0.0e\n", "Ratio", "invalid Ratio: -0.0e"},
    {"Ratio nan\n", "Ratio", "set Ratio [d] = nan"},
    {"Letter q\n", "Letter", "set Letter [c] = q"},
    {"Letter qq\n", "Letter", "invalid Letter: qq"},
    {"Letter \"\"\n", "Letter", "invalid Letter: "},
    {"Title plain\n", "Title", "set Title [string] = \"plain\""},
    {"Title plain rest ignored\n", "Title", "set Title [string] = \"plain\""},
    {"Title \"two  words\" ignored\n", "Title", "set Title [string] = \"two  words\""},
    {"Title \t \"open to the end \n", "Title", "set Title [string] = \"open to the end \""},
    {"Title \"\"\n", "Title", "set Title [string] = \"\""},
    {"Title   \n", "Title", "set Title [string] = \"\""},
};
INSTANTIATE_TEST_SUITE_P(OtherScalars, ReadLines, ::testing::ValuesIn(OtherScalarCases));

// Lists split a quoted value at spaces and tabs, each line appends to what earlier lines gave, a
// blank value leaves an empty list that still counts as set, and dictionary symbols apply item by
// item.
const ReadCase ListCases[] = {
    {"Files a.fa\n", "Files", "set Files [multiple string] = \n  \"a.fa\""},
    {"Files \" a.fa \t b.fa  c.fa \"\n", "Files",
     "set Files [multiple string] = \n  \"a.fa\"\n  \"b.fa\"\n  \"c.fa\""},
    {"Files b.fa\nFiles a.fa c.fa\nFiles \"d.fa e.fa\"\n", "Files",
     "set Files [multiple string] = \n  \"b.fa\"\n  \"a.fa\"\n  \"d.fa\"\n  \"e.fa\""},
    {"Files   \n", "Files", "set Files [multiple string] = "},
    {"Numbers \"1 no 3\"\nNumbers 4\n", "Numbers", "set Numbers [multiple int] = 1 NO 3 4"},
    {"Numbers \"1 x 3\"\n", "Numbers", "invalid Numbers: x"},
    {"Reals \"1.5 0 2\"\n", "Reals", "set Reals [multiple double] = 1.5 0 2"},
    {"Reals \"1.5 -0\"\n", "Reals", "invalid Reals: -0"},
};
INSTANTIATE_TEST_SUITE_P(Lists, ReadLines, ::testing::ValuesIn(ListCases));

// Layout: ';' starts a comment anywhere on a line, blanks and tabs around the name are skipped, CR
// LF ends are accepted and the last line needs no end. A name with no value is reported as
// unknown, and a name with no blank before its value is a syntax error that stops the read before
// any later line.
const ReadCase LayoutCases[] = {
    {"", "Count", "default Count [i] = 4"},
    {"\n\n; Count 9\n   ;Count 8\n\t\n", "Count", "default Count [i] = 4"},
    {"Count 7 ; Count 9\n", "Count", "set Count [i] = 7"},
    {"   \tCount\t \t7\n", "Count", "set Count [i] = 7"},
    {"Count 7\r\nFlag yes\r\n", "Count", "set Count [i] = 7"},
    {"Flag yes\r\n", "Flag", "set Flag [b] = YES"},
    {"Title \"a b\"\r\n", "Title", "set Title [string] = \"a b\""},
    {"Flag no\nCount 7", "Count", "set Count [i] = 7"},
    {"Bogus 1\n", "Count", "unknown Bogus"},
    {"count 7\n", "Count", "unknown count"},
    {"Count\n", "Count", "unknown Count"},
    {"Count\r\n", "Count", "unknown Count"},
    {"Count=7\n", "Count", "syntax Count=7"},
    {"Count-7\n", "Count", "syntax Count-7"},
    {"=7\n", "Count", "syntax =7"},
    {"Count 7\nCount=8\nCount 9\n", "Count", "syntax Count=8"},
};
INSTANTIATE_TEST_SUITE_P(Layout, ReadLines, ::testing::ValuesIn(LayoutCases));

// The old value is the stored one as the listings show it; the new one
// goes through the dictionary as a number (booleans as 1/0, characters as
// their code), texts unquoted.
const ReadCase DoubleAssignmentCases[] = {
    {"Count 5\nCount 6\n", "Count",
     "\n\nError: Duplicate assignment to parameter:\n       Count.\n       Old value: 5.\n       New value: 6.\n\n"},
    {"Limit no\nLimit -1\n", "Limit",
     "\n\nError: Duplicate assignment to parameter:\n       Limit.\n       Old value: NO.\n       New value: NO.\n\n"},
    {"Histos 3\nHistos none\n", "Histos",
     "\n\nError: Duplicate assignment to parameter:\n       Histos.\n       Old value: 3.\n       New value: NONE.\n\n"},
    {"Flag yes\nFlag no\n", "Flag",
     "\n\nError: Duplicate assignment to parameter:\n       Flag.\n       Old value: YES.\n       New value: 0.\n\n"},
    {"Ratio 2\nRatio half\n", "Ratio",
     "\n\nError: Duplicate assignment to parameter:\n       Ratio.\n       Old value: 2.\n       New value: HALF.\n\n"},
    {"Letter a\nLetter b\n", "Letter",
     "\n\nError: Duplicate assignment to parameter:\n       Letter.\n       Old value: a.\n       New value: 98.\n\n"},
    {"Title \"a b\"\nTitle c\n", "Title",
     "\n\nError: Duplicate assignment to parameter:\n       Title.\n       Old value: \"a b\".\n       New value: c.\n\n"},
};
INSTANTIATE_TEST_SUITE_P(DoubleAssignment, ReadLines, ::testing::ValuesIn(DoubleAssignmentCases));

// A long list of DNA files on one quoted line must arrive whole, however
// long the line is.
TEST(ReadFromFile, LongQuotedLineIsReadWhole)
{
    TestChain test;
    // The data file holds 40 names on one quoted line and also sets Count to 7, which must still
    // be read.
    test.Chain.ReadFromFile(TestData("params/long_line.txt"));
    ASSERT_EQ(test.Files.size(), 40u);
    EXPECT_EQ(test.Files.front(), "sequences/collection_of_16S_genes_part_01.fasta");
    EXPECT_EQ(test.Files.back(), "sequences/collection_of_16S_genes_part_40.fasta");
    EXPECT_EQ(test.Count, 7);
}

TEST(ReadFromFile, MissingFileNamesTheFile)
{
    TestChain test;
    try {
        // The file name is kept in the exception so Print can show it.
        test.Chain.ReadFromFile("no_such_parameters.txt");
        FAIL() << "no exception";
    } catch (const TxtParamFileNotOpen& e) {
        std::ostringstream text;
        e.Print(text);
        EXPECT_EQ(text.str(), "\n\nError: Could not open file no_such_parameters.txt.\n\n");
    }
}

// Reading stops at the first error; what came before stays assigned, and
// an invalid list item leaves the items before it in the list.
TEST(ReadFromStream, FirstErrorKeepsEarlierAssignments)
{
    TestChain test;
    // Numbers fails at x after 1 and 2 were appended, and the Flag line is never reached.
    std::istringstream in("Count 9\nNumbers \"1 2 x 4\"\nFlag yes\n");
    EXPECT_THROW(test.Chain.ReadFromStream(in), TxtParamInvalidValue);
    EXPECT_EQ(test.Count, 9);
    EXPECT_EQ(test.Numbers, (std::vector<std::int32_t>{1, 2}));
    // Flag keeps false, the default written at registration, and is still reported as default.
    EXPECT_FALSE(test.Flag);
    EXPECT_TRUE(test.Chain.FindParam("Flag")->IsDefault());
}

}  // namespace

namespace {

// One unknown-name row: the file text, the name expected in the error, its 1-based line and the
// expected hint, empty when no registered name is close.
struct UnknownNameCase {
    const char* what;
    std::string fileText;
    std::string name;
    std::size_t line;
    std::string hint;
};

std::ostream& operator<<(std::ostream& out, const UnknownNameCase& c) { return out << c.what; }

class UnknownName : public ::testing::TestWithParam<UnknownNameCase> {};

// Lines are counted as an editor counts them: blank lines, comments and
// CR LF ends included.
TEST_P(UnknownName, CarriesItsLineAndTheNearestRegisteredName)
{
    const UnknownNameCase& c = GetParam();
    TestChain test;
    std::istringstream in(c.fileText);
    try {
        test.Chain.ReadFromStream(in);
        ADD_FAILURE() << "no error";
    } catch (const TxtParamUnknownParam& error) {
        EXPECT_EQ(error.Name(), c.name);
        EXPECT_EQ(error.Line(), c.line);
        EXPECT_EQ(error.Hint(), c.hint);
    }
}

// Hints seen here: a registered name differing only by letter case, by two swapped letters or by
// one dropped letter is suggested; a known name with no value gets a message instead; and
// Wavelength, far from every name, gets none.
const UnknownNameCase UnknownNameCases[] = {
    {"first line", "Titel x\n", "Titel", 1, "did you mean Title?"},
    {"after blank lines and comments", "\n; c\n\n   \nCount 3\nRatoi 1\n", "Ratoi", 6, "did you mean Ratio?"},
    {"CR LF line ends", "Count 3\r\n\r\nflag yes\r\n", "flag", 3, "did you mean Flag?"},
    {"letter case only", "FILES a\n", "FILES", 1, "did you mean Files?"},
    {"nothing near", "Count 3\nWavelength 5\n", "Wavelength", 2, ""},
    {"known name without a value", "Count 3\nTitle\n", "Title", 2, "a value must follow the name."},
    {"unknown name without a value", "Limt\n", "Limt", 1, "did you mean Limit?"},
};

// Rows are named by index because the what texts contain spaces, which gtest names cannot hold.
INSTANTIATE_TEST_SUITE_P(Lines, UnknownName, ::testing::ValuesIn(UnknownNameCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(UnknownName, PrintAddsTheDetailLineAfterTheKnownText)
{
    std::ostringstream withLine;
    // With a line and a hint Print adds line N followed by the hint; with an empty hint just line
    // N; built without a line, it prints only the base text.
    TxtParamUnknownParam("Foward_Output_File_Name", 12, "did you mean Forward_Output_File_Name?").Print(withLine);
    EXPECT_EQ(withLine.str(), "\n\nError: Unknown parameter:\n       Foward_Output_File_Name.\n"
                              "       line 12; did you mean Forward_Output_File_Name?\n\n");
    std::ostringstream nothingNear;
    TxtParamUnknownParam("Wavelength", 2, "").Print(nothingNear);
    EXPECT_EQ(nothingNear.str(), "\n\nError: Unknown parameter:\n       Wavelength.\n       line 2.\n\n");
    std::ostringstream withoutLine;
    TxtParamUnknownParam("Bogus").Print(withoutLine);
    EXPECT_EQ(withoutLine.str(), "\n\nError: Unknown parameter:\n       Bogus.\n\n");
}

}  // namespace
