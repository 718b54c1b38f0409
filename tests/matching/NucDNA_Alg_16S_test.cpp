// The matcher on a real 16S gene (Alcanivorax borkumensis SK2), read from
// its plain and its NAST-aligned record: alignment blanks must change none
// of the lengths. The expected sites were located independently with a
// regular-expression scan of the letters (0-based: 27F at 0, 926R on this
// strand at 898-917, MspI CCGG at 306 ... 670, HhaI GCGC at 565, 567,
// RsaI GTAC at 465 ... 881).

#include "MatchingTestSupport.h"

#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNA_Alg.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

namespace {

using Alg = PrimerEnzymeAlgorithms;

struct Fragments {
    const char* site;
    int cutPosition;
    long forward;  // [mark 0, mark 3)
    long reverse;  // [mark 7, mark 11)
};

struct GeneCase {
    const char* name;
    const char* file;
    int mismatches;
    bool levenshtein;
    int lookAhead;
    long amplicon;
    Fragments fragments[3];
};

void PrintTo(const GeneCase& c, std::ostream* os) { *os << c.name; }

class RealGene : public ::testing::TestWithParam<GeneCase> {};

TEST_P(RealGene, AmpliconAndTerminalFragments)
{
    const GeneCase& c = GetParam();
    std::ifstream input(TestData(std::string("matching/") + c.file));
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    reader.SetConversionTable(FASTA2SNucTableArray[4]);
    ASSERT_TRUE(reader.Read(dna));
    ASSERT_EQ(dna.LetterCount(), 1530u);

    PrimerEnzymeParameters parameters;
    parameters.PrimerMismatches = c.mismatches;
    parameters.Levenshtein = c.levenshtein;
    parameters.PrimerLookAhead = c.lookAhead;
    Alg alg;
    alg.AssociateParameters(parameters);
    alg.SetSequence(dna);
    alg.Clear();
    ASSERT_TRUE(alg.SearchForwardPrimer(MakeNucPattern("AGAGTTTGATCMTGGCTCAG")));  // 27F
    EXPECT_EQ(alg.Mark(Alg::ForwardPrimerBegin), dna.SequenceBegin() + 1);
    alg.SetMark(Alg::ReversePrimerEnd, nullptr);
    ASSERT_TRUE(alg.SearchReversePrimer(MakeNucPattern("AAACTYAAAKGAATTGACGG")));  // 926R, reverse complemented
    const SeqCell* begin = alg.Mark(Alg::ForwardPrimerBegin);
    const SeqCell* end = alg.Mark(Alg::ReversePrimerEnd);
    EXPECT_EQ(end - begin, c.amplicon);

    for (const Fragments& f : c.fragments) {
        ASSERT_TRUE(alg.SearchEnzyme(MakeNucPattern(f.site), f.cutPosition)) << f.site;
        EXPECT_EQ(alg.Mark(Alg::ForwardCut) - begin, f.forward) << f.site;
        EXPECT_EQ(end - alg.Mark(Alg::ReverseCut), f.reverse) << f.site;
    }
}

// Edit distance 2 without look-ahead ends the reverse site two insertions
// to the right (the rightmost acceptable end wins); the look-ahead brings it
// back to the exact site.
const GeneCase geneCases[] = {
    {"PlainExact", "alcanivorax_16S.fasta", 0, false, 0, 918,
     {{"CCGG", 1, 307, 245}, {"GCGC", 3, 568, 350}, {"GTAC", 2, 467, 35}}},
    {"AlignedExact", "alcanivorax_16S_NAST.fasta", 0, false, 0, 918,
     {{"CCGG", 1, 307, 245}, {"GCGC", 3, 568, 350}, {"GTAC", 2, 467, 35}}},
    {"PlainLevenshtein2", "alcanivorax_16S.fasta", 2, true, 0, 920,
     {{"CCGG", 1, 307, 247}, {"GCGC", 3, 568, 352}, {"GTAC", 2, 467, 37}}},
    {"AlignedLevenshtein2LookAhead", "alcanivorax_16S_NAST.fasta", 2, true, -1, 918,
     {{"CCGG", 1, 307, 245}, {"GCGC", 3, 568, 350}, {"GTAC", 2, 467, 35}}},
};

INSTANTIATE_TEST_SUITE_P(Table, RealGene, ::testing::ValuesIn(geneCases), CaseName());

}  // namespace
