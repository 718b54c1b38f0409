// The exact 3' end of a primer (Primer3PrimeExact) on crafted sequences,
// with both engines: a site whose last k primer positions at the 3' end
// (the right end of a forward primer, the left end of a reverse primer's
// stored reverse complement) are not exact is no site, and the search goes
// on to the next candidate, look-aheads included. The mismatch positions of
// the chosen sites are counted from the 3' end.

#include "MatchingTestSupport.h"
#include "nucleotide/SequenceMatcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Mark = SequenceMatcher::MarkIndex;
using Engine = SequenceMatcher::Engine;

const std::string F = "AGCTTGCAAC";
const std::string R = "TTGGACCATG";  // stored: its 3' end is the left T
const std::string FLast = "AGCTTGCAAG";       // 3' position 1 changed
const std::string FThird = "AGCTTGCGAC";      // 3' position 3 changed
const std::string FMiddle = "AGGTTCCAAC";     // 3' positions 5 and 8 changed
const std::string FDegenerate = "AGCTTGCAAS";  // sequence S at 3' position 1
const std::string FInsert3 = "AGCTTGCAATC";    // T inserted before the 3' base
const std::string FInsert5 = "AGTCTTGCAAC";    // T inserted after the second base
const std::string RFirst = "ATGGACCATG";      // 3' position 1 changed
const std::string RLast = "TTGGACCATC";       // 3' position 10 changed
const std::string RInsert = "TATGGACCATG";    // A inserted after the 3' base

std::string A(int n) { return std::string(static_cast<std::size_t>(n), 'A'); }

struct Case {
    const char* name;
    std::string letters;
    std::string forward;
    PrimerEnzymeParameters parameters;
    bool strict;
    // Letter numbers, 0 for none: forward site [first, last), reverse site.
    long forwardFirst, forwardLast, reverseFirst, reverseLast;
    const char* forwardPositions;
    const char* reversePositions;
};

PrimerEnzymeParameters Rule(int mismatches, int exactEnd, int lookAhead = 0, bool levenshtein = false)
{
    PrimerEnzymeParameters p;
    p.PrimerMismatches = mismatches;
    p.Primer3PrimeExact = exactEnd;
    p.PrimerLookAhead = lookAhead;
    p.Levenshtein = levenshtein;
    return p;
}

const std::string S1 = A(5) + FLast + A(10) + R + A(5);
const std::string S2 = A(5) + FThird + A(10) + R + A(5);
const std::string S3 = A(5) + FLast + A(5) + F + A(10) + R + A(5);
const std::string S4 = A(5) + F + A(10) + RFirst + A(5);
const std::string S5 = A(5) + F + A(5) + R + A(5) + RFirst + A(5);
const std::string S6 = A(5) + F + A(10) + RLast + A(5);
const std::string S7 = A(5) + FDegenerate + A(10) + R + A(5);
const std::string S9 = A(5) + FMiddle + A(2) + FLast + A(10) + R + A(5);
const std::string S10 = A(5) + FInsert3 + A(10) + R + A(5);
const std::string S10Far = A(5) + FInsert5 + A(10) + R + A(5);
const std::string S11 = A(5) + F + A(10) + RInsert + A(5);

