/*
 * Tests how evaluating one sequence finds a primer pair, counts the amplicon and its terminal
 * fragments for each pair and enzyme, and routes the record to the accepted file or to one of two
 * rejection files. Each test fills an EvaluationBench with primers, enzymes and settings, and
 * evaluates FASTA text. It then reads the histograms as "length:count " bins, the marks of the
 * match and the text of the outputs. Most tests use the worked example: forward site at letters 11
 * to 30, reverse site at 491 to 510 and EcoRI's site at 111 to 116.
 */
#include "EvaluationBench.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Mark = PrimerEnzymeAlgorithms::MarkIndex;

// Test names from the tables' name column.
struct CaseName {
    // Names each parameterized instance after its row, so a row's name must be a valid test name.
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const
    {
        return test.param.name;
    }
};

// One FASTA record: a title line and a body line, each ending in a newline.
std::string Record(const std::string& title, const std::string& body) { return title + "\n" + body + "\n"; }

// One forward primer, one reverse primer and EcoRI, exact matching.
void UseWorkedExampleItems(EvaluationBench& bench)
{
    bench.Forward = {MakeForward("8F", ForwardSite)};
    bench.Reverse = {MakeReverse("R20", ReverseWritten)};
    // "G^AATTC" marks the top-strand cut after the G.
    bench.Enzymes = {MakeEnzyme("EcoRI", "G^AATTC")};
}

TEST(EvaluateSequence, WorkedExampleGivesAmplicon500AndTRFs101And395)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Evaluate(Record(">ex worked example", WorkedExample().Text()));

    // End marks point one past the last letter: the forward site 11 to 30 ends at 31, the reverse
    // site 491 to 510 at 511, and EcoRI's site 111 to 116 at 117.
    EXPECT_EQ(bench.LetterOf(Mark::ForwardPrimerBegin), 11);
    EXPECT_EQ(bench.LetterOf(Mark::ForwardPrimerEnd), 31);
    EXPECT_EQ(bench.LetterOf(Mark::ReversePrimerBegin), 491);
    EXPECT_EQ(bench.LetterOf(Mark::ReversePrimerEnd), 511);
    EXPECT_EQ(bench.LetterOf(Mark::ForwardEnzymeBegin), 111);
    EXPECT_EQ(bench.LetterOf(Mark::ReverseEnzymeEnd), 117);
    // The forward cut follows letter 111, and the reverse fragment starts at 116.
    EXPECT_EQ(bench.LetterOf(Mark::ForwardCut), 112);
    EXPECT_EQ(bench.LetterOf(Mark::ReverseCut), 116);

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches, std::vector<std::uint32_t>{1});
    // The amplicon runs from 11 to 510, which is 500 letters; the forward T-RF runs from 11 to 111
    // (101) and the reverse T-RF from 116 to 510 (395).
    EXPECT_EQ(Bins(stats.AmpliconHistos[0]), "500:1 ");
    EXPECT_EQ(stats.PairEnzymeMatches, std::vector<std::uint32_t>{1});
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), "101:1 ");
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[0]), "395:1 ");
    EXPECT_NE(bench.Accepted.str(), "");
}

