// The indexed matcher against the reference scans on random sequences with
// random degenerate patterns, over the matching settings: every result and
// mark of every search must agree. Sequences get mutated copies of the
// patterns planted in them, so sites with 0 to a few mismatches, close and
// overlapping sites and sites at the sequence ends all occur.

#include "EngineComparison.h"
#include "MatchingTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Compares the indexed matcher with the reference scans on generated cases. For each setting, one
// seeded generator builds 8 rounds of random pattern sets, each with 4 forward primers, 4 reverse
// primers and 6 enzymes with cut positions. For each round it builds 40 random sequences with
// mutated copies of those patterns planted in them. Each sequence goes to an EngineComparison
// built for that round's set, which must succeed and stay on the index. All draws come from one
// generator in a fixed order, so any extra or missing draw changes every later case. Two fixed
// tests then check the fallback to the reference scans: a cell no letter table gives, and a
// sequence with more sites than the index keeps.
constexpr char Bases[] = "ACGT";
constexpr char TwoBases[] = "RYWSKM";
constexpr char ThreeBases[] = "BDHV";
// ACGT appears three times, so plain bases are 12 of the 23 letters. The array also holds the
// terminating null, which is why PatternText draws indices up to sizeof minus 2.
constexpr char PatternLetters[] = "ACGTACGTACGTRYWSKMBDHVN";

// primerDegeneracy and enzymeDegeneracy are passed as the maxDegeneracy of the compiled patterns.
// lowerCase applies to sequence letters and planted sites alike.
struct Setting {
    const char* name;
    PrimerEnzymeParameters parameters;
    int primerDegeneracy;
    int enzymeDegeneracy;
    bool strict;
    bool alignedOnly;
    double lowerCase;  // share of lower-case sequence letters
};

// Sets the nine listed fields and leaves every other parameter at its default.
PrimerEnzymeParameters Params(int primerMismatches, int primerLookAhead, int enzymeMismatches, int enzymeLookAhead,
                              bool fullHit, bool levenshtein, int insertion, int deletion, int wrongCode)
{
    PrimerEnzymeParameters p;
    p.PrimerMismatches = primerMismatches;
    p.PrimerLookAhead = primerLookAhead;
    p.EnzymeMismatches = enzymeMismatches;
    p.EnzymeLookAhead = enzymeLookAhead;
    p.FullHit = fullHit;
    p.Levenshtein = levenshtein;
    p.InsertionCost = insertion;
    p.DeletionCost = deletion;
    p.WrongCodeCost = wrongCode;
    return p;
}

// Shorthand with insertion, deletion and wrong-code costs all 1.
PrimerEnzymeParameters Params(int primerMismatches, int primerLookAhead, int enzymeMismatches, int enzymeLookAhead,
                              bool fullHit = true, bool levenshtein = false)
{
    return Params(primerMismatches, primerLookAhead, enzymeMismatches, enzymeLookAhead, fullHit, levenshtein, 1, 1,
                  1);
}

// Works on a copy, so it can wrap a Params call inside the table.
PrimerEnzymeParameters WithExactEnd(PrimerEnzymeParameters p, int cells)
{
    p.Primer3PrimeExact = cells;
    return p;
}

