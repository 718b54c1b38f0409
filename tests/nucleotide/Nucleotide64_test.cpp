/*
 * Checks the nucleotide lookup tables against a letter table written out by hand, then checks the
 * pattern acceptance built on them. Each FASTA byte maps to four things: an SNuc code in a full
 * table and in three tables that refuse higher degeneracy classes, a pattern cell, and a
 * complement letter. The low five bits of a code index the tables that lead back to letters and
 * complements. MakePatternCell and Accepts are tested on chosen cases and on every pair of
 * letters, against the base sets taken from the codes.
 */
#include "nucleotide/Nucleotide64.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// The letter table written out by hand, independent of the rules that
// build the tables.
struct LetterRow {
    char letter;
    SNuc upper;
    SNuc lower;
    SNuc degeneracyClass;
    char complement;
    PatternCell pattern;
};

// In each row, the low four bits of the code are the base set (A 1, G 2, C 4, T 8), and the
// lowercase code is the uppercase one plus 0x10. The class column is 0x20 for two-base letters,
// 0x40 for three-base letters and 0x80 for four-base letters. X shares N's codes.
constexpr LetterRow LetterRows[] = {
    {'A', 0x00000101, 0x00000111, 0x00, 'T', 0x00219E0E}, {'G', 0x00000202, 0x00000212, 0x00, 'C', 0x00125D0D},
    {'C', 0x00000404, 0x00000414, 0x00, 'G', 0x00056B0B}, {'T', 0x00000808, 0x00000818, 0x00, 'A', 0x000AA707},
    {'Y', 0x0000102C, 0x0000103C, 0x20, 'R', 0x00002303}, {'R', 0x00002023, 0x00002033, 0x20, 'Y', 0x00001C0C},
    {'W', 0x00004029, 0x00004039, 0x20, 'W', 0x00008606}, {'S', 0x00008026, 0x00008036, 0x20, 'S', 0x00004909},
    {'K', 0x0001002A, 0x0001003A, 0x20, 'M', 0x00020505}, {'M', 0x00020025, 0x00020035, 0x20, 'K', 0x00010A0A},
    {'D', 0x0004004B, 0x0004005B, 0x40, 'H', 0x00000404}, {'V', 0x00080047, 0x00080057, 0x40, 'B', 0x00000808},
    {'H', 0x0010004D, 0x0010005D, 0x40, 'D', 0x00000202}, {'B', 0x0020004E, 0x0020005E, 0x40, 'V', 0x00000101},
    {'N', 0x0000008F, 0x0000009F, 0x80, 'N', 0x00000000}, {'X', 0x0000008F, 0x0000009F, 0x80, 'N', 0x00000000},
};

// Goes through unsigned char so that tolower, toupper and the table index never see a negative
// value for bytes above 0x7F.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
char Lower(char c) { return static_cast<char>(std::tolower(Byte(c))); }

// Case-insensitive lookup that returns nullptr for any byte that is not one of the sixteen
// letters.
const LetterRow* FindRow(char c)
{
    for (const LetterRow& row : LetterRows)
        if (row.letter == std::toupper(Byte(c))) return &row;
    return nullptr;
}

// Gives zero when the row's class bit is among the refused ones. For example, B (class 0x40) gives
// 0 under 0xC0 but keeps its code under 0x80.
SNuc ExpectedUnder(const LetterRow& row, SNuc value, SNuc refusedClasses)
{
    return (row.degeneracyClass & refusedClasses) != 0 ? 0 : value;
}

TEST(Nucleotide64, ConversionTablesHoldTheLetterTableInBothCases)
{
    for (const LetterRow& row : LetterRows) {
        SCOPED_TRACE(row.letter);
        const char lower = Lower(row.letter);
        EXPECT_EQ(Fasta2SNuc[Byte(row.letter)], row.upper);
        EXPECT_EQ(Fasta2SNuc[Byte(lower)], row.lower);
        // NoDeg4 refuses only class 0x80 (N and X), NoDeg3 also refuses 0x40, and NoDeg2 refuses
        // every degenerate class.
        EXPECT_EQ(Fasta2SNuc_NoDeg4[Byte(row.letter)], ExpectedUnder(row, row.upper, 0x80));
        EXPECT_EQ(Fasta2SNuc_NoDeg4[Byte(lower)], ExpectedUnder(row, row.lower, 0x80));
        EXPECT_EQ(Fasta2SNuc_NoDeg3[Byte(row.letter)], ExpectedUnder(row, row.upper, 0xC0));
        EXPECT_EQ(Fasta2SNuc_NoDeg3[Byte(lower)], ExpectedUnder(row, row.lower, 0xC0));
        EXPECT_EQ(Fasta2SNuc_NoDeg2[Byte(row.letter)], ExpectedUnder(row, row.upper, 0xE0));
        EXPECT_EQ(Fasta2SNuc_NoDeg2[Byte(lower)], ExpectedUnder(row, row.lower, 0xE0));
    }
}

