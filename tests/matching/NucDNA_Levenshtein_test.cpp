// Adaptive banded edit distance: the documented cases, and agreement with
// an unbanded dynamic programme on random patterns and mutated copies.

#include "MatchingTestSupport.h"

#include "nucleotide/NucDNA_Levenshtein.h"
#include "nucleotide/NucDNA_Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the forward and reverse adaptive banded edit distances, and the anchor scans built on
// them, against a documented table and against an unbanded reference. The reference, FullLastRow,
// fills the whole cost table of pattern cells against sequence cells. BestDistance takes its
// cheapest end, while ChosenAlignment and ChosenWithExactTail reproduce which end the search picks
// when several ends cost the same. RandomInput builds each random case from a pattern and a
// mutated copy between random flanks, so near matches within the small maximum distances are
// frequent. Reverse results are checked by running the forward reference on the reversed pattern
// and range.
constexpr std::uint32_t Fail = NucDNA_LevenshteinFailure;

struct Costs {
    // Field order matches the argument order of the distance and search functions: the largest
    // accepted distance, the cost of an extra sequence cell, the cost of a skipped pattern cell,
    // and the cost of a pattern cell that does not accept its sequence cell.
    std::uint32_t maxDistance, insertion, deletion, wrongCode;
};

struct LevenshteinCase {
    const char* name;
    const char* letters;
    const char* pattern;
    Costs costs;
    // True selects the reverse function, which anchors at the range end and reports where the
    // alignment begins.
    bool reverse;
    std::uint32_t expectedDistance;
    long expectedCells;  // sequence cells of the alignment, from the anchor
};

// Lets googletest print a case by its name alone in failure messages.
void PrintTo(const LevenshteinCase& c, std::ostream* os) { *os << c.name; }

class LevenshteinCases : public ::testing::TestWithParam<LevenshteinCase> {};

// Forward: anchored at the first letter; reverse: anchored at the end.
TEST_P(LevenshteinCases, ComputesTheDocumentedAlignment)
{
    const LevenshteinCase& c = GetParam();
    // SequenceCells puts a start cell ahead of the letters, so the range begins at index 1.
    const std::vector<SeqCell> cells = SequenceCells(c.letters);
    const std::vector<PatternCell> pattern = PatternCells(c.pattern);
    const SeqCell* first = cells.data() + 1;
    const SeqCell* last = cells.data() + cells.size();
    // Output starts at the start cell, which no alignment within the range can report, so a call
    // that leaves it untouched fails the checks below.
    const SeqCell* output = cells.data();
    const Costs& k = c.costs;
    const std::uint32_t distance =
        c.reverse ? NucDNA_ReverseAdaptiveLevenshteinDistance(k.maxDistance, k.insertion, k.deletion, k.wrongCode,
                                                              pattern.data(), pattern.data() + pattern.size(), first,
                                                              last, output)
                  : NucDNA_ForwardAdaptiveLevenshteinDistance(k.maxDistance, k.insertion, k.deletion, k.wrongCode,
                                                              pattern.data(), pattern.data() + pattern.size(), first,
                                                              last, output);
    EXPECT_EQ(distance, c.expectedDistance);
    // On failure the output must be cleared to null, not left at its initial value.
    if (c.expectedDistance == Fail) {
        EXPECT_EQ(output, nullptr);
    } else {
        // Forward reports the alignment end, so its length is counted from first; reverse reports
        // the begin, so its length is counted back from last.
        EXPECT_EQ(c.reverse ? last - output : output - first, c.expectedCells);
    }
}