// The weighted rows pass insertion 2, deletion 1 and wrong code 3. A tolerance of 70 reaches the
// longest generated pattern. An exact end of 30 cells is longer than the usual 4 to 22 cell
// primers.
const Setting Settings[] = {
    {"Exact", Params(0, 0, 0, 0), 4, 4, false, false, 0.0},
    {"ExactWithoutFullHit", Params(0, 0, 0, 0, false), 4, 4, false, false, 0.0},
    {"PrimerTolerance1", Params(1, 0, 0, 0), 4, 4, false, false, 0.0},
    {"PrimerTolerance2LookAheadPatternLength", Params(2, -1, 0, 0), 4, 4, false, false, 0.0},
    {"PrimerTolerance3LookAhead5", Params(3, 5, 0, 0), 4, 4, false, false, 0.0},
    {"PrimerToleranceLookAheadPastPattern", Params(2, 40, 0, 0), 4, 4, false, false, 0.0},
    {"PrimerToleranceBeyondEveryLength", Params(70, 0, 0, 0), 4, 4, false, false, 0.0},
    {"EnzymeTolerance1", Params(0, 0, 1, 0), 4, 4, false, false, 0.0},
    {"EnzymeTolerance1LookAhead3", Params(0, 0, 1, 3), 4, 4, false, false, 0.0},
    {"EnzymeTolerance2LookAheadMinus2", Params(0, 0, 2, -2), 4, 4, false, false, 0.0},
    {"BothTolerantWithoutFullHit", Params(2, -1, 1, -1, false), 4, 4, false, false, 0.0},
    {"Strict", Params(1, 2, 1, 1), 4, 4, true, false, 0.0},
    {"DegeneracyLimits", Params(1, -1, 0, 0), 2, 1, false, false, 0.0},
    {"StrictDegeneracyLimit3", Params(0, 0, 1, 2), 3, 3, true, false, 0.0},
    {"AlignedOnlyLowerCase", Params(1, -1, 1, 0), 4, 4, false, true, 0.3},
    {"LowerCaseNotAlignedOnly", Params(0, 0, 0, 0), 4, 4, false, false, 0.3},
    {"EditDistance1", Params(1, 0, 0, 0, true, true), 4, 4, false, false, 0.0},
    {"EditDistance2LookAheadPatternLength", Params(2, -1, 1, 1, true, true), 4, 4, false, false, 0.0},
    {"EditDistance4WeightedCostsLookAhead6", Params(4, 6, 0, 0, true, true, 2, 1, 3), 4, 4, false, false, 0.0},
    {"EditDistanceStrictLookAhead3", Params(3, 3, 0, 0, true, true), 4, 4, true, false, 0.0},
    {"EditDistanceAlignedOnly", Params(2, 2, 0, 0, true, true), 3, 4, false, true, 0.2},
    {"ExactEnd1Tolerance1", WithExactEnd(Params(1, 0, 0, 0), 1), 4, 4, false, false, 0.0},
    {"ExactEnd3Tolerance3LookAhead5", WithExactEnd(Params(3, 5, 1, 1), 3), 4, 4, false, false, 0.0},
    {"ExactEndBeyondPatternLookAheadPatternLength", WithExactEnd(Params(2, -1, 0, 0), 30), 4, 4, false, false, 0.0},
    {"ExactEnd2StrictDegeneracyLimit", WithExactEnd(Params(2, 3, 0, 0), 2), 3, 4, true, false, 0.0},
    {"ExactEnd2AlignedOnly", WithExactEnd(Params(2, -1, 0, 0), 2), 4, 4, false, true, 0.3},
    {"ExactEnd1EditDistance1", WithExactEnd(Params(1, 0, 0, 0, true, true), 1), 4, 4, false, false, 0.0},
    {"ExactEnd3EditDistance2LookAheadPatternLength", WithExactEnd(Params(2, -1, 1, 1, true, true), 3), 4, 4, false,
     false, 0.0},
    {"ExactEnd2EditDistance4WeightedCosts", WithExactEnd(Params(4, 6, 0, 0, true, true, 2, 1, 3), 2), 4, 4, true,
     false, 0.0},
};

class RandomCase {
public:
    explicit RandomCase(unsigned seed) : random_(seed) {}

    // The draw from 0 to 99 splits as follows: 0 to 87 gives a plain base (88%), 88 to 93 a
    // two-base code (6%), 94 to 96 a three-base code (3%) and 97 to 99 N (3%). All these letters
    // are upper case, so shifting by 'a' minus 'A' lower-cases any of them.
    char SequenceLetter(double lowerCase)
    {
        const int kind = Uniform(0, 99);
        char letter = kind < 88 ? Bases[Uniform(0, 3)]
                      : kind < 94 ? TwoBases[Uniform(0, 5)]
                      : kind < 97 ? ThreeBases[Uniform(0, 3)]
                                  : 'N';
        if (Chance(lowerCase)) letter = static_cast<char>(letter - 'A' + 'a');
        return letter;
    }