// Every table entry lands at its pair and pair-enzyme index: forward primer
// outermost, enzyme innermost.
TEST(EvaluateSequence, CountsGoToTheIndexOfTheirPairAndEnzyme)
{
    EvaluationBench bench;
    // The pair index is forward × 3 + reverse. So 8F, forward 1, with R20, reverse 0, is pair 3,
    // and 8F with short, reverse 2, is pair 5.
    bench.Forward = {MakeForward("none", "GGGGGGGGGG"), MakeForward("8F", ForwardSite)};
    bench.Reverse = {MakeReverse("R20", ReverseWritten), MakeReverse("none", "GGGGGGGGGG"),
                     MakeReverse("short", "TTGTTACGAC")};
    bench.Enzymes = {MakeEnzyme("HaeIII", "GG^CC"), MakeEnzyme("EcoRI", "G^AATTC")};
    bench.Evaluate(Record(">ex", WorkedExample().Text()));

    const RunStatistics& stats = bench.Statistics();
    // "short" matches the inner part of R20's site, letters 494 to 503.
    EXPECT_EQ(stats.PairMatches, (std::vector<std::uint32_t>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(Bins(stats.AmpliconHistos[3]), "500:1 ");
    EXPECT_EQ(Bins(stats.AmpliconHistos[5]), "493:1 ");
    // HaeIII has no site: with full hit it yields the whole amplicon.
    EXPECT_EQ(stats.PairEnzymeMatches, (std::vector<std::uint32_t>{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[6]), "500:1 ");
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[6]), "500:1 ");
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[7]), "101:1 ");
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[7]), "395:1 ");
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[11]), "101:1 ");
    // With short the amplicon ends at 503, so the reverse T-RF runs from 116 to 503, 388 letters.
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[11]), "388:1 ");
}

TEST(EvaluateSequence, EventsOfSeveralSequencesAddUp)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    // Removing two letters at index 200, past the EcoRI site, shortens the amplicon to 498 and the
    // reverse T-RF to 393, and leaves the forward T-RF at 101.
    const std::string shorter = std::string(WorkedExample().Text()).erase(200, 2);
    bench.Evaluate(Record(">a", WorkedExample().Text()) + Record(">b", shorter) + Record(">c", WorkedExample().Text()));

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches[0], 3u);
    EXPECT_EQ(Bins(stats.AmpliconHistos[0]), "498:1 500:2 ");
    EXPECT_EQ(stats.PairEnzymeMatches[0], 3u);
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), "101:3 ");
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[0]), "393:1 395:2 ");
}

// ----------------------------------------------------------------------
// Routing

enum class Output { Accepted, RejectedNoEnzymes, RejectedNoPrimers };

struct RoutingCase {
    const char* name;
    bool primers;         // the pair's sites are in the sequence
    bool enzymeSite;      // EcoRI's site is in the amplicon
    bool requiresEnzyme;  // Accepted_Requires_Enzyme_Match
    bool dropBlanksFromAccepted;
    bool dropBlanksFromRejected;
    Output expected;
};

// Makes gtest print a row by its name in failure messages.
void PrintTo(const RoutingCase& c, std::ostream* out) { *out << c.name; }

// A pair whose EcoRI site cuts is accepted. Without a cut, the record is rejected for enzymes only
// when the requirement is set. Without the pair, it is rejected for primers whatever else holds.
// The blank flags differ from row to row, to show that only the flag of the chosen output is used.
const RoutingCase RoutingCases[] = {
    {"CutAccepted", true, true, true, false, true, Output::Accepted},
    {"CutAcceptedWithoutRequirement", true, true, false, true, false, Output::Accepted},
    {"NoCutRejectedForEnzymes", true, false, true, true, false, Output::RejectedNoEnzymes},
    {"NoCutRejectedForEnzymesDroppingBlanks", true, false, true, false, true, Output::RejectedNoEnzymes},
    {"NoCutAcceptedWithoutRequirement", true, false, false, false, true, Output::Accepted},
    {"NoPairRejectedForPrimers", false, true, true, true, false, Output::RejectedNoPrimers},
    {"NoPairRejectedForPrimersWithoutRequirement", false, false, false, false, true, Output::RejectedNoPrimers},
};

// The letters with alignment blanks of all three kinds: leading columns,
// gaps every 50 letters (one inside the forward primer site) and trailing
// columns.
std::string Aligned(const std::string& letters)
{
    std::string text = "..";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        text += letters[i];
        // i counts from zero, so the gaps follow letters 25, 75, 125 and so on, and letter 25 lies
        // inside the forward site at 11 to 30.
        if (i % 50 == 24) text += "-~";
    }
    return text + "...";
}