// Worked example, InsertionBeatsEqualLengthCandidate: the exact prefix AC leaves pattern GT
// against CGT. Ending after two cells costs 2 (two wrong codes), and ending after three costs 1
// (insert C), so the three cells plus the prefix give 5. In CheaperDeletionWinsOverWrongCode a
// wrong code costs 2, so skipping pattern G and matching T (cost 1, three cells) beats the
// equal-length end (cost 2).
const LevenshteinCase levenshteinCases[] = {
    {"ExactPrefixCoversPattern", "ACGTTT", "ACGT", {1, 1, 1, 1}, false, 0, 4},
    {"DeletionAfterExactPrefix", "AGTC", "ACGT", {1, 1, 1, 1}, false, 1, 3},
    {"InsertionBeatsEqualLengthCandidate", "ACCGT", "ACGT", {1, 1, 1, 1}, false, 1, 5},
    {"WrongCodeWithinDistance", "TCGTA", "ACGT", {1, 1, 1, 1}, false, 1, 4},
    {"EqualCostPrefersEqualLength", "ACTTT", "ACGT", {1, 1, 1, 1}, false, 1, 4},
    {"CheaperDeletionWinsOverWrongCode", "ACTTT", "ACGT", {1, 1, 1, 2}, false, 1, 3},
    {"ZeroDistanceMismatchInFirstCell", "TCGT", "ACGT", {0, 1, 1, 1}, false, Fail, 0},
    {"ZeroDistanceMismatchInOnlyCell", "T", "A", {0, 1, 1, 1}, false, Fail, 0},
    {"ZeroDistanceTwoCellPattern", "TC", "AC", {0, 1, 1, 1}, false, Fail, 0},
    {"TooManyErrors", "TTTT", "ACGT", {2, 1, 1, 1}, false, Fail, 0},
    {"WeightedEqualCostsKeepEqualLength", "AGTC", "ACGT", {3, 1, 3, 1}, false, 3, 4},
    {"EmptyPatternMatchesAtAnchor", "ACGT", "", {1, 1, 1, 1}, false, 0, 0},
    {"PatternRunsOffRangeEndWithDeletion", "ACG", "ACGT", {1, 1, 1, 1}, false, 1, 3},
    {"PatternRunsOffRangeEndBeyondDistance", "ACG", "ACGT", {0, 1, 1, 1}, false, Fail, 0},
    {"EmptyRangeOnlyDeletions", "", "AC", {2, 1, 1, 1}, false, 2, 0},
    {"ReverseExactSuffixCoversPattern", "TTACGT", "ACGT", {1, 1, 1, 1}, true, 0, 4},
    {"ReverseDeletionAfterExactSuffix", "CTGA", "TGCA", {1, 1, 1, 1}, true, 1, 3},
    {"ReverseInsertionBeatsEqualLength", "TGCCA", "TGCA", {1, 1, 1, 1}, true, 1, 5},
    {"ReverseZeroDistanceMismatchInLastCell", "ACGA", "ACGT", {0, 1, 1, 1}, true, Fail, 0},
    {"ReverseEmptyPatternMatchesAtAnchor", "ACGT", "", {1, 1, 1, 1}, true, 0, 0},
    {"ReversePatternRunsOffRangeBegin", "CGT", "ACGT", {1, 1, 1, 1}, true, 1, 3},
};

INSTANTIATE_TEST_SUITE_P(Table, LevenshteinCases, ::testing::ValuesIn(levenshteinCases), CaseName());

// ---- Unbanded reference ------------------------------------------------

bool Accept(PatternCell p, SeqCell c) { return (p & CellNuc(c)) == 0; }

// Last row of the full programme: cost of the whole pattern against the
// first k cells of the sequence, for every k.
std::vector<std::uint64_t> FullLastRow(const std::vector<PatternCell>& p, const std::vector<SeqCell>& s, const Costs& c)
{
    // Costs are summed in 64 bits, so even costs near the 32-bit limit cannot wrap here.
    std::vector<std::uint64_t> row(s.size() + 1);
    // row[k] holds the cost of the pattern cells seen so far against the first k sequence cells;
    // before any pattern cell, those k cells can only be insertions.
    for (std::size_t k = 0; k <= s.size(); ++k) row[k] = k * std::uint64_t(c.insertion);
    for (std::size_t j = 1; j <= p.size(); ++j) {
        std::vector<std::uint64_t> next(s.size() + 1);
        // Column 0: every pattern cell so far is skipped at deletion cost.
        next[0] = row[0] + c.deletion;
        for (std::size_t k = 1; k <= s.size(); ++k) {
            // The diagonal move is free when the pattern cell accepts the sequence cell, else it
            // costs wrongCode. The move from above skips a pattern cell, and the move from the
            // left takes an extra sequence cell.
            const std::uint64_t sub = row[k - 1] + (Accept(p[j - 1], s[k - 1]) ? 0 : c.wrongCode);
            next[k] = std::min({sub, row[k] + c.deletion, next[k - 1] + c.insertion});
        }
        row.swap(next);
    }
    return row;
}

// Result of a reference alignment: its distance, or Fail, and how many sequence cells it covers
// from the anchor.
struct Alignment {
    std::uint32_t distance;
    std::size_t cells;
};

