/*
 * Tests NucDNA's reverse complement, its degeneracy count over a range of cells, and its copying,
 * using records read from small FASTA strings. Revert fills the target with the source's letters
 * complemented and in reverse order, keeping case. It also mirrors the blank runs and prefixes the
 * title with ">[!REV!]". DescribeCells strings show blank counts around the letters, so "-AcG--"
 * reads as "1 A c G2".
 */
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNATestHelpers.h"
#include "nucleotide/SequenceWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Writes every cell from SequenceBegin to SequenceEnd with DropBlanks off, so blank runs come out
// as dashes and can be compared as text.
std::string WrittenWithBlanks(const NucDNA& dna)
{
    std::ostringstream out;
    DNA_Out_Format format;
    format.DropBlanks = false;
    std::uint32_t column = 0;
    WriteCells(out, format, dna, dna.SequenceBegin(), dna.SequenceEnd(), column);
    return out.str();
}

TEST(NucDNARevert, ComplementsReversesAndMirrorsBlanks)
{
    const NucDNA source = ReadFirstRecord(">id\n-AcG--\n");
    ASSERT_EQ(DescribeCells(source), "1 A c G2");
    NucDNA reverse;
    reverse.Revert(source);
    EXPECT_EQ(DescribeCells(reverse), "2 C g T1");
    EXPECT_EQ(reverse.Title(), ">[!REV!]>id");
    // "-AcG--" becomes "--CgT-": the two trailing blanks now lead and the single leading one
    // trails.
    EXPECT_EQ(WrittenWithBlanks(reverse), "--CgT-");
}

TEST(NucDNARevert, TwiceGivesTheRecordBack)
{
    const NucDNA source = ReadFirstRecord(">all\n..AGCTYRWSKMDVHBNX-agctyrwskmdvhbnx12A3\n");
    NucDNA reverse;
    reverse.Revert(source);
    EXPECT_EQ(DescribeCells(reverse), "3 T12 n n v d b h k m s w y r a g c t1 N N V D B H K M S W Y R A G C T2");
    NucDNA back;
    back.Revert(reverse);
    EXPECT_EQ(DescribeCells(back), DescribeCells(source));
    // Each Revert adds its own prefix, so the title is not restored even though the cells are.
    EXPECT_EQ(back.Title(), ">[!REV!]>[!REV!]>all");
}

TEST(NucDNARevert, KeepsInputSettings)
{
    const NucDNA source = ReadFirstRecord(">id\nAC\n");
    std::istringstream input(">next\nGG\n");
    NucDNA target;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(Fasta2SNuc_NoDeg2.data());
    // The read that follows Revert must still replace the reversed title with the next record's.
    target.Revert(source);
    ASSERT_TRUE(reader.Read(target));
    EXPECT_EQ(target.Title(), ">next");
}

TEST(NucDNARevert, IntoItselfAndFromAnEmptyRecord)
{
    NucDNA dna = ReadFirstRecord(">id\n-AAC\n");
    // Source and target may be the same object: "-AAC" becomes "GTT", with its blank moved to the
    // end.
    dna.Revert(dna);
    EXPECT_EQ(DescribeCells(dna), "0 G T T1");

    const NucDNA empty = ReadFirstRecord(">e\n");
    dna.Revert(empty);
    EXPECT_EQ(DescribeCells(dna), "0");
    // A record that was never read reverts like an empty one, to the bare "0".
    NucDNA never;
    dna.Revert(never);
    EXPECT_EQ(DescribeCells(dna), "0");
}

struct DegeneracyCase {
    // The range is [first, last); cell 0 is not a letter, so 1 is the lowest valid first.
    int first;  // offsets from SequenceBegin()
    int last;
    int maxCount;
    bool excess;
};

TEST(NucDNAExcessDegeneration, CountsDegenerateLettersInTheRange)
{
    const NucDNA dna = ReadFirstRecord(">id\nANRTyA\n");  // cells 1..6
    // The degenerate letters are N, R and y. For example, 1..5 covers A N R T, with two
    // degenerate, so a maximum of 1 is exceeded and 2 is not. 4..4 is empty and counts zero.
    const DegeneracyCase cases[] = {
        {1, 5, 1, true},  {1, 5, 2, false}, {1, 7, 2, true}, {3, 4, 0, true},
        {4, 4, 0, false}, {4, 7, 0, true},  {5, 7, 1, false},
    };
    for (const DegeneracyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last) + " max " + std::to_string(c.maxCount));
        EXPECT_EQ(dna.ExcessDegeneration(dna.SequenceBegin() + c.first, dna.SequenceBegin() + c.last, c.maxCount),
                  c.excess);
    }
}

TEST(NucDNAExcessDegeneration, RangeOutsideTheLettersThrows)
{
    const NucDNA dna = ReadFirstRecord(">id\nANRT\n");
    const SeqCell* begin = dna.SequenceBegin();
    // The range throws if it starts at offset 0, starts after its end, or ends past SequenceEnd. A
    // record with no cells also throws.
    EXPECT_THROW(dna.ExcessDegeneration(begin, begin + 3, 5), NucDNA_OutOfRange);
    EXPECT_THROW(dna.ExcessDegeneration(begin + 3, begin + 2, 5), NucDNA_OutOfRange);
    EXPECT_THROW(dna.ExcessDegeneration(begin + 1, dna.SequenceEnd() + 1, 5), NucDNA_OutOfRange);
    EXPECT_THROW(NucDNA().ExcessDegeneration(nullptr, nullptr, 5), NucDNA_Exception);
    EXPECT_NO_THROW(dna.ExcessDegeneration(begin + 1, dna.SequenceEnd(), 5));
}

TEST(NucDNACopy, BoundsPointIntoTheCopysOwnCells)
{
    std::istringstream input(">a\nAC-G\n>b\nTTTTTTTT\n");
    FastaReader reader;
    reader.SetInputStream(&input);
    NucDNA record;
    ASSERT_TRUE(reader.Read(record));
    const NucDNA copy(record);
    NucDNA assigned;
    assigned = record;
    // Reading a second record into the source must leave the copy and the assigned record
    // untouched. A LetterCount of 3 shows that the blank is not counted.
    ASSERT_TRUE(reader.Read(record));
    for (const NucDNA* dna : {&copy, static_cast<const NucDNA*>(&assigned)}) {
        EXPECT_NE(dna->SequenceBegin(), record.SequenceBegin());
        EXPECT_EQ(dna->Title(), ">a");
        EXPECT_EQ(DescribeCells(*dna), "0 A C1 G");
        EXPECT_EQ(dna->LetterCount(), 3u);
    }
}

}  // namespace