TEST(Nucleotide64, PatternAndComplementTablesHoldTheLetterTableInBothCases)
{
    for (const LetterRow& row : LetterRows) {
        SCOPED_TRACE(row.letter);
        EXPECT_EQ(Fasta2Pattern[Byte(row.letter)], row.pattern);
        EXPECT_EQ(Fasta2Pattern[Byte(Lower(row.letter))], row.pattern);
        EXPECT_EQ(Fasta2CompFasta_table[Byte(row.letter)], row.complement);
        EXPECT_EQ(Fasta2CompFasta_table[Byte(Lower(row.letter))], Lower(row.complement));
    }
    EXPECT_EQ(Fasta2CompFasta_table['I'], 'N');
    EXPECT_EQ(Fasta2CompFasta_table['i'], 'n');
    EXPECT_EQ(Fasta2CompFasta_table['^'], '^');
    EXPECT_EQ(Fasta2Pattern['I'], 0u);
}

TEST(Nucleotide64, EveryOtherByteConvertsToZero)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // FindRow ignores case, so both cases of each letter are skipped here.
        if (FindRow(c) != nullptr) continue;
        SCOPED_TRACE(byte);
        EXPECT_EQ(Fasta2SNuc[byte], 0u);
        EXPECT_EQ(Fasta2SNuc_NoDeg4[byte], 0u);
        EXPECT_EQ(Fasta2SNuc_NoDeg3[byte], 0u);
        EXPECT_EQ(Fasta2SNuc_NoDeg2[byte], 0u);
        EXPECT_EQ(Fasta2Pattern[byte], 0u);
        // These are the three bytes that have a complement but no code.
        if (c != 'I' && c != 'i' && c != '^') {
            EXPECT_EQ(Fasta2CompFasta_table[byte], 0);
        }
    }
}

TEST(Nucleotide64, TableArraysAreIndexedByTheLimitedDegeneracy)
{
    EXPECT_EQ(FASTA2SNucTableArray[1], Fasta2SNuc_NoDeg2.data());
    EXPECT_EQ(FASTA2SNucTableArray[2], Fasta2SNuc_NoDeg3.data());
    EXPECT_EQ(FASTA2SNucTableArray[3], Fasta2SNuc_NoDeg4.data());
    EXPECT_EQ(FASTA2SNucTableArray[4], Fasta2SNuc.data());
    // Max_DNA_Degeneration 3 refuses N but keeps B.
    EXPECT_EQ(FASTA2SNucTableArray[DegeneracyIndex(3)][Byte('N')], 0u);
    EXPECT_EQ(FASTA2SNucTableArray[DegeneracyIndex(3)][Byte('B')], 0x0020004Eu);
    // Degeneracies out of range clamp: anything below 1 selects index 1 and anything above 4
    // selects index 4.
    EXPECT_EQ(DegeneracyIndex(-5), 1);
    EXPECT_EQ(DegeneracyIndex(0), 1);
    EXPECT_EQ(DegeneracyIndex(9), 4);
}

TEST(Nucleotide64, ComplementCodesKeepTheCase)
{
    for (const LetterRow& row : LetterRows) {
        SCOPED_TRACE(row.letter);
        // Indexing by code & 0x1F keeps the base set and the case bit, so the complement comes
        // back in the same case. For example, y is 0x103C, giving index 0x1C, which maps to r's
        // code 0x2033.
        EXPECT_EQ(SNuc2CompSNuc[row.upper & 0x1F], Fasta2SNuc[Byte(row.complement)]);
        EXPECT_EQ(SNuc2CompSNuc[row.lower & 0x1F], Fasta2SNuc[Byte(Lower(row.complement))]);
        EXPECT_EQ(Nuc2CompFASTA[row.upper & 0x1F], row.complement);
        EXPECT_EQ(Nuc2CompFASTA[row.lower & 0x1F], Lower(row.complement));
    }
    EXPECT_EQ(SNuc2CompSNuc[0x103C & 0x1F], 0x2033u);  // y -> r
    // Indexes 0 and 16 carry no bases, in upper and lower case, and map to 0.
    EXPECT_EQ(SNuc2CompSNuc[0], 0u);
    EXPECT_EQ(SNuc2CompSNuc[16], 0u);
}

