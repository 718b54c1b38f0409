// The per-sequence matcher: choice of variants, primer sites with their
// look-aheads, enzyme sites and cuts, and the marks they leave.

#include "MatchingTestSupport.h"

#include "nucleotide/NucDNA_Alg.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Alg = PrimerEnzymeAlgorithms;

// Tests PrimerEnzymeAlgorithms through a Matcher that owns the cells and turns marks into letter
// numbers. The tests first cover construction, Clear, the checks of AssociateParameters and
// EffectiveLookAhead. Then three tables of forward primer, reverse primer and enzyme cases each
// run one search on a fresh matcher and check the marks it leaves. The reverse and enzyme cases
// set the primer marks they depend on first. The last test makes the calls in the order a run
// does. It searches the forward primer, nulls the reverse end mark and searches the reverse
// primer. Then it searches each enzyme, reading fragment lengths from the marks right after each
// search. Params sets only tolerances, look-aheads, Levenshtein and FullHit, so costs keep their
// defaults.
PrimerEnzymeParameters Params(int mismatches, bool levenshtein, int lookAhead, int enzymeMismatches = 0,
                              int enzymeLookAhead = 0, bool fullHit = true)
{
    PrimerEnzymeParameters p;
    p.PrimerMismatches = mismatches;
    p.Levenshtein = levenshtein;
    p.PrimerLookAhead = lookAhead;
    p.EnzymeMismatches = enzymeMismatches;
    p.EnzymeLookAhead = enzymeLookAhead;
    p.FullHit = fullHit;
    return p;
}

// A matcher over a sequence given by its letters; marks are read and set as
// letter numbers (0 = null, letters + 1 = the sequence end).
class Matcher {
public:
    // The parameters are associated and the sequence is set before Clear, so every case starts
    // with all marks null.
    Matcher(const std::string& letters, const PrimerEnzymeParameters& parameters) : cells_(SequenceCells(letters))
    {
        alg.AssociateParameters(parameters);
        alg.SetSequence(cells_.data(), cells_.data() + cells_.size());
        alg.Clear();
    }
    // Both a null mark and a mark on the start cell read as 0.
    long At(std::size_t mark) const { return LetterNumber(cells_, alg.Mark(mark)); }
    // Letter 0 nulls the mark. End(), which is the letter count plus 1, puts it one past the last
    // cell.
    void Set(std::size_t mark, long letter) { alg.SetMark(mark, letter ? cells_.data() + letter : nullptr); }
    long End() const { return static_cast<long>(cells_.size()); }
    Alg alg;

private:
    std::vector<SeqCell> cells_;
};

// The 17 marks are indexed 0 to 16 in this order, and all start null.
TEST(PrimerEnzymeAlgorithms, ConstructsSeventeenAnnotatedNullMarks)
{
    const Alg alg;
    const char* texts[] = {"[FP>", "<FP]", "[FE>", "|FE|", "|FE2|", "<FE]", "[RE>", "|RE|", "|RE2|",
                           "<RE]", "[RP>", "<RP]", "{d1}", "{d2}", "{d3}", "{d4}", "(error)"};
    ASSERT_EQ(alg.Marks().size(), 17u);
    for (std::size_t i = 0; i < 17; ++i) {
        EXPECT_STREQ(alg.Marks()[i].Text, texts[i]) << i;
        EXPECT_EQ(alg.Marks()[i].Position, nullptr) << i;
    }
}

TEST(PrimerEnzymeAlgorithms, ClearNullsEveryMark)
{
    Matcher m("ACGTACGT", Params(0, false, 0));
    // Every mark is set to letter 3 first, so a mark that Clear skipped would still read 3.
    for (std::size_t i = 0; i < Alg::MarkCount; ++i) m.Set(i, 3);
    m.alg.Clear();
    for (std::size_t i = 0; i < Alg::MarkCount; ++i) EXPECT_EQ(m.At(i), 0) << i;
}

// ---- AssociateParameters --------------------------------------------------
// The run corrects its settings when it reads them (tests/app/setup/MatchSettings_test.cpp
// checks the corrections and the variants they choose); the matcher keeps
// what it is given and refuses what would leave a search unbounded.