// Kept blanks are written as '-': '.' and '~' become '-'.
std::string AsWritten(std::string aligned)
{
    for (char& c : aligned)
        if (c == '.' || c == '~') c = '-';
    return aligned;
}

class Routing : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Routing, WritesTheSequenceToExactlyOneOutput)
{
    const RoutingCase& c = GetParam();
    Letters letters(520);
    if (c.primers) letters.Put(11, ForwardSite).Put(491, ReverseSite);
    if (c.enzymeSite) letters.Put(111, EcoRISite);
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Settings.AcceptedRequiresEnzymeMatch = c.requiresEnzyme;
    bench.DropBlanksFromAccepted = c.dropBlanksFromAccepted;
    bench.DropBlanksFromRejected = c.dropBlanksFromRejected;
    const std::string aligned = Aligned(letters.Text());
    bench.Evaluate(Record(">s1 Bacteria; Firmicutes 1420", aligned));

    // The record's blanks follow the drop flag of the output the record goes to.
    const bool drop = c.expected == Output::Accepted ? c.dropBlanksFromAccepted : c.dropBlanksFromRejected;
    // The title splits at its first and last spaces into three tab-separated fields: ">s1",
    // "Bacteria; Firmicutes" and "1420".
    const std::string record =
        ">s1\tBacteria; Firmicutes\t1420\n" + Wrap(drop ? letters.Text() : AsWritten(aligned), 80) + "\n";
    EXPECT_EQ(bench.Accepted.str(), c.expected == Output::Accepted ? record : "");
    EXPECT_EQ(bench.RejectedNoEnzymes.str(), c.expected == Output::RejectedNoEnzymes ? record : "");
    EXPECT_EQ(bench.RejectedNoPrimers.str(), c.expected == Output::RejectedNoPrimers ? record : "");
}

INSTANTIATE_TEST_SUITE_P(Table, Routing, ::testing::ValuesIn(RoutingCases), CaseName());

// Routing still decides when the chosen output is not wanted: the record
// is not diverted to another output.
TEST(Routing, AnOutputThatIsNotWantedReceivesNothing)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    // The pair still counts, but the record is written to no output.
    bench.AcceptedWanted = false;
    bench.Evaluate(Record(">s", WorkedExample().Text()));
    EXPECT_EQ(bench.Statistics().PairMatches[0], 1u);
    EXPECT_EQ(bench.Accepted.str(), "");
    EXPECT_EQ(bench.RejectedNoEnzymes.str(), "");
    EXPECT_EQ(bench.RejectedNoPrimers.str(), "");
}

// ----------------------------------------------------------------------
// Reverse complement retry

TEST(Revert, SequenceMatchingOnlyReversedIsCountedOnceAndWrittenReversed)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    const std::string letters = WorkedExample().Text();
    // Only the reverse complement of what is read holds the pair, so it is found on the retry,
    // counted once, and written as the original letters with [!REV!] before the title.
    bench.Evaluate(Record(">rc Bacteria; Firmicutes 1420", ReverseComplement(letters)));

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches[0], 1u);
    EXPECT_EQ(Bins(stats.AmpliconHistos[0]), "500:1 ");
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), "101:1 ");
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[0]), "395:1 ");
    EXPECT_EQ(bench.Accepted.str(), ">[!REV!]>rc\tBacteria; Firmicutes\t1420\n" + Wrap(letters, 80) + "\n");
    EXPECT_EQ(bench.RejectedNoPrimers.str(), "");
}

TEST(Revert, ReversedMatchWithoutEnzymeCutIsRejectedReversed)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    const std::string letters = Letters(520).Put(11, ForwardSite).Put(491, ReverseSite).Text();
    // ">rc x" has a single space, so the middle field is empty: ">rc\t\tx".
    bench.Evaluate(Record(">rc x", ReverseComplement(letters)));
    EXPECT_EQ(bench.RejectedNoEnzymes.str(), ">[!REV!]>rc\t\tx\n" + Wrap(letters, 80) + "\n");
    EXPECT_EQ(bench.Accepted.str(), "");
}