// The smallest distance of any alignment beginning at the anchor.
std::uint32_t BestDistance(const std::vector<PatternCell>& p, const std::vector<SeqCell>& s, const Costs& c)
{
    const std::vector<std::uint64_t> row = FullLastRow(p, s, c);
    // Every end counts, including 0 cells where all pattern cells are skipped; for example,
    // pattern AC on an empty range costs 2 deletions, as in EmptyRangeOnlyDeletions.
    const std::uint64_t best = *std::min_element(row.begin(), row.end());
    // The cost is returned only when it is within the maximum.
    return best <= c.maxDistance ? std::uint32_t(best) : Fail;
}

// The alignment the search reports: exact prefix first, then among the
// ends the first of n, n+1, n+2, ..., n-1, n-2, ... with the smallest cost.
Alignment ChosenAlignment(const std::vector<PatternCell>& p, const std::vector<SeqCell>& s, const Costs& c)
{
    // Greedy exact prefix: t counts the leading pattern cells each accepted by the sequence cell
    // at the same index, stopping at the end of either.
    std::size_t t = 0;
    while (t < p.size() && t < s.size() && Accept(p[t], s[t])) ++t;
    // A fully exact pattern ends right after t cells with distance 0, and no other end is
    // considered.
    if (t == p.size()) return {0, t};
    const std::vector<PatternCell> restP(p.begin() + long(t), p.end());
    const std::vector<SeqCell> restS(s.begin() + long(t), s.end());
    // The remaining pattern is aligned only against the sequence after the prefix, so the reported
    // end never lies before t.
    const std::vector<std::uint64_t> row = FullLastRow(restP, restS, c);
    std::vector<std::size_t> order;
    const std::size_t n = restP.size();
    // Ends are tried from the rest's own length upward to the range end, then downward from just
    // below it to 0; for example, n = 2 with four entries in row gives 2, 3, 1, 0. When the rest
    // is longer than the range, only the downward part runs.
    for (std::size_t k = n; k < row.size(); ++k) order.push_back(k);
    for (std::size_t k = std::min(n, row.size()); k-- > 0;) order.push_back(k);
    Alignment best{Fail, 0};
    std::uint64_t bestCost = UINT64_MAX;
    for (std::size_t k : order) {
        // The strict comparison keeps the earliest end in this order among equal costs; that is
        // how EqualCostPrefersEqualLength ends after 4 cells, although ending after 3 also costs
        // 1.
        if (row[k] < bestCost) {
            bestCost = row[k];
            // Clamping at Fail keeps a 64-bit cost beyond the 32-bit range from being truncated
            // into a small value.
            best = {std::uint32_t(std::min<std::uint64_t>(row[k], Fail)), t + k};
        }
    }
    // Even the chosen end is discarded when its cost exceeds the maximum.
    return bestCost <= c.maxDistance ? best : Alignment{Fail, 0};
}

// ---- Random cases --------------------------------------------------------

class RandomInput {
public:
    // A fixed seed makes each random test draw the same cases on every run.
    explicit RandomInput(unsigned seed) : rng_(seed) {}
    // Both bounds are inclusive.
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    char Pick(const std::string& alphabet) { return alphabet[std::size_t(Uniform(0, int(alphabet.size()) - 1))]; }
    std::string Letters(int length, const std::string& alphabet)
    {
        std::string s;
        for (int i = 0; i < length; ++i) s += Pick(alphabet);
        return s;
    }
    // A copy of the pattern with substitutions, insertions and deletions,
    // between random flanks, so that near matches are common.
    std::string MutatedCopy(const std::string& pattern, const std::string& alphabet)
    {
        // Flanks of 0 to 3 random letters surround the copy. For each pattern letter, a roll of 0
        // drops it, 1 replaces it, 2 keeps it and appends a random letter, and the other seven
        // rolls keep it.
        std::string s = Letters(Uniform(0, 3), alphabet);
        for (char c : pattern) {
            const int roll = Uniform(0, 9);
            if (roll == 0) continue;
            s += roll == 1 ? Pick(alphabet) : (c == 'I' ? 'N' : c);
            if (roll == 2) s += Pick(alphabet);
        }
        return s + Letters(Uniform(0, 3), alphabet);
    }

private:
    std::mt19937 rng_;
};