TEST(PrimerEnzymeAlgorithms, KeepsSettingsAsGiven)
{
    Alg alg;
    PrimerEnzymeParameters given = Params(0, true, 5, 0, 3);
    given.InsertionCost = 2;
    alg.AssociateParameters(given);
    EXPECT_TRUE(alg.Parameters().Levenshtein);
    EXPECT_EQ(alg.Parameters().PrimerLookAhead, 5);
    EXPECT_EQ(alg.Parameters().EnzymeLookAhead, 3);
    EXPECT_EQ(alg.Parameters().InsertionCost, 2);
    // With zero mismatches but Levenshtein on, the insertion variant of the forward search is
    // still chosen.
    EXPECT_TRUE(alg.ForwardPrimerSearch() == &Alg::SearchForwardPrimer_Insertions);
}

TEST(PrimerEnzymeAlgorithms, RefusesSettingsThatLeaveASearchUnbounded)
{
    PrimerEnzymeParameters zeroCost = Params(2, true, 0);
    zeroCost.DeletionCost = 0;
    // The refused settings are a negative primer tolerance, a negative enzyme tolerance, and a
    // zero deletion cost under Levenshtein. The same zero cost without Levenshtein is accepted.
    const PrimerEnzymeParameters cases[] = {Params(-1, false, 0), Params(0, false, 0, -1), zeroCost};
    for (const PrimerEnzymeParameters& p : cases) {
        Alg alg;
        EXPECT_THROW(alg.AssociateParameters(p), RunError);
    }
    PrimerEnzymeParameters zeroCostWithoutLevenshtein = zeroCost;
    zeroCostWithoutLevenshtein.Levenshtein = false;
    Alg alg;
    EXPECT_NO_THROW(alg.AssociateParameters(zeroCostWithoutLevenshtein));
}

TEST(PrimerEnzymeAlgorithms, EffectiveLookAheadCountsNegativeValuesFromPatternLength)
{
    struct {
        int setting;
        std::size_t length;
        int steps;
    } const cases[] = {{0, 20, 0}, {3, 20, 3}, {-1, 20, 20}, {-2, 20, 19}, {-20, 20, 1}, {-21, 20, 0}, {-30, 20, 0}};
    for (const auto& c : cases) EXPECT_EQ(EffectiveLookAhead(c.setting, c.length), c.steps) << c.setting;
}

// ---- Forward primers --------------------------------------------------------

struct PrimerCase {
    // The end marks are one past the last letter of a site. ACG at letters 3 to 5 of TTACGTACGT
    // expects begin 3 and end 6.
    const char* name;
    const char* letters;
    const char* primer;
    PrimerEnzymeParameters parameters;
    long expectedBegin;  // 0: not found
    long expectedEnd;
};

void PrintTo(const PrimerCase& c, std::ostream* os) { *os << c.name; }

class ForwardPrimer : public ::testing::TestWithParam<PrimerCase> {};

TEST_P(ForwardPrimer, SetsTheForwardPrimerMarks)
{
    const PrimerCase& c = GetParam();
    Matcher m(c.letters, c.parameters);
    // Each case builds its own pattern and matcher, so no marks carry over between cases.
    const bool found = m.alg.SearchForwardPrimer(MakeNucPattern(c.primer));
    EXPECT_EQ(found, c.expectedBegin != 0);
    EXPECT_EQ(m.At(Alg::ForwardPrimerBegin), c.expectedBegin);
    EXPECT_EQ(m.At(Alg::ForwardPrimerEnd), c.expectedEnd);
}