    std::string PatternText(int length)
    {
        std::string text;
        for (int i = 0; i < length; ++i) text += PatternLetters[Uniform(0, sizeof PatternLetters - 2)];
        return text;
    }

    // Mostly primer- or site-like lengths; now and then an empty pattern or
    // one longer than a machine word.
    int PatternLength(int shortest, int longest)
    {
        const int kind = Uniform(0, 39);
        if (kind == 0) return 0;
        if (kind == 1) return Uniform(64, 70);
        return Uniform(shortest, longest);
    }

    // A copy of the pattern's text whose letters its cells accept, with up
    // to `changes` letters replaced at random.
    std::string Plant(const std::vector<PatternCell>& cells, int changes, double lowerCase)
    {
        std::string site;
        for (PatternCell cell : cells) {
            char letter = SequenceLetter(lowerCase);
            for (int tries = 0; tries < 20 && !Accepts(cell, MakeCell(Fasta2SNuc[static_cast<unsigned char>(letter)]));
                 ++tries)
                letter = SequenceLetter(lowerCase);
            site += letter;
        }
        for (int c = 0; c < changes && !site.empty(); ++c)
            site[static_cast<std::size_t>(Uniform(0, static_cast<int>(site.size()) - 1))] = SequenceLetter(lowerCase);
        return site;
    }

    // Both bounds are inclusive.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }

private:
    std::mt19937 random_;
};

// Forward patterns, reverse patterns and enzymes are drawn in this order. Each enzyme's cut is
// drawn from -2 to its length plus 2, so cuts fall before, inside and past the site, even for
// empty sites.
PatternSet RandomPatterns(RandomCase& random, const Setting& s)
{
    PatternSet set;
    for (int i = 0; i < 4; ++i)
        set.Forward.push_back(MakeNucPattern(random.PatternText(random.PatternLength(4, 22)), s.primerDegeneracy,
                                             s.strict, s.alignedOnly));
    for (int i = 0; i < 4; ++i)
        set.Reverse.push_back(MakeNucPattern(random.PatternText(random.PatternLength(4, 22)), s.primerDegeneracy,
                                             s.strict, s.alignedOnly));
    for (int i = 0; i < 6; ++i) {
        const int length = random.PatternLength(1, 8);
        set.Enzymes.push_back(
            MakeNucPattern(random.PatternText(length), s.enzymeDegeneracy, s.strict, s.alignedOnly));
        set.Cuts.push_back(random.Uniform(-2, length + 2));
    }
    return set;
}

