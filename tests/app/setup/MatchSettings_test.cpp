// The matching rules as the run counts them: the corrections made when the
// parameters are read, and the search variants the matcher then chooses.

#include "app/setup/MatchSettings.h"
#include "nucleotide/NucDNA_Alg.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Alg = PrimerEnzymeAlgorithms;

// Gives each instance the row's own name as its test-name suffix; gtest accepts only letters,
// digits and underscores there, which every name in the table keeps to.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& caseInfo) const
    {
        return caseInfo.param.name;
    }
};

// Starts from default parameters and sets only the matching fields; the enzyme arguments default
// to 0 and FullHit to true, so most rows give just the primer settings.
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

// One row: the parameters as given, the values CountedMatchSettings must return, and the three
// search member-function pointers the matcher must pick after being given the returned values.
struct NormalisationCase {
    const char* name;
    PrimerEnzymeParameters given;
    PrimerEnzymeParameters expected;
    Alg::PrimerSearch forward;
    Alg::PrimerSearch reverse;
    Alg::EnzymeSiteSearch enzyme;
};

void PrintTo(const NormalisationCase& c, std::ostream* os) { *os << c.name; }

// Works on a copy, so a row can stack it on a Params result and keep given and expected
// independent.
PrimerEnzymeParameters WithExactEnd(PrimerEnzymeParameters p, int cells)
{
    p.Primer3PrimeExact = cells;
    return p;
}

// Sets the three Levenshtein costs on a copy; rows use it to check which costs are raised and
// which are kept.
PrimerEnzymeParameters With(PrimerEnzymeParameters p, int insertion, int deletion, int wrongCode)
{
    p.InsertionCost = insertion;
    p.DeletionCost = deletion;
    p.WrongCodeCost = wrongCode;
    return p;
}

class Normalisation : public ::testing::TestWithParam<NormalisationCase> {};

TEST_P(Normalisation, CorrectsOnceAndTheMatcherChoosesItsVariants)
{
    const NormalisationCase& c = GetParam();
    // The matcher receives the corrected values, not c.given, so the chosen variants follow the
    // corrections rather than the raw input.
    const PrimerEnzymeParameters p = CountedMatchSettings(c.given);
    Alg alg;
    alg.AssociateParameters(p);
    const PrimerEnzymeParameters& e = c.expected;
    EXPECT_EQ(p.PrimerMismatches, e.PrimerMismatches);
    EXPECT_EQ(p.Levenshtein, e.Levenshtein);
    EXPECT_EQ(p.InsertionCost, e.InsertionCost);
    EXPECT_EQ(p.DeletionCost, e.DeletionCost);
    EXPECT_EQ(p.WrongCodeCost, e.WrongCodeCost);
    EXPECT_EQ(p.PrimerLookAhead, e.PrimerLookAhead);
    EXPECT_EQ(p.EnzymeMismatches, e.EnzymeMismatches);
    EXPECT_EQ(p.EnzymeLookAhead, e.EnzymeLookAhead);
    EXPECT_EQ(p.FullHit, e.FullHit);
    EXPECT_EQ(p.Primer3PrimeExact, e.Primer3PrimeExact);
    // Each accessor must return exactly the member-function pointer the row lists, so a row pins
    // one variant and not merely a family.
    EXPECT_TRUE(alg.ForwardPrimerSearch() == c.forward);
    EXPECT_TRUE(alg.ReversePrimerSearch() == c.reverse);
    EXPECT_TRUE(alg.EnzymeSearch() == c.enzyme);
}

// Worked rows: LevenshteinCostsAtLeastOne gives insertion 0 and deletion -4, both returned as 1
// while wrong-code 7 stays, and 2 mismatches with Levenshtein pick the Insertions searches;
// CostsKeptWithoutLevenshtein keeps the same low costs because Levenshtein is off. In this table
// the enzyme search is Tolerance only where enzyme mismatches stay above zero.
const NormalisationCase normalisationCases[] = {
    {"DefaultsAreExact", PrimerEnzymeParameters{}, PrimerEnzymeParameters{}, &Alg::SearchForwardPrimer_Exact,
     &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Exact},
    {"ZeroMismatchesSwitchLevenshteinAndLookAheadOff", Params(0, true, 5), Params(0, false, 0),
     &Alg::SearchForwardPrimer_Exact, &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Exact},
    {"NegativeMismatchesBecomeZero", Params(-3, true, -1), Params(0, false, 0), &Alg::SearchForwardPrimer_Exact,
     &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Exact},
    {"MismatchesChooseTolerance", Params(2, false, -1), Params(2, false, -1), &Alg::SearchForwardPrimer_Tolerance,
     &Alg::SearchReversePrimer_Tolerance, &Alg::SearchEnzyme_Exact},
    {"CostsKeptWithoutLevenshtein", With(Params(2, false, 0), 0, -1, 0), With(Params(2, false, 0), 0, -1, 0),
     &Alg::SearchForwardPrimer_Tolerance, &Alg::SearchReversePrimer_Tolerance, &Alg::SearchEnzyme_Exact},
    {"LevenshteinCostsAtLeastOne", With(Params(2, true, 3), 0, -4, 7), With(Params(2, true, 3), 1, 1, 7),
     &Alg::SearchForwardPrimer_Insertions, &Alg::SearchReversePrimer_Insertions, &Alg::SearchEnzyme_Exact},
    {"NegativeEnzymeMismatchesBecomeZero", Params(0, false, 0, -2, 4), Params(0, false, 0, 0, 0),
     &Alg::SearchForwardPrimer_Exact, &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Exact},
    {"EnzymeMismatchesChooseTolerance", Params(0, false, 0, 1, -1, false), Params(0, false, 0, 1, -1, false),
     &Alg::SearchForwardPrimer_Exact, &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Tolerance},
    {"ExactEndKeptWithMismatches", WithExactEnd(Params(2, false, 0), 3), WithExactEnd(Params(2, false, 0), 3),
     &Alg::SearchForwardPrimer_Tolerance, &Alg::SearchReversePrimer_Tolerance, &Alg::SearchEnzyme_Exact},
    {"ExactEndCountsAsZeroWhenMatchingIsExact", WithExactEnd(Params(0, false, 0), 3), Params(0, false, 0),
     &Alg::SearchForwardPrimer_Exact, &Alg::SearchReversePrimer_Exact, &Alg::SearchEnzyme_Exact},
    {"NegativeExactEndBecomesZero", WithExactEnd(Params(1, true, 0), -2), Params(1, true, 0),
     &Alg::SearchForwardPrimer_Insertions, &Alg::SearchReversePrimer_Insertions, &Alg::SearchEnzyme_Exact},
};

// Instances are named like
// Table/Normalisation.CorrectsOnceAndTheMatcherChoosesItsVariants/DefaultsAreExact.
INSTANTIATE_TEST_SUITE_P(Table, Normalisation, ::testing::ValuesIn(normalisationCases), CaseName());

}  // namespace