// Letters 10-15 hold ACACAC with one mismatch, letters 12-17 the exact site.
const char* const OneMismatchThenExact = "TTTTTTTTTAGACACACTTTT";
// Starts 10, 11 and 12 hold AAAAAA with 2, 1 and 0 mismatches.
const char* const ImprovingSites = "TTTTTTTTTGCAAAAAAT";
// A 20-cell primer with one mismatch at letter 1 and exactly at letter 21.
const char* const Primer20 = "ACGTTGCAAGCTTCGAGGAT";
// The 20-letter prefix differs from Primer20 only in its first letter. That gives one mismatch at
// start 1 and an exact site at start 21, or at 22 in TwentyOneApart.
const std::string TwentyApart = std::string("TCGTTGCAAGCTTCGAGGAT") + Primer20;
const std::string TwentyOneApart = std::string("TCGTTGCAAGCTTCGAGGAT") + "T" + Primer20;
// GATTACA at letters 5-11: anchoring one cell earlier costs one insertion.
const char* const Gattaca = "TTTTGATTACATTTT";

// For example, the site at 10 has one mismatch. Look-ahead 2 tries starts 11 and 12, and the exact
// site at 12 gives marks 12 and 18. Look-ahead -1 gives 20 steps and reaches start 21. -2 gives 19
// steps and stays at 1. An NCG primer on CGTT is not found, so the start cell never serves as a
// letter.
const PrimerCase forwardCases[] = {
    {"ExactTakesLeftmost", "TTACGTACGT", "ACG", Params(0, false, 0), 3, 6},
    {"ExactNotFound", "TTTTTTTT", "ACG", Params(0, false, 0), 0, 0},
    {"ExactNeverUsesStartCell", "CGTT", "NCG", Params(0, false, 0), 0, 0},
    {"EmptyPrimerNotFoundExact", "ACGT", "", Params(0, false, 0), 0, 0},
    {"EmptyPrimerNotFoundTolerance", "ACGT", "", Params(2, false, 3), 0, 0},
    {"EmptyPrimerNotFoundLevenshtein", "ACGT", "", Params(2, true, 3), 0, 0},
    {"ToleranceWithoutLookAheadKeepsFirstSite", OneMismatchThenExact, "ACACAC", Params(1, false, 0), 10, 16},
    {"ToleranceLookAheadOneStays", OneMismatchThenExact, "ACACAC", Params(1, false, 1), 10, 16},
    {"ToleranceLookAheadTwoMovesToExactSite", OneMismatchThenExact, "ACACAC", Params(1, false, 2), 12, 18},
    {"ToleranceExactSiteDoesNotLookAhead", "TTACGTTTACGTT", "ACGT", Params(1, false, 3), 3, 7},
    {"ToleranceLookAheadStopsAtSequenceEnd", "TTAGACAC", "ACACAC", Params(1, false, 5), 3, 9},
    {"ToleranceImprovementsChainStepOne", ImprovingSites, "AAAAAA", Params(2, false, 1), 11, 17},
    {"ToleranceImprovementsChainStepTwo", ImprovingSites, "AAAAAA", Params(2, false, 2), 12, 18},
    {"LookAheadMinusOneTriesPatternLengthStarts", TwentyApart.c_str(), Primer20, Params(1, false, -1), 21, 41},
    {"LookAheadMinusTwoTriesOneStartLess", TwentyApart.c_str(), Primer20, Params(1, false, -2), 1, 21},
    {"LookAheadMinusOneDoesNotReachFurther", TwentyOneApart.c_str(), Primer20, Params(1, false, -1), 1, 21},
    {"LevenshteinFindsInsertionBeforeExactSite", Gattaca, "GATTACA", Params(1, true, 0), 4, 12},
    {"LevenshteinLookAheadMovesToExactSite", Gattaca, "GATTACA", Params(1, true, 1), 5, 12},
    {"LevenshteinExactSiteDoesNotLookAhead", "GATTACATTT", "GATTACA", Params(1, true, 3), 1, 8},
    {"LevenshteinOffWithZeroMismatches", Gattaca, "GATTACA", Params(0, true, 3), 5, 12},
    {"LevenshteinDeletionAtSequenceEnd", "TTTTGATTAC", "GATTACA", Params(1, true, 0), 5, 11},
};

INSTANTIATE_TEST_SUITE_P(Table, ForwardPrimer, ::testing::ValuesIn(forwardCases), CaseName());

// ---- Reverse primers --------------------------------------------------------