TEST(Revert, SequenceMatchingInNeitherOrientationIsWrittenAsRead)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    // Lower case letters and an orientation that would read differently
    // reversed: only the record as read can give this text back.
    const std::string letters = "acgtACGTTTGGCCAAGGTT" + Letters(90).Text();
    bench.Evaluate(Record(">none a b c", letters));
    // The record keeps its letters exactly as read, lower case included.
    EXPECT_EQ(bench.RejectedNoPrimers.str(), ">none\ta b\tc\n" + Wrap(letters, 80) + "\n");
    EXPECT_EQ(bench.Statistics().PairMatches[0], 0u);
}

TEST(Revert, WithoutRetryAReversedSequenceIsRejectedForPrimers)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    // With the retry off, the reversed sequence has no pair and is written as read.
    bench.Settings.RevertWhenNoMatch = false;
    const std::string reversed = ReverseComplement(WorkedExample().Text());
    bench.Evaluate(Record(">rc", reversed));
    EXPECT_EQ(bench.Statistics().PairMatches[0], 0u);
    EXPECT_EQ(bench.RejectedNoPrimers.str(), ">rc\t\t\n" + Wrap(reversed, 80) + "\n");
}

// A pair found as read ends the evaluation, even when the reverse
// complement holds a pair as well (here with an amplicon of 498).
TEST(Revert, SequenceMatchingAsReadIsNotRetried)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    const std::string shorter = std::string(WorkedExample().Text()).erase(200, 2);
    // The record holds the worked example followed by the reversed shorter copy. The as-read pass
    // finds the 500-letter amplicon, and the 498-letter one from the reverse complement is never
    // counted.
    bench.Evaluate(Record(">both", WorkedExample().Text() + ReverseComplement(shorter)));
    EXPECT_EQ(Bins(bench.Statistics().AmpliconHistos[0]), "500:1 ");
    EXPECT_EQ(bench.Accepted.str().rfind(">both\t", 0), 0u);
}

// ----------------------------------------------------------------------
// Degenerate codes between the primers and in the fragments

struct Substitution {
    // A letter number, counted from 1, and the code put there.
    std::size_t letter;
    char code;
};

struct BetweenPrimersCase {
    const char* name;
    std::vector<Substitution> codes;
    std::int32_t limit;  // Max_Degeneration_Between_Primers
    std::uint32_t pairMatches;
};

void PrintTo(const BetweenPrimersCase& c, std::ostream* out) { *out << c.name; }

// Letter 31 is the first letter after the forward site and 490 the last before the reverse site.
// Codes at 30 and 491 lie inside the sites and do not count. A limit of -1 means no limit.
const BetweenPrimersCase BetweenPrimersCases[] = {
    {"NoCodeLimitZero", {}, 0, 1},
    {"FirstLetterAfterForwardSite", {{31, 'R'}}, 0, 0},
    {"LastLetterBeforeReverseSite", {{490, 'M'}}, 0, 0},
    {"CodesInsideBothSitesDoNotCount", {{30, 'R'}, {491, 'R'}}, 0, 1},
    {"TwoCodesOverLimitOne", {{31, 'R'}, {200, 'N'}}, 1, 0},
    {"TwoCodesWithinLimitTwo", {{31, 'R'}, {200, 'N'}}, 2, 1},
    {"NoLimit", {{31, 'R'}, {200, 'N'}, {300, 'Y'}}, -1, 1},
};

Letters WithCodes(Letters letters, const std::vector<Substitution>& codes)
{
    // Each code replaces the one letter at its number.
    for (const Substitution& s : codes) letters.Put(s.letter, std::string(1, s.code));
    return letters;
}

class BetweenPrimers : public ::testing::TestWithParam<BetweenPrimersCase> {};