// Random letters with planted copies: forward primers towards the start,
// reverse primers towards the end, enzyme sites anywhere, several close
// together now and then.
std::string RandomSequence(RandomCase& random, const PatternSet& set, const Setting& s)
{
    std::string letters;
    // A quarter of the sequences are 0 to 12 letters long, the rest 20 to 260.
    const int length = random.Uniform(0, 3) == 0 ? random.Uniform(0, 12) : random.Uniform(20, 260);
    for (int i = 0; i < length; ++i) letters += random.SequenceLetter(s.lowerCase);
    const auto plant = [&](const NucPattern& pattern, int from, int to) {
        // An empty sequence draws nothing more. Otherwise each plant happens with chance 0.7.
        if (letters.empty() || !random.Chance(0.7)) return;
        const std::string site = random.Plant(pattern.Pattern, random.Uniform(0, 3), s.lowerCase);
        // The modulo folds `to == length` back to the start. With 30 letters, a reverse draw of 30
        // plants at index 0.
        const int at = random.Uniform(from, to) % static_cast<int>(letters.size());
        // Up to site.size() letters from `at` are replaced by the whole site. Near the end fewer
        // letters give way than are inserted, so the sequence grows. With 30 letters, a 6-letter
        // site at 27 replaces 3 letters and leaves 33. Later draws keep using the original
        // `length` for their ranges.
        letters.replace(static_cast<std::size_t>(at), std::min(site.size(), letters.size() - at), site);
    };
    // Later plants overwrite earlier ones, so enzyme sites can cut into primer sites.
    for (const NucPattern& p : set.Forward) plant(p, 0, length / 3);
    for (const NucPattern& p : set.Reverse) plant(p, 2 * length / 3, length);
    for (const NucPattern& p : set.Enzymes)
        for (int copies = random.Uniform(0, 3); copies > 0; --copies) plant(p, 0, length);
    return letters;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

class IndexedMatcherRandom : public ::testing::TestWithParam<Setting> {};

TEST_P(IndexedMatcherRandom, EveryMarkAsTheReferenceScans)
{
    const Setting& s = GetParam();
    // Every setting restarts from the same seed, so a failing case comes back on each run.
    RandomCase random(20240611u);
    ComparisonTally tally;
    for (int round = 0; round < 8; ++round) {
        const PatternSet set = RandomPatterns(random, s);
        // Rebuilt each round, because the pattern set changes.
        EngineComparison engines(set, s.parameters);
        for (int n = 0; n < 40; ++n) {
            const std::string letters = RandomSequence(random, set, s);
            const std::vector<SeqCell> cells = SequenceCells(letters);
            ASSERT_TRUE(engines.Compare(cells.data(), cells.data() + cells.size(), tally))
                << "round " << round << ", sequence " << letters;
            ASSERT_TRUE(engines.Indexed());
        }
    }
    // The comparison means something only if sites were found and cut.
    EXPECT_GT(tally.ReverseFound, 100);
    EXPECT_GT(tally.EnzymeSites, 100);
    EXPECT_GT(tally.Cuts, 50);
}

INSTANTIATE_TEST_SUITE_P(Settings, IndexedMatcherRandom, ::testing::ValuesIn(Settings), CaseName());

// Cells that no letter table gives (here a base mask without its code bit)
// are searched by the reference scans, cell by cell.
TEST(IndexedMatcher, CellsNoLetterTableGivesAreSearchedByTheReference)
{
    PatternSet set;
    set.Forward.push_back(MakeNucPattern("ACG"));
    set.Reverse.push_back(MakeNucPattern("TTA"));
    set.Enzymes.push_back(MakeNucPattern("GC"));
    set.Cuts.push_back(1);
    EngineComparison engines(set, PrimerEnzymeParameters());
    std::vector<SeqCell> cells = SequenceCells("ACGAGCAGCTTA");
    cells[5] = MakeCell(0x2);  // G without its code bit: accepted by the pattern C
    ComparisonTally tally;
    ASSERT_TRUE(engines.Compare(cells.data(), cells.data() + cells.size(), tally));
    // The comparison went to the reference for this sequence. The single cut shows the enzyme was
    // still found and cut there.
    EXPECT_FALSE(engines.Indexed());
    EXPECT_EQ(tally.Cuts, 1);
}

// A sequence with more sites than the index keeps (here every letter is an
// enzyme site) is searched by the reference, with the same marks.
TEST(IndexedMatcher, SequencesWithTooManySitesAreSearchedByTheReference)
{
    PatternSet set;
    set.Forward.push_back(MakeNucPattern("ACGT"));
    set.Reverse.push_back(MakeNucPattern("TGCA"));
    set.Enzymes.push_back(MakeNucPattern("C"));
    set.Cuts.push_back(1);
    PrimerEnzymeParameters parameters;
    parameters.EnzymeMismatches = 1;
    // A one-cell site with one mismatch allowed accepts every letter, so each of the 1008 letters
    // is an enzyme site.
    EngineComparison engines(set, parameters, 1000);
    const std::string letters = "ACGT" + std::string(1000, 'G') + "TGCA";
    const std::vector<SeqCell> cells = SequenceCells(letters);
    ComparisonTally tally;
    ASSERT_TRUE(engines.Compare(cells.data(), cells.data() + cells.size(), tally));
    EXPECT_FALSE(engines.Indexed());
    EXPECT_EQ(tally.Cuts, 1);
}

}  // namespace