// Plain bases are listed three times, so each is drawn more often than any single degenerate code;
// the sequence alphabet also has lower-case letters.
const std::string SequenceAlphabet = "ACGTACGTACGTacgtRYNKMSWBDHV";
const std::string PatternAlphabet = "ACGTACGTACGTRYSWKMBDHVN";

struct RandomCase {
    std::vector<PatternCell> pattern;
    std::vector<SeqCell> letters;  // the range, without a start cell
    Costs costs;
};

RandomCase MakeRandomCase(RandomInput& random)
{
    const std::string text = random.Letters(random.Uniform(0, 10), PatternAlphabet);
    std::vector<SeqCell> cells = SequenceCells(random.MutatedCopy(text, SequenceAlphabet));
    // Removing the start cell leaves only the range, which the references index from 0.
    cells.erase(cells.begin());
    // The draws are maxDistance 0 to 4, insertion and deletion 1 to 3, and wrongCode 0 to 3, so
    // free wrong codes also occur.
    const Costs costs{std::uint32_t(random.Uniform(0, 4)), std::uint32_t(random.Uniform(1, 3)),
                      std::uint32_t(random.Uniform(1, 3)), std::uint32_t(random.Uniform(0, 3))};
    // The pattern gets a random maximum degeneracy of 1 to 4 and a random strict flag, so
    // acceptance of degenerate letters varies between rounds.
    return {PatternCells(text, random.Uniform(1, 4), random.Uniform(0, 1) == 1), cells, costs};
}