TEST_P(BetweenPrimers, DropsThePairOverTheLimit)
{
    const BetweenPrimersCase& c = GetParam();
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Settings.MaxDegenerationBetweenPrimers = c.limit;
    bench.Evaluate(Record(">d", WithCodes(WorkedExample(), c.codes).Text()));

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches[0], c.pairMatches);
    // A dropped pair leaves no amplicon bin at all.
    EXPECT_EQ(Bins(stats.AmpliconHistos[0]), c.pairMatches ? "500:1 " : "");
    EXPECT_EQ(stats.PairEnzymeMatches[0], c.pairMatches);
    // A dropped pair is no pair: the sequence is rejected for primers.
    EXPECT_EQ(bench.Accepted.str().empty(), c.pairMatches == 0);
    EXPECT_EQ(bench.RejectedNoPrimers.str().empty(), c.pairMatches != 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BetweenPrimers, ::testing::ValuesIn(BetweenPrimersCases), CaseName());

TEST(BetweenPrimers, TouchingSitesAreNeverDropped)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Settings.MaxDegenerationBetweenPrimers = 0;
    // Degenerate codes right outside the amplicon do not count either.
    const std::string letters = Letters(60).Put(10, "N").Put(11, ForwardSite).Put(31, ReverseSite).Put(51, "N").Text();
    bench.Evaluate(Record(">touch", letters));
    EXPECT_EQ(bench.Statistics().PairMatches[0], 1u);
    EXPECT_EQ(Bins(bench.Statistics().AmpliconHistos[0]), "40:1 ");
}

// With a tolerated mismatch and a look-ahead, the reverse site can move
// left over the end of the forward site. The region between the primers is
// then empty: the pair is kept, whatever the limit.
TEST(BetweenPrimers, OverlappingSitesAfterLookAheadCountAsTouching)
{
    // A reverse site of period 6: exact at letters 25-44 (over the last six
    // letters of the forward site), with one mismatch at letters 31-50.
    const std::string period = "GTACCT";
    // The forward site is 14 letters and then one period, so letters 25 to 30 are one period.
    // Letters 31 to 44 hold site.substr(6), which for a period-6 pattern equals the site's first
    // 14 letters. So the site reads exactly from 25 to 44, and from 31 to 50 with only the last
    // letter, changed to A, off.
    const std::string site = period + period + period + period.substr(0, 2);
    const std::string forward = "AGAGTTTGATCCTG" + period;
    std::string shifted = site.substr(14);
    shifted.back() = 'A';
    const std::string letters = Letters(80).Put(11, forward).Put(31, site.substr(6) + shifted).Text();

    EvaluationBench bench;
    bench.Forward = {MakeForward("F", forward)};
    bench.Reverse = {MakeReverse("R", ReverseComplement(site))};
    bench.Enzymes = {MakeEnzyme("EcoRI", "G^AATTC")};
    bench.Parameters.PrimerMismatches = 1;
    bench.Parameters.PrimerLookAhead = -1;
    bench.Settings.MaxDegenerationBetweenPrimers = 0;
    bench.Evaluate(Record(">overlap", letters));

    EXPECT_EQ(bench.LetterOf(Mark::ForwardPrimerEnd), 31);
    // The reverse begin, 25, lies before the forward end, 31. The amplicon runs from 11 to 44, 34
    // letters.
    EXPECT_EQ(bench.LetterOf(Mark::ReversePrimerBegin), 25);
    EXPECT_EQ(bench.Statistics().PairMatches[0], 1u);
    EXPECT_EQ(Bins(bench.Statistics().AmpliconHistos[0]), "34:1 ");
}

struct FragmentCase {
    const char* name;
    std::vector<Substitution> codes;
    std::int32_t limit;  // Max_Fragment_Degeneration
    const char* forward;
    const char* reverse;
    std::uint32_t pairEnzymeMatches;
};

void PrintTo(const FragmentCase& c, std::ostream* out) { *out << c.name; }