struct ReverseCase {
    // Marks 0 and 1 are set before the search and must come back unchanged.
    const char* name;
    const char* letters;
    long forwardBegin, forwardEnd;  // marks 0 and 1 as left by a forward search
    const char* primer;
    PrimerEnzymeParameters parameters;
    long expectedBegin;  // 0: not found
    long expectedEnd;
};

void PrintTo(const ReverseCase& c, std::ostream* os) { *os << c.name; }

class ReversePrimer : public ::testing::TestWithParam<ReverseCase> {};

TEST_P(ReversePrimer, SetsTheReversePrimerMarks)
{
    const ReverseCase& c = GetParam();
    Matcher m(c.letters, c.parameters);
    m.Set(Alg::ForwardPrimerBegin, c.forwardBegin);
    m.Set(Alg::ForwardPrimerEnd, c.forwardEnd);
    // The reverse end mark is nulled before each reverse search, as in the run order tested at the
    // end.
    m.Set(Alg::ReversePrimerEnd, 0);
    const bool found = m.alg.SearchReversePrimer(MakeNucPattern(c.primer));
    EXPECT_EQ(found, c.expectedBegin != 0);
    EXPECT_EQ(m.At(Alg::ReversePrimerBegin), c.expectedBegin);
    EXPECT_EQ(m.At(Alg::ReversePrimerEnd), c.expectedEnd);
    EXPECT_EQ(m.At(Alg::ForwardPrimerBegin), c.forwardBegin);
    EXPECT_EQ(m.At(Alg::ForwardPrimerEnd), c.forwardEnd);
}