const Case Cases[] = {
    {"LastBaseMismatchWithoutRule", S1, F, Rule(1, 0), false, 6, 16, 26, 36, "1", ""},
    {"LastBaseMismatchBreaksRule", S1, F, Rule(1, 1), false, 0, 0, 0, 0, "", ""},
    {"MismatchJustOutsideExactEnd", S2, F, Rule(1, 2), false, 6, 16, 26, 36, "3", ""},
    {"MismatchInsideExactEnd", S2, F, Rule(1, 3), false, 0, 0, 0, 0, "", ""},
    // The first site breaks the rule; the exact one further on is taken
    // and the amplicon is 15 letters shorter.
    {"BrokenFirstSiteWithoutRule", S3, F, Rule(1, 0), false, 6, 16, 41, 51, "1", ""},
    {"BrokenFirstSiteSecondTaken", S3, F, Rule(1, 1), false, 21, 31, 41, 51, "", ""},
    {"ReverseThreePrimeMismatchWithoutRule", S4, F, Rule(1, 0), false, 6, 16, 26, 36, "", "1"},
    {"ReverseThreePrimeMismatchBreaksRule", S4, F, Rule(1, 1), false, 6, 16, 0, 0, "", ""},
    {"ReverseRightmostBrokenWithoutRule", S5, F, Rule(1, 0), false, 6, 16, 36, 46, "", "1"},
    {"ReverseRightmostBrokenEarlierTaken", S5, F, Rule(1, 1), false, 6, 16, 21, 31, "", ""},
    {"ReverseFivePrimeMismatchAllowed", S6, F, Rule(1, 3), false, 6, 16, 26, 36, "", "10"},
    // A sequence S against the primer's C: one shared base is enough
    // unless matching is strict.
    {"DegenerateSequenceLetterNonStrict", S7, F, Rule(1, 1), false, 6, 16, 26, 36, "", ""},
    {"DegenerateSequenceLetterStrict", S7, F, Rule(1, 1), true, 0, 0, 0, 0, "", ""},
    {"DegeneratePrimerLetterNonStrict", S1, FDegenerate, Rule(1, 1), false, 6, 16, 26, 36, "", ""},
    {"DegeneratePrimerLetterStrict", S1, FDegenerate, Rule(1, 1), true, 6, 16, 26, 36, "", ""},
    // Two mismatches at 6; the look-ahead would move to the one-mismatch
    // site at 18, whose 3' base is wrong.
    {"LookAheadTakesBetterSiteWithoutRule", S9, F, Rule(2, 0, 15), false, 18, 28, 38, 48, "1", ""},
    {"LookAheadSkipsBrokenSite", S9, F, Rule(2, 1, 15), false, 6, 16, 38, 48, "5,8", ""},
    // Edit distance 1. The reverse site takes the letter after it as an
    // insertion: the rightmost end within the distance.
    {"EditWrongCodeAtThreePrimeWithoutRule", S10, F, Rule(1, 0, 0, true), false, 6, 16, 27, 38, "1", "10"},
    {"EditInsertionBeforeExactEnd", S10, F, Rule(1, 1, 0, true), false, 6, 17, 27, 38, "2", "10"},
    {"EditInsertionInsideExactEnd", S10, F, Rule(1, 2, 0, true), false, 0, 0, 0, 0, "", ""},
    {"EditInsertionFarFromThreePrime", S10Far, F, Rule(1, 2, 0, true), false, 6, 17, 27, 38, "9", "10"},
    {"EditReverseWrongCodeWithoutRule", S11, F, Rule(1, 0, 0, true), false, 5, 16, 27, 37, "10", "1"},
    {"EditReverseInsertionUnderRule", S11, F, Rule(1, 1, 0, true), false, 5, 16, 26, 37, "10", "2"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string Joined(const std::vector<std::uint32_t>& positions)
{
    std::string text;
    for (std::uint32_t p : positions) text += (text.empty() ? "" : ",") + std::to_string(p);
    return text;
}

class PrimerExactEnd : public ::testing::TestWithParam<std::tuple<Case, Engine>> {};

TEST_P(PrimerExactEnd, SitesAndPositions)
{
    const Case& c = std::get<0>(GetParam());
    const NucPattern forward = MakeNucPattern(c.forward, 4, c.strict);
    const NucPattern reverse = MakeNucPattern(R, 4, c.strict);
    SequenceMatcher matcher(c.parameters, {&forward}, {&reverse}, {}, std::get<1>(GetParam()));
    const std::vector<SeqCell> cells = SequenceCells(c.letters);
    matcher.SetSequence(cells.data(), cells.data() + cells.size());
    std::vector<std::uint32_t> forwardPositions, reversePositions;
    if (matcher.SearchForwardPrimer(0)) {
        matcher.ForwardMismatchPositions(0, forwardPositions);
        if (matcher.SearchReversePrimer(0)) matcher.ReverseMismatchPositions(0, reversePositions);
    }
    EXPECT_EQ(LetterNumber(cells, matcher.Mark(Mark::ForwardPrimerBegin)), c.forwardFirst);
    EXPECT_EQ(LetterNumber(cells, matcher.Mark(Mark::ForwardPrimerEnd)), c.forwardLast);
    EXPECT_EQ(LetterNumber(cells, matcher.Mark(Mark::ReversePrimerBegin)), c.reverseFirst);
    EXPECT_EQ(LetterNumber(cells, matcher.Mark(Mark::ReversePrimerEnd)), c.reverseLast);
    EXPECT_EQ(Joined(forwardPositions), c.forwardPositions);
    EXPECT_EQ(Joined(reversePositions), c.reversePositions);
}

INSTANTIATE_TEST_SUITE_P(Table, PrimerExactEnd,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(Engine::Indexed, Engine::Reference)),
                         [](const auto& caseInfo) {
                             return std::string(std::get<0>(caseInfo.param).name) +
                                    (std::get<1>(caseInfo.param) == Engine::Indexed ? "_Indexed" : "_Reference");
                         });

}  // namespace