// Forward T-RF: letters 11 to 111; reverse T-RF: letters 116 to 510.
const FragmentCase FragmentCases[] = {
    {"NoCode", {}, 0, "101:1 ", "395:1 ", 1},
    {"FirstLetterOfForwardPrimer", {{11, 'R'}}, 0, "", "395:1 ", 1},
    {"LastLetterOfForwardTRF", {{111, 'R'}}, 0, "", "395:1 ", 1},
    {"BetweenTheCuts", {{112, 'R'}, {115, 'Y'}}, 0, "101:1 ", "395:1 ", 1},
    {"FirstLetterOfReverseTRF", {{116, 'Y'}}, 0, "101:1 ", "", 1},
    {"LastLetterOfReversePrimer", {{510, 'Y'}}, 0, "101:1 ", "", 1},
    {"OneCodeInEachWithinLimitOne", {{50, 'N'}, {300, 'N'}}, 1, "101:1 ", "395:1 ", 1},
    {"OneCodeInEachOverLimitZero", {{50, 'N'}, {300, 'N'}}, 0, "", "", 0},
    {"NoLimit", {{50, 'N'}, {51, 'N'}, {300, 'N'}}, -1, "101:1 ", "395:1 ", 1},
};

class FragmentDegeneration : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(FragmentDegeneration, DropsTheFragmentOverTheLimit)
{
    const FragmentCase& c = GetParam();
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    // Codes at 112 and 115 fall between the two cuts and belong to neither T-RF. One code in each
    // T-RF at a limit of 0 drops both, and the pair-enzyme count falls to 0.
    bench.Settings.MaxFragmentDegeneration = c.limit;
    bench.Evaluate(Record(">d", WithCodes(WorkedExample(), c.codes).Text()));

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches[0], 1u);
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), c.forward);
    EXPECT_EQ(Bins(stats.ReverseFragmentHistos[0]), c.reverse);
    EXPECT_EQ(stats.PairEnzymeMatches[0], c.pairEnzymeMatches);
    // The enzyme did cut: the sequence is accepted even without a T-RF.
    EXPECT_NE(bench.Accepted.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, FragmentDegeneration, ::testing::ValuesIn(FragmentCases), CaseName());

// ----------------------------------------------------------------------
// Enzymes that do not cut, full hit on and off

struct FullHitCase {
    const char* name;
    std::vector<std::string> enzymes;
    bool fullHit;  // Treat_No_Enzyme_As_Full_Hit
    // Per enzyme: forward bins, reverse bins, pair-enzyme matches.
    std::vector<std::string> forward;
    std::vector<std::string> reverse;
    std::vector<std::uint32_t> pairEnzymeMatches;
    Output expected;
};

void PrintTo(const FullHitCase& c, std::ostream* out) { *out << c.name; }

// GG^CC has no site. With full hit it counts the whole amplicon, 500, in both directions, yet the
// record is still rejected for enzymes unless another enzyme cuts. ^AGAG cuts at the amplicon's
// first letter: there is no forward T-RF, and the reverse T-RF runs from 15 to 510, 496 letters.
// AACC^ leaves a reverse T-RF of 4.
const FullHitCase FullHitCases[] = {
    {"NoSiteFullHit", {"GG^CC"}, true, {"500:1 "}, {"500:1 "}, {1}, Output::RejectedNoEnzymes},
    {"NoSiteNoFullHit", {"GG^CC"}, false, {""}, {""}, {0}, Output::RejectedNoEnzymes},
    {"SecondCutsFullHit",
     {"GG^CC", "G^AATTC"},
     true,
     {"500:1 ", "101:1 "},
     {"500:1 ", "395:1 "},
     {1, 1},
     Output::Accepted},
    {"SecondCutsNoFullHit", {"GG^CC", "G^AATTC"}, false, {"", "101:1 "}, {"", "395:1 "}, {0, 1}, Output::Accepted},
    // Sites at the amplicon's ends: a cut on [FP> or on <RP] gives no T-RF
    // in its direction, so no T-RF is ever 0 or longer than the amplicon.
    {"CutOnAmpliconStartFullHit", {"^AGAG"}, true, {"500:1 "}, {"496:1 "}, {1}, Output::Accepted},
    {"CutOnAmpliconStartNoFullHit", {"^AGAG"}, false, {""}, {"496:1 "}, {1}, Output::Accepted},
    {"CutOnAmpliconEndFullHit", {"AACC^"}, true, {"500:1 "}, {"4:1 "}, {1}, Output::Accepted},
};