// In ACGTTTACGTTTACG, ACG occurs at 1, 7 and 13, and the rightmost gives 13 and 16. Look-ahead
// moves the reverse site leftwards. With a 5-step look-ahead it stops at 5 when the forward begin
// is 4, and reaches 3 when the forward begin is 3.
const ReverseCase reverseCases[] = {
    {"ExactTakesRightmost", "ACGTTTACGTTTACG", 1, 4, "ACG", Params(0, false, 0), 13, 16},
    {"ExactOnlyAfterForwardSite", "ACGTTTTT", 1, 4, "ACG", Params(0, false, 0), 0, 0},
    {"ToleranceOnlyAfterForwardSite", "ACGTTTTT", 1, 4, "ACG", Params(1, false, 0), 0, 0},
    {"EmptyPrimerNotFound", "ACGTTTTT", 1, 4, "", Params(1, false, 0), 0, 0},
    {"ToleranceExactSiteDoesNotLookAhead", "TTACGTTTACGTT", 1, 2, "ACGT", Params(1, false, 3), 9, 13},
    {"ToleranceLookAheadOneStays", "ACACACACTC", 1, 5, "ACACAC", Params(1, false, 1), 5, 11},
    {"ToleranceLookAheadOverlapsForwardSite", "ACACACACTC", 1, 5, "ACACAC", Params(1, false, 2), 3, 9},
    {"ToleranceLookAheadBoundedByForwardBegin", "ACACACACTC", 4, 5, "ACACAC", Params(1, false, 5), 5, 11},
    {"ToleranceLookAheadReachesForwardBegin", "ACACACACTC", 3, 5, "ACACAC", Params(1, false, 5), 3, 9},
    {"LevenshteinFindsInsertionAfterExactSite", Gattaca, 1, 3, "GATTACA", Params(1, true, 0), 5, 13},
    {"LevenshteinLookAheadMovesToExactSite", Gattaca, 1, 3, "GATTACA", Params(1, true, 1), 5, 12},
    {"LevenshteinExactSiteDoesNotLookAhead", "TTTGATTACA", 1, 2, "GATTACA", Params(1, true, 3), 4, 11},
    {"LevenshteinNotFoundBeforeForwardEnd", Gattaca, 1, 7, "GATTACA", Params(1, true, 2), 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, ReversePrimer, ::testing::ValuesIn(reverseCases), CaseName());

// ---- Enzymes -----------------------------------------------------------------

struct EnzymeCase {
    const char* name;
    const char* letters;  // the whole sequence is the amplicon
    const char* site;
    int cutPosition;
    PrimerEnzymeParameters parameters;
    bool expectedResult;
    long forwardBegin, forwardCut, forwardEnd, reverseBegin, reverseCut, reverseEnd;  // marks 2, 3, 5, 6, 7, 9
    // Nonzero only where the amplicon must end before the last letter.
    long ampliconLetters = 0;  // 0: all letters
};

void PrintTo(const EnzymeCase& c, std::ostream* os) { *os << c.name; }

class Enzyme : public ::testing::TestWithParam<EnzymeCase> {};

TEST_P(Enzyme, SetsSiteAndCutMarks)
{
    const EnzymeCase& c = GetParam();
    Matcher m(c.letters, c.parameters);
    const long letters = c.ampliconLetters ? c.ampliconLetters : static_cast<long>(std::strlen(c.letters));
    // The primer marks bracket the amplicon. The forward pair sits at letters 1 and 2, and the
    // reverse pair ends one past the last amplicon letter.
    m.Set(Alg::ForwardPrimerBegin, 1);
    m.Set(Alg::ForwardPrimerEnd, 2);
    m.Set(Alg::ReversePrimerBegin, letters);
    m.Set(Alg::ReversePrimerEnd, letters + 1);
    // Stale marks of an earlier enzyme must not survive.
    for (std::size_t mark : {2, 3, 5, 6, 7, 9}) m.Set(mark, 2);

    EXPECT_EQ(m.alg.SearchEnzyme(MakeNucPattern(c.site), c.cutPosition), c.expectedResult);
    EXPECT_EQ(m.At(Alg::ForwardEnzymeBegin), c.forwardBegin);
    EXPECT_EQ(m.At(Alg::ForwardCut), c.forwardCut);
    EXPECT_EQ(m.At(Alg::ForwardEnzymeEnd), c.forwardEnd);
    EXPECT_EQ(m.At(Alg::ReverseEnzymeBegin), c.reverseBegin);
    EXPECT_EQ(m.At(Alg::ReverseCut), c.reverseCut);
    EXPECT_EQ(m.At(Alg::ReverseEnzymeEnd), c.reverseEnd);
    // The second cut marks are never set by an enzyme search here.
    EXPECT_EQ(m.At(Alg::ForwardCut2), 0);
    EXPECT_EQ(m.At(Alg::ReverseCut2), 0);
    EXPECT_EQ(m.At(Alg::ForwardPrimerBegin), 1);
    EXPECT_EQ(m.At(Alg::ReversePrimerEnd), letters + 1);
}

const PrimerEnzymeParameters NoFullHit = Params(0, false, 0, 0, 0, false);
const PrimerEnzymeParameters FullHit = Params(0, false, 0, 0, 0, true);

// GAATTC at letters 3 to 8 with cut 1 gives a forward cut at 3 + 1 = 4. The reverse cut counts
// back from the site end 9 and lands at 8. Cuts outside the amplicon are dropped to null. With
// FullHit the forward cut becomes the amplicon end 11 and the reverse cut the amplicon start 1.
const EnzymeCase enzymeCases[] = {
    {"OneSiteServesBothStrands", "TTGAATTCTT", "GAATTC", 1, NoFullHit, true, 3, 4, 9, 3, 8, 9},
    {"TwoSitesLeftmostAndRightmost", "TGAATTCTTGAATTCT", "GAATTC", 1, NoFullHit, true, 2, 3, 8, 10, 15, 16},
    {"CutsOutsideAmpliconAreDropped", "TTGAATTCTT", "GAATTC", -5, NoFullHit, false, 3, 0, 9, 3, 0, 9},
    {"CutsOutsideAmpliconWithFullHit", "TTGAATTCTT", "GAATTC", -5, FullHit, false, 3, 11, 9, 3, 1, 9},
    {"CutOnAmpliconStartIsDropped", "GAATTCTT", "GAATTC", 0, NoFullHit, true, 1, 0, 7, 1, 7, 7},
    {"CutOnAmpliconEndIsDropped", "TTGAATTC", "GAATTC", 6, NoFullHit, true, 3, 0, 9, 3, 3, 9},
    {"DroppedCutBecomesAmpliconEndWithFullHit", "TTGAATTC", "GAATTC", 6, FullHit, true, 3, 9, 9, 3, 3, 9},
    {"NoSite", "TTTTTTTT", "GAATTC", 1, NoFullHit, false, 0, 0, 0, 0, 0, 0},
    {"NoSiteWithFullHit", "TTTTTTTT", "GAATTC", 1, FullHit, false, 0, 9, 0, 0, 1, 0},
    {"EmptySiteIsNoSite", "TTGAATTCTT", "", 0, FullHit, false, 0, 11, 0, 0, 1, 0},
    {"ToleranceReverseSiteAfterForwardEnd", "GAATTCTGAATTAT", "GAATTC", 1, Params(0, false, 0, 1, 0, false), true,
     1, 2, 7, 8, 13, 14},
    {"ToleranceSingleSiteServesBothStrands", "TTGAATTCTT", "GAATTC", 1, Params(0, false, 0, 1, 0, false), true, 3,
     4, 9, 3, 8, 9},
    {"ToleranceForwardLookAhead", "TTTAGACACACTT", "ACACAC", 1, Params(0, false, 0, 1, 2, false), true, 6, 7, 12, 6,
     11, 12},
    {"ToleranceForwardLookAheadStaysInsideAmplicon", "TTTAGACACAC", "ACACAC", 1, Params(0, false, 0, 1, 2, false),
     true, 4, 5, 10, 4, 9, 10, 10},
    {"ToleranceOverlappingSecondSiteIgnored", "TTACACACAGTT", "ACACAC", 1, Params(0, false, 0, 1, 0, false), true, 3,
     4, 9, 3, 8, 9},
};

INSTANTIATE_TEST_SUITE_P(Table, Enzyme, ::testing::ValuesIn(enzymeCases), CaseName());

// ---- One sequence, as the run driver goes through it ---------------------

TEST(PrimerEnzymeAlgorithms, PrimerPairAndEnzymeGiveAmpliconAndFragments)
{
    // Forward primer at letters 3-11, EcoRI site at 16-21, HindIII site at
    // 22-27, reverse primer at 28-35.
    Matcher m("GGAGTTTGATCCTGGGAATTCAAGCTTGACGTCAACCGG", Params(0, false, 0));
    const NucPattern forward = MakeNucPattern("AGTTTGATC");
    const NucPattern reverse = MakeNucPattern("GACGTCAA");
    const NucPattern ecoRI = MakeNucPattern("GAATTC");
    const NucPattern hindIII = MakeNucPattern("AAGCTT");

    // Each enzyme search overwrites the cut marks, so each fragment is read before the next
    // enzyme.
    ASSERT_TRUE(m.alg.SearchForwardPrimer(forward));
    m.Set(Alg::ReversePrimerEnd, 0);
    ASSERT_TRUE(m.alg.SearchReversePrimer(reverse));
    EXPECT_EQ(m.At(Alg::ForwardPrimerBegin), 3);
    EXPECT_EQ(m.At(Alg::ReversePrimerEnd), 36);

    const auto forwardFragment = [&] { return m.At(Alg::ForwardCut) - m.At(Alg::ForwardPrimerBegin); };
    const auto reverseFragment = [&] { return m.At(Alg::ReversePrimerEnd) - m.At(Alg::ReverseCut); };
    // EcoRI at letters 16 to 21 gives a forward cut at 17. The reverse cut is the site end 22
    // minus 1, so 21.
    ASSERT_TRUE(m.alg.SearchEnzyme(ecoRI, 1));  // G^AATTC
    EXPECT_EQ(forwardFragment(), 17 - 3);
    EXPECT_EQ(reverseFragment(), 36 - 21);
    ASSERT_TRUE(m.alg.SearchEnzyme(hindIII, 1));  // A^AGCTT
    EXPECT_EQ(forwardFragment(), 23 - 3);
    EXPECT_EQ(reverseFragment(), 36 - 27);
}

}  // namespace