template <class T>
std::vector<T> Reversed(std::vector<T> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

TEST(NucDNA_Levenshtein, ForwardAgreesWithFullDynamicProgramme)
{
    RandomInput random(7151);
    for (int round = 0; round < 4000; ++round) {
        const RandomCase rc = MakeRandomCase(random);
        const Costs& c = rc.costs;
        // The range starts at index 0 because MakeRandomCase removed the start cell.
        const SeqCell* first = rc.letters.data();
        const SeqCell* end = nullptr;
        const std::uint32_t distance = NucDNA_ForwardAdaptiveLevenshteinDistance(
            c.maxDistance, c.insertion, c.deletion, c.wrongCode, rc.pattern.data(),
            rc.pattern.data() + rc.pattern.size(), first, first + rc.letters.size(), end);
        // The band must find the same minimum as the full table, and the next check requires it to
        // pick the same end as ChosenAlignment too.
        ASSERT_EQ(distance, BestDistance(rc.pattern, rc.letters, c)) << "round " << round;
        const Alignment chosen = ChosenAlignment(rc.pattern, rc.letters, c);
        ASSERT_EQ(distance, chosen.distance) << "round " << round;
        if (distance == Fail) ASSERT_EQ(end, nullptr) << "round " << round;
        else ASSERT_EQ(std::size_t(end - first), chosen.cells) << "round " << round;
    }
}

TEST(NucDNA_Levenshtein, ReverseIsTheMirrorImage)
{
    RandomInput random(9377);
    for (int round = 0; round < 4000; ++round) {
        const RandomCase rc = MakeRandomCase(random);
        const Costs& c = rc.costs;
        const SeqCell* first = rc.letters.data();
        const SeqCell* last = first + rc.letters.size();
        const SeqCell* begin = nullptr;
        const std::uint32_t distance = NucDNA_ReverseAdaptiveLevenshteinDistance(
            c.maxDistance, c.insertion, c.deletion, c.wrongCode, rc.pattern.data(),
            rc.pattern.data() + rc.pattern.size(), first, last, begin);
        // The reverse call must match the forward reference run on the reversed pattern and range,
        // with the cell count measured back from last.
        const Alignment mirrored = ChosenAlignment(Reversed(rc.pattern), Reversed(rc.letters), c);
        ASSERT_EQ(distance, mirrored.distance) << "round " << round;
        if (distance == Fail) ASSERT_EQ(begin, nullptr) << "round " << round;
        else ASSERT_EQ(std::size_t(last - begin), mirrored.cells) << "round " << round;
    }
}

// With an exact tail of k cells: among the ends, in the same order, only
// those after which the last k pattern cells accept the next k letters;
// the head is aligned in full, without the exact prefix.
Alignment ChosenWithExactTail(const std::vector<PatternCell>& p, const std::vector<SeqCell>& s, const Costs& c,
                              std::size_t k)
{
    // A tail longer than the pattern is cut to the pattern, leaving an empty head. For pattern
    // ACGT with k = 2, head AC is aligned in full, and an end after c cells counts only if G and T
    // accept s[c] and s[c+1]; the reported length is then c + 2.
    const std::size_t tail = std::min(k, p.size());
    const std::vector<PatternCell> head(p.begin(), p.end() - long(tail));
    const std::vector<std::uint64_t> row = FullLastRow(head, s, c);
    const auto fits = [&](std::size_t cells) {
        // An end too close to the range end cannot hold the exact tail.
        if (cells + tail > s.size()) return false;
        for (std::size_t i = 0; i < tail; ++i)
            if (!Accept(p[head.size() + i], s[cells + i])) return false;
        return true;
    };
    std::vector<std::size_t> order;
    const std::size_t n = head.size();
    for (std::size_t cells = n; cells < row.size(); ++cells) order.push_back(cells);
    for (std::size_t cells = std::min(n, row.size()); cells-- > 0;) order.push_back(cells);
    Alignment best{Fail, 0};
    std::uint64_t bestCost = UINT64_MAX;
    for (std::size_t cells : order) {
        // Ends that cannot hold the tail leave bestCost unchanged, so a cheaper end that fails the
        // tail does not hide a costlier end that fits.
        if (row[cells] < bestCost && fits(cells)) {
            bestCost = row[cells];
            best = {std::uint32_t(std::min<std::uint64_t>(row[cells], Fail)), cells + tail};
        }
    }
    return bestCost <= c.maxDistance ? best : Alignment{Fail, 0};
}

TEST(NucDNA_Levenshtein, ExactTailAgreesWithFullDynamicProgrammeBothWays)
{
    RandomInput random(31337);
    for (int round = 0; round < 4000; ++round) {
        const RandomCase rc = MakeRandomCase(random);
        const Costs& c = rc.costs;
        // k from 1 to 4 can exceed the pattern length, including for empty patterns.
        const auto k = static_cast<std::uint32_t>(random.Uniform(1, 4));
        const SeqCell* first = rc.letters.data();
        const SeqCell* last = first + rc.letters.size();
        const SeqCell* end = nullptr;
        const std::uint32_t forward = NucDNA_ForwardAdaptiveLevenshteinDistance(
            c.maxDistance, c.insertion, c.deletion, c.wrongCode, rc.pattern.data(),
            rc.pattern.data() + rc.pattern.size(), first, last, end, k);
        const Alignment chosen = ChosenWithExactTail(rc.pattern, rc.letters, c, k);
        ASSERT_EQ(forward, chosen.distance) << "round " << round;
        if (forward == Fail) ASSERT_EQ(end, nullptr) << "round " << round;
        else ASSERT_EQ(std::size_t(end - first), chosen.cells) << "round " << round;

        // The reverse form keeps the first k cells exact: the mirror image.
        const SeqCell* begin = nullptr;
        const std::uint32_t reverse = NucDNA_ReverseAdaptiveLevenshteinDistance(
            c.maxDistance, c.insertion, c.deletion, c.wrongCode, rc.pattern.data(),
            rc.pattern.data() + rc.pattern.size(), first, last, begin, k);
        const Alignment mirrored = ChosenWithExactTail(Reversed(rc.pattern), Reversed(rc.letters), c, k);
        ASSERT_EQ(reverse, mirrored.distance) << "round " << round;
        if (reverse == Fail) ASSERT_EQ(begin, nullptr) << "round " << round;
        else ASSERT_EQ(std::size_t(last - begin), mirrored.cells) << "round " << round;
    }
}

// The scans over anchors: forward takes the first anchor from the left,
// reverse the first anchor end from the right, whose alignment is within
// the maximum distance.
TEST(NucDNA_Levenshtein, SearchesTakeTheFirstQualifyingAnchor)
{
    RandomInput random(5003);
    for (int round = 0; round < 2000; ++round) {
        RandomCase rc = MakeRandomCase(random);
        // Empty patterns are skipped here; SearchOverEmptyRangeOrPatternFindsNothing covers them.
        if (rc.pattern.empty()) continue;
        const Costs& c = rc.costs;
        const std::vector<SeqCell>& s = rc.letters;
        const bool reverse = random.Uniform(0, 1) == 1;

        long expectedFirst = -1, expectedLast = -1;
        std::uint32_t expectedDistance = 0;
        // Anchors are tried one at a time until the first gives an alignment; step stays below the
        // range size, so only anchors at a letter are tried.
        for (std::size_t step = 0; step < s.size() && expectedFirst < 0; ++step) {
            if (!reverse) {
                // Forward anchor at step: the alignment starts there and ends step plus its
                // covered cells later.
                const Alignment a = ChosenAlignment(rc.pattern, {s.begin() + long(step), s.end()}, c);
                if (a.distance != Fail) {
                    expectedFirst = long(step), expectedLast = long(step + a.cells), expectedDistance = a.distance;
                }
            } else {
                const std::size_t e = s.size() - step;
                // Reverse anchor at end e: aligning the reversed pattern against the reversed
                // prefix s[0, e) tells how far back the alignment reaches, so it begins at e minus
                // those cells.
                const Alignment a = ChosenAlignment(Reversed(rc.pattern), Reversed(std::vector<SeqCell>(s.begin(), s.begin() + long(e))), c);
                if (a.distance != Fail) {
                    expectedFirst = long(e - a.cells), expectedLast = long(e), expectedDistance = a.distance;
                }
            }
        }

        const SeqCell* matchFirst = nullptr;
        const SeqCell* matchLast = nullptr;
        const PatternCell* pf = rc.pattern.data();
        const PatternCell* pl = pf + rc.pattern.size();
        const SeqCell* first = s.data();
        const SeqCell* last = s.data() + s.size();
        const std::uint32_t distance =
            reverse ? NucDNA_SearchReverse(c.maxDistance, c.insertion, c.deletion, c.wrongCode, pf, pl, first, last,
                                           matchFirst, matchLast)
                    : NucDNA_SearchForward(c.maxDistance, c.insertion, c.deletion, c.wrongCode, pf, pl, first, last,
                                           matchFirst, matchLast);
        // With no qualifying anchor the search clears matchFirst and returns 0, not Fail.
        if (expectedFirst < 0) {
            ASSERT_EQ(matchFirst, nullptr) << "round " << round;
            ASSERT_EQ(distance, 0u) << "round " << round;
        } else {
            ASSERT_EQ(matchFirst - first, expectedFirst) << "round " << round;
            ASSERT_EQ(matchLast - first, expectedLast) << "round " << round;
            ASSERT_EQ(distance, expectedDistance) << "round " << round;
        }
    }
}

TEST(NucDNA_Levenshtein, SearchOverEmptyRangeOrPatternFindsNothing)
{
    const std::vector<SeqCell> cells = SequenceCells("ACGT");
    const std::vector<PatternCell> pattern = PatternCells("AC");
    // Both outputs start non-null, so the checks can see that a miss clears matchFirst.
    const SeqCell* matchFirst = cells.data();
    const SeqCell* matchLast = cells.data();
    // An empty range holds no anchor, so nothing is found even though skipping both pattern cells
    // would cost 2, within the maximum.
    EXPECT_EQ(NucDNA_SearchForward(2, 1, 1, 1, pattern.data(), pattern.data() + 2, cells.data() + 3, cells.data() + 3,
                                   matchFirst, matchLast),
              0u);
    EXPECT_EQ(matchFirst, nullptr);
    matchFirst = cells.data();
    // The pattern here is empty, since its first and last pointers are equal, over the full
    // four-letter range.
    EXPECT_EQ(NucDNA_SearchReverse(2, 1, 1, 1, pattern.data(), pattern.data(), cells.data() + 1, cells.data() + 5,
                                   matchFirst, matchLast),
              0u);
    EXPECT_EQ(matchFirst, nullptr);
}

// Costs near the 32-bit limit must not wrap around into cheap alignments.
TEST(NucDNA_Levenshtein, HugeCostsDoNotWrapAround)
{
    const std::vector<SeqCell> cells = SequenceCells("TTTTTTTT");
    const std::vector<PatternCell> pattern = PatternCells("ACGTACGT");
    const SeqCell* end = nullptr;
    // Pattern ACGTACGT cannot be aligned to all-T cells without at least one wrong code or skipped
    // cell, each costing far more than the maximum 5, and a sum of three such costs exceeds 32
    // bits.
    const std::uint32_t huge = 0x7FFFFFFF;
    EXPECT_EQ(NucDNA_ForwardAdaptiveLevenshteinDistance(5, huge, huge, huge, pattern.data(),
                                                        pattern.data() + pattern.size(), cells.data() + 1,
                                                        cells.data() + cells.size(), end),
              Fail);
    EXPECT_EQ(end, nullptr);
}

}  // namespace