class FullHit : public ::testing::TestWithParam<FullHitCase> {};

TEST_P(FullHit, CountsTheWholeAmpliconOnlyWhenSet)
{
    const FullHitCase& c = GetParam();
    EvaluationBench bench;
    bench.Forward = {MakeForward("8F", ForwardSite)};
    bench.Reverse = {MakeReverse("R20", ReverseWritten)};
    // Each enzyme is named after its own site.
    for (const std::string& site : c.enzymes) bench.Enzymes.push_back(MakeEnzyme(site, site));
    bench.Parameters.FullHit = c.fullHit;
    bench.Evaluate(Record(">h", Letters(520).Put(11, ForwardSite).Put(491, ReverseSite).Put(111, "GAATTC").Text()));

    const RunStatistics& stats = bench.Statistics();
    // Histograms and counts are indexed by enzyme alone, as there is only one pair.
    for (std::size_t e = 0; e < c.enzymes.size(); ++e) {
        EXPECT_EQ(Bins(stats.ForwardFragmentHistos[e]), c.forward[e]) << c.enzymes[e];
        EXPECT_EQ(Bins(stats.ReverseFragmentHistos[e]), c.reverse[e]) << c.enzymes[e];
        EXPECT_EQ(stats.PairEnzymeMatches[e], c.pairEnzymeMatches[e]) << c.enzymes[e];
    }
    EXPECT_EQ(bench.Accepted.str().empty(), c.expected != Output::Accepted);
    EXPECT_EQ(bench.RejectedNoEnzymes.str().empty(), c.expected != Output::RejectedNoEnzymes);
}

INSTANTIATE_TEST_SUITE_P(Table, FullHit, ::testing::ValuesIn(FullHitCases), CaseName());

// ----------------------------------------------------------------------
// Amplicon length limits

struct LengthLimitCase {
    const char* name;
    std::uint32_t min;
    std::uint32_t max;
    bool counted;
};

void PrintTo(const LengthLimitCase& c, std::ostream* out) { *out << c.name; }

// A limit of 0 means no limit on that side. The limits are inclusive: 500 to 500 counts, while a
// minimum of 501 or a maximum of 499 does not.
const LengthLimitCase LengthLimitCases[] = {
    {"NoLimits", 0, 0, true},
    {"ExactlyTheLength", 500, 500, true},
    {"MinimumAbove", 501, 0, false},
    {"MaximumBelow", 0, 499, false},
    {"Around", 100, 1000, true},
};

class LengthLimits : public ::testing::TestWithParam<LengthLimitCase> {};

// A pair outside the limits is no pair: not counted, not grouped, and the
// sequence is rejected for primers.
TEST_P(LengthLimits, ThePairMatchesOnlyInsideThem)
{
    const LengthLimitCase& c = GetParam();
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Settings.MinAmpliconLength = c.min;
    bench.Settings.MaxAmpliconLength = c.max;
    bench.Evaluate(Record(">l", WorkedExample().Text()));

    const RunStatistics& stats = bench.Statistics();
    EXPECT_EQ(stats.PairMatches[0], c.counted ? 1u : 0u);
    EXPECT_EQ(Bins(stats.AmpliconHistos[0]), c.counted ? "500:1 " : "");
    EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), c.counted ? "101:1 " : "");
    // An amplicon outside the limits is also left out of the result's amplicon list.
    EXPECT_EQ(bench.LastResult().Amplicons.size(), c.counted ? 1u : 0u);
    EXPECT_EQ(bench.Accepted.str().empty(), !c.counted);
    EXPECT_EQ(bench.RejectedNoPrimers.str().empty(), c.counted);
}