TEST(Nucleotide64, LetterTablesWriteBackWhatWasRead)
{
    for (const LetterRow& row : LetterRows) {
        // X is written back as N because the two share one code.
        const char written = row.letter == 'X' ? 'N' : row.letter;
        EXPECT_EQ(Nuc2FASTA[row.upper & 0x1F], written);
        EXPECT_EQ(Nuc2FASTA[row.lower & 0x1F], Lower(written));
        // The _upper tables ignore the case bit, so lowercase codes give uppercase letters.
        EXPECT_EQ(Nuc2FASTA_upper[row.lower & 0x1F], written);
        EXPECT_EQ(Nuc2CompFASTA_upper[row.lower & 0x1F], row.complement);
    }
    // Codes with no bases are written as '?'.
    EXPECT_EQ(Nuc2FASTA[0], '?');
    EXPECT_EQ(Nuc2FASTA[16], '?');
    EXPECT_EQ(std::string(ConsecutiveBlanks), std::string(160, '-'));
}

// Acceptance of one sequence letter by one pattern letter.
struct AcceptCase {
    char sequence;
    char pattern;
    int maxDegeneracy;
    bool strict;
    bool alignedOnly;
    bool accepted;
};

// Lets gtest print a failing parameter readably.
std::ostream& operator<<(std::ostream& out, const AcceptCase& c)
{
    return out << "seq " << c.sequence << " pattern " << c.pattern << " maxDeg " << c.maxDegeneracy
               << (c.strict ? " strict" : " overlap") << (c.alignedOnly ? " aligned-only" : "");
}

class PatternCellAcceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(PatternCellAcceptance, DecidesByOneAnd)
{
    const AcceptCase& c = GetParam();
    const PatternCell pattern = MakePatternCell(c.pattern, c.maxDegeneracy, c.strict, c.alignedOnly);
    EXPECT_EQ(Accepts(pattern, MakeCell(Fasta2SNuc[Byte(c.sequence)], 7)), c.accepted);
}

// For example, take sequence R against pattern A. Not strict passes on the shared A, while strict
// fails on G. N fails at maxDegeneracy 3 even against N. B passes at 3 and fails at 2, and 9
// behaves like 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternCellAcceptance,
    ::testing::Values(AcceptCase{'R', 'A', 4, false, false, true}, AcceptCase{'R', 'A', 4, true, false, false},
                      AcceptCase{'A', 'R', 4, false, false, true}, AcceptCase{'A', 'R', 4, true, false, true},
                      AcceptCase{'G', 'A', 4, false, false, false}, AcceptCase{'N', 'A', 4, false, false, true},
                      AcceptCase{'N', 'A', 4, true, false, false}, AcceptCase{'N', 'N', 4, true, false, true},
                      AcceptCase{'N', 'A', 3, false, false, false}, AcceptCase{'N', 'N', 3, false, false, false},
                      AcceptCase{'B', 'N', 3, false, false, true}, AcceptCase{'B', 'N', 2, false, false, false},
                      AcceptCase{'R', 'N', 2, false, false, true}, AcceptCase{'R', 'N', 1, false, false, false},
                      AcceptCase{'R', 'N', 0, false, false, false}, AcceptCase{'R', 'N', -3, false, false, false},
                      AcceptCase{'N', 'A', 9, false, false, true}, AcceptCase{'A', 'N', 1, true, false, true},
                      AcceptCase{'a', 'A', 4, false, false, true}, AcceptCase{'a', 'A', 4, false, true, false},
                      AcceptCase{'a', 'N', 4, false, true, false}, AcceptCase{'A', 'a', 4, false, true, true},
                      AcceptCase{'x', 'I', 4, true, false, true}, AcceptCase{'Y', 'B', 4, true, false, true},
                      AcceptCase{'K', 'Y', 4, true, false, false}, AcceptCase{'K', 'Y', 4, false, false, true},
                      AcceptCase{'W', 'S', 4, false, false, false}));

// Valid only for letters in the table, because FindRow's result is used without a check.
int BaseMask(char c) { return static_cast<int>(FindRow(c)->upper & 0xF); }

// Over every pair of letters: not strict accepts when the letters share a
// base, strict when the sequence letter's bases are all allowed.
TEST(PatternCell, AcceptanceFollowsTheBaseSetsForAllLetterPairs)
{
    for (const LetterRow& seq : LetterRows) {
        for (const LetterRow& pat : LetterRows) {
            SCOPED_TRACE((std::string{seq.letter, '/', pat.letter}));
            const int s = BaseMask(seq.letter);
            const int p = BaseMask(pat.letter);
            // The cell uses the lowercase code, so the aligned-only pattern must refuse every
            // pair.
            const SeqCell cell = MakeCell(seq.lower);
            // For example, take K (G|T, 0xA) against Y (C|T, 0xC). Not strict passes on the shared
            // T. Strict fails because 0xA & ~0xC leaves G.
            EXPECT_EQ(Accepts(MakePatternCell(pat.letter, 4, false, false), cell), (s & p) != 0);
            EXPECT_EQ(Accepts(MakePatternCell(pat.letter, 4, true, false), cell), (s & ~p) == 0);
            EXPECT_FALSE(Accepts(MakePatternCell(pat.letter, 4, false, true), cell));
        }
    }
}

}  // namespace
