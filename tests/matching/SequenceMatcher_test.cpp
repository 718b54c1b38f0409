// The matcher façade: either engine gives the same results and marks on
// small hand-checked cases, the reference engine never claims the index,
// and each forward search starts the pair afresh. The fall-back of the
// indexed engine to the reference scans is checked in IndexedMatcher_test.

#include "MatchingTestSupport.h"
#include "nucleotide/SequenceMatcher.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Mark = SequenceMatcher::MarkIndex;
using Engine = SequenceMatcher::Engine;

// Letters 3-6 ACGT, 10-15 GAATTC, 18-22 TTGCA.
const std::string Base = "CCACGTACCGAATTCCCTTGCACC";

struct Case {
    const char* name;
    std::string letters;
    std::string forward;
    std::string reverse;  // as found on the stored strand
    std::string enzyme;   // cut after its first letter
    PrimerEnzymeParameters parameters;
    // Letter numbers (0: null mark): amplicon start and end (exclusive),
    // first letter after the forward cut, first letter of the reverse T-RF.
    long ampliconBegin;
    long ampliconEnd;
    long forwardCut;
    long reverseCut;
    bool cuts;
};

PrimerEnzymeParameters Params(int primerMismatches, int primerLookAhead, bool levenshtein, int enzymeMismatches)
{
    PrimerEnzymeParameters p;
    p.PrimerMismatches = primerMismatches;
    p.PrimerLookAhead = primerLookAhead;
    p.Levenshtein = levenshtein;
    p.EnzymeMismatches = enzymeMismatches;
    return p;
}

const Case Cases[] = {
    {"Exact", Base, "ACGT", "TTGCA", "GAATTC", Params(0, 0, false, 0), 3, 23, 11, 15, true},
    // A one-mismatch site at 3; the look-ahead moves to the exact one at 7.
    {"PrimerLookAhead", "CCACGTACGACCGAATTCCCTTGCACC", "ACGA", "TTGCA", "GAATTC", Params(1, -1, false, 0), 7, 26,
     14, 18, true},
    // ACGT(T)AC with one pattern cell deleted; the reverse site ending
    // after letter 23 is reached first, with letter 23 inserted.
    {"EditDistance", Base, "ACGTTAC", "TTGCA", "GAATTC", Params(1, 0, true, 0), 3, 24, 11, 15, true},
    {"EnzymeMismatch", Base, "ACGT", "TTGCA", "GAATTA", Params(0, 0, false, 1), 3, 23, 11, 15, true},
    // No site: the whole amplicon is both T-RFs.
    {"NoEnzymeSite", Base, "ACGT", "TTGCA", "GGATCC", Params(0, 0, false, 0), 3, 23, 23, 3, false},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

struct Outcome {
    bool forward = false;
    bool reverse = false;
    bool cuts = false;
    std::vector<long> marks;
};

Outcome Search(const Case& c, Engine engine, bool& indexed)
{
    const NucPattern forward = MakeNucPattern(c.forward);
    const NucPattern reverse = MakeNucPattern(c.reverse);
    const NucPattern enzyme = MakeNucPattern(c.enzyme);
    SequenceMatcher matcher(c.parameters, {&forward}, {&reverse}, {&enzyme}, engine);
    const std::vector<SeqCell> cells = SequenceCells(c.letters);
    matcher.SetSequence(cells.data(), cells.data() + cells.size());
    indexed = matcher.Indexed();
    Outcome outcome;
    outcome.forward = matcher.SearchForwardPrimer(0);
    outcome.reverse = outcome.forward && matcher.SearchReversePrimer(0);
    outcome.cuts = outcome.reverse && matcher.SearchEnzyme(0, 1);
    for (std::size_t m = 0; m < PrimerEnzymeAlgorithms::MarkCount; ++m)
        outcome.marks.push_back(LetterNumber(cells, matcher.Mark(m)));
    return outcome;
}

class SequenceMatcherCases : public ::testing::TestWithParam<Case> {};

TEST_P(SequenceMatcherCases, EitherEngineGivesTheHandCheckedMarks)
{
    const Case& c = GetParam();
    bool indexed = false;
    const Outcome reference = Search(c, Engine::Reference, indexed);
    EXPECT_FALSE(indexed);
    const Outcome index = Search(c, Engine::Indexed, indexed);
    EXPECT_TRUE(indexed);

    ASSERT_TRUE(reference.reverse);
    EXPECT_EQ(reference.cuts, c.cuts);
    EXPECT_EQ(reference.marks[Mark::ForwardPrimerBegin], c.ampliconBegin);
    EXPECT_EQ(reference.marks[Mark::ReversePrimerEnd], c.ampliconEnd);
    EXPECT_EQ(reference.marks[Mark::ForwardCut], c.forwardCut);
    EXPECT_EQ(reference.marks[Mark::ReverseCut], c.reverseCut);
    EXPECT_EQ(index.forward, reference.forward);
    EXPECT_EQ(index.reverse, reference.reverse);
    EXPECT_EQ(index.cuts, reference.cuts);
    EXPECT_EQ(index.marks, reference.marks);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceMatcherCases, ::testing::ValuesIn(Cases), CaseName());

class SequenceMatcherEngines : public ::testing::TestWithParam<Engine> {};

// The marks of one pair must not leak into the next: a second forward
// primer found elsewhere starts with no reverse site, enzyme site or cut.
TEST_P(SequenceMatcherEngines, ForwardSearchForgetsThePreviousPair)
{
    const NucPattern first = MakeNucPattern("ACGT");
    const NucPattern second = MakeNucPattern("CCGA");
    const NucPattern reverse = MakeNucPattern("TTGCA");
    const NucPattern enzyme = MakeNucPattern("GAATTC");
    SequenceMatcher matcher(PrimerEnzymeParameters(), {&first, &second}, {&reverse}, {&enzyme}, GetParam());
    const std::vector<SeqCell> cells = SequenceCells(Base);
    matcher.SetSequence(cells.data(), cells.data() + cells.size());
    ASSERT_TRUE(matcher.SearchForwardPrimer(0));
    ASSERT_TRUE(matcher.SearchReversePrimer(0));
    ASSERT_TRUE(matcher.SearchEnzyme(0, 1));

    ASSERT_TRUE(matcher.SearchForwardPrimer(1));
    EXPECT_EQ(LetterNumber(cells, matcher.Mark(Mark::ForwardPrimerBegin)), 8);
    for (std::size_t m = Mark::ForwardEnzymeBegin; m < PrimerEnzymeAlgorithms::MarkCount; ++m)
        EXPECT_EQ(matcher.Mark(m), nullptr) << "mark " << m;
}

INSTANTIATE_TEST_SUITE_P(Engines, SequenceMatcherEngines, ::testing::Values(Engine::Reference, Engine::Indexed),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                             return engine.param == Engine::Indexed ? std::string("Indexed") : std::string("Reference");
                         });

}  // namespace