INSTANTIATE_TEST_SUITE_P(Table, LengthLimits, ::testing::ValuesIn(LengthLimitCases), CaseName());

// An as-read amplicon over the limit leaves the sequence without a pair,
// so the reverse complement is tried and its shorter amplicon counts.
TEST(LengthLimits, APairOutsideSendsTheSequenceToItsReverseComplement)
{
    EvaluationBench bench;
    UseWorkedExampleItems(bench);
    bench.Settings.MaxAmpliconLength = 499;
    const std::string shorter = std::string(WorkedExample().Text()).erase(200, 2);
    // A maximum of 499 refuses the as-read amplicon of 500. The reverse complement starts with the
    // shorter copy, whose 498-letter amplicon fits, so the record is written with [!REV!].
    bench.Evaluate(Record(">both", WorkedExample().Text() + ReverseComplement(shorter)));
    EXPECT_EQ(Bins(bench.Statistics().AmpliconHistos[0]), "498:1 ");
    EXPECT_EQ(bench.Accepted.str().rfind(">[!REV!]>both\t", 0), 0u);
}

// ----------------------------------------------------------------------
// Mismatch positions of the sequence table

// 8F with its 3' base and the fifth base from its 3' end changed; the
// reverse primer with its 3' base (the last one written) changed.
const std::string ForwardTwoOff = "AGAGTTTGATCCTGGATCAC";
const std::string ReverseThreePrimeOff = "GGTTACCTTGTTACGACTTG";

struct PositionsCase {
    const char* name;
    std::int32_t exactEnd;
    bool noted;
    std::vector<std::uint32_t> positions;  // forward, then reverse
    std::uint32_t pairMatches;
};

void PrintTo(const PositionsCase& c, std::ostream* out) { *out << c.name; }

// Positions count from each site's 3' end: the forward site's changed bases are at 1 and 5, and
// the reverse site's at 1. Requiring an exact 3' base refuses both sites, since both have that
// base changed, so there is no pair and no positions. Positions are noted only when asked for.
const PositionsCase PositionsCases[] = {
    {"CountedFromTheThreePrimeEnd", 0, true, {1, 5, 1}, 1},
    {"NotNotedUnlessAsked", 0, false, {}, 1},
    {"ExactThreePrimeEndRefusesBothSites", 1, true, {}, 0},
};

class MismatchPositions : public ::testing::TestWithParam<PositionsCase> {};

TEST_P(MismatchPositions, OfBothSitesOfACountedAmplicon)
{
    const PositionsCase& c = GetParam();
    EvaluationBench bench;
    bench.Forward = {MakeForward("8Fx", ForwardTwoOff)};
    bench.Reverse = {MakeReverse("R20x", ReverseThreePrimeOff)};
    // Two tolerated mismatches let the forward site match despite its two changed bases.
    bench.Parameters.PrimerMismatches = 2;
    bench.Parameters.Primer3PrimeExact = c.exactEnd;
    bench.Settings.MismatchPositions = c.noted;
    bench.Evaluate(Record(">p", WorkedExample().Text()));

    const SequenceResult& result = bench.LastResult();
    EXPECT_EQ(bench.Statistics().PairMatches[0], c.pairMatches);
    EXPECT_EQ(result.MismatchPositions, c.positions);
    if (c.noted && c.pairMatches > 0) {
        // These count how many entries of the list belong to each site: 2 for the forward site and
        // 1 for the reverse.
        EXPECT_EQ(result.Amplicons[0].ForwardPositions, 2u);
        EXPECT_EQ(result.Amplicons[0].ReversePositions, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MismatchPositions, ::testing::ValuesIn(PositionsCases), CaseName());

}  // namespace
