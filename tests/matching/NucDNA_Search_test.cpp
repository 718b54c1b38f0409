// Exact and tolerant pattern search: the documented cases, and agreement
// with a brute-force Hamming scan on random sequences and degenerate
// patterns.

#include "MatchingTestSupport.h"

#include "nucleotide/NucDNA_Search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks exact and mismatch-tolerant pattern search in both directions, first against a documented
// table and then against NaiveSearch, a brute-force scan that counts mismatches at every start.
// RunSearch sends each case to the exact overload or to the tolerance overload, seeding both
// outputs with a caller-chosen sentinel so that a miss can be told from an untouched output. The
// random test draws sequences, patterns with varying degeneracy and flags, tolerances and
// sub-ranges from RandomCells.
constexpr int Exact = -1;  // tolerance column: use the exact overload

struct SearchCase {
    const char* name;
    const char* letters;
    const char* pattern;
    bool reverse;
    int tolerance;
    long expectedFirst;  // letter number, 0 = not found
    std::uint32_t expectedCount;
    // Defaults for most cases; they are passed to PatternCells as the maximum degeneracy, the
    // strict flag and the aligned-only flag.
    int maxDegeneracy = 4;
    bool strict = false;
    bool alignedOnly = false;
};

struct SearchResult {
    const SeqCell* first;
    const SeqCell* last;
    std::uint32_t count;
};

SearchResult RunSearch(const std::vector<PatternCell>& pattern, const SeqCell* from, const SeqCell* to,
                       bool reverse, int tolerance, const SeqCell* lastSentinel)
{
    const PatternCell* pf = pattern.data();
    const PatternCell* pl = pattern.data() + pattern.size();
    // Both outputs start at the sentinel; the exact overload's return value is not read, so count
    // stays 0 there.
    SearchResult r{lastSentinel, lastSentinel, 0};
    if (tolerance == Exact) {
        if (reverse) NucDNA_SearchReverse(pf, pl, from, to, r.first, r.last);
        else NucDNA_SearchForward(pf, pl, from, to, r.first, r.last);
    } else {
        const auto t = static_cast<std::uint32_t>(tolerance);
        r.count = reverse ? NucDNA_SearchReverse(t, pf, pl, from, to, r.first, r.last)
                          : NucDNA_SearchForward(t, pf, pl, from, to, r.first, r.last);
    }
    return r;
}

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchCases : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchCases, FindsTheDocumentedOccurrence)
{
    const SearchCase& c = GetParam();
    const std::vector<SeqCell> cells = SequenceCells(c.letters);
    const std::vector<PatternCell> pattern = PatternCells(c.pattern, c.maxDegeneracy, c.strict, c.alignedOnly);
    const SeqCell* sentinel = cells.data();  // never a valid result
    const SearchResult r =
        RunSearch(pattern, cells.data() + 1, cells.data() + cells.size(), c.reverse, c.tolerance, sentinel);

    EXPECT_EQ(LetterNumber(cells, r.first), c.expectedFirst);
    EXPECT_EQ(r.count, c.expectedCount);
    if (c.expectedFirst != 0) {
        // Matches here have no gaps, so a hit spans one letter per pattern cell.
        EXPECT_EQ(r.last - r.first, static_cast<long>(pattern.size()));
    } else {
        EXPECT_EQ(r.last, sentinel) << "match last must stay unchanged when nothing is found";
    }
}

// Worked example, ForwardToleranceTakesFirstWithinTolerance: at letter 1, AAGT differs from ACGT
// only at C, one mismatch within tolerance 1, so the forward search stops there with count 1
// although ACGT matches exactly at letter 5. The reverse case scans from the right and meets that
// exact match first, with count 0.
const SearchCase searchCases[] = {
    {"ForwardExactLeftmost", "ACGTACGT", "ACG", false, Exact, 1, 0},
    {"ReverseExactRightmost", "ACGTACGT", "ACG", true, Exact, 5, 0},
    {"ForwardRangeShorterThanPattern", "AC", "ACG", false, Exact, 0, 0},
    {"ReverseRangeShorterThanPattern", "AC", "ACG", true, 2, 0, 0},
    {"ForwardRangeAsLongAsPattern", "ACG", "ACG", false, Exact, 1, 0},
    {"ReverseRangeAsLongAsPattern", "ACG", "ACG", true, 1, 1, 0},
    {"RangeAsLongAsPatternMismatching", "ACC", "ACG", false, Exact, 0, 0},
    {"ForwardToleranceTakesFirstWithinTolerance", "AAGTACGT", "ACGT", false, 1, 1, 1},
    {"ReverseToleranceTakesRightmostExact", "AAGTACGT", "ACGT", true, 1, 5, 0},
    {"ToleranceZeroIsExact", "AAGTACGT", "ACGT", false, 0, 5, 0},
    {"ToleranceCountsAllMismatches", "TTTTACGA", "ACGT", false, 1, 5, 1},
    {"ToleranceTwoAcceptsTwo", "TTGTACTT", "ACGT", false, 2, 1, 2},
    {"ForwardNotFound", "TTTTTTTT", "ACG", false, 2, 0, 0},
    {"ForwardWildcardsMatchFirstStart", "ACGTA", "NNN", false, Exact, 1, 0},
    {"ReverseWildcardsMatchLastStart", "ACGTA", "NNN", true, Exact, 3, 0},
    {"WildcardsRefuseSequenceNAtDegeneracy3", "NNACGT", "NNN", false, Exact, 3, 0, 3},
    {"ReverseWildcardsRefuseSequenceNAtDegeneracy3", "ACGTNN", "NNN", true, Exact, 2, 0, 3},
    {"AlignedOnlyRefusesLowerCase", "acGTA", "NN", false, Exact, 3, 0, 4, false, true},
    {"ReverseAlignedOnlyRefusesLowerCase", "ACgta", "NN", true, Exact, 1, 0, 4, false, true},
    {"SequenceRMatchesPatternANotStrict", "RA", "A", false, Exact, 1, 0},
    {"SequenceRRefusedByPatternAStrict", "RA", "A", false, Exact, 2, 0, 4, true},
    {"SequenceAMatchesPatternRStrict", "TA", "R", false, Exact, 2, 0, 4, true},
    {"DegenerateSequenceLetterCountedAsMismatch", "RCGT", "ACGT", false, 1, 1, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, SearchCases, ::testing::ValuesIn(searchCases), CaseName());

TEST(NucDNA_Search, EmptyPatternIsNeverFound)
{
    const std::vector<SeqCell> cells = SequenceCells("ACGT");
    const std::vector<PatternCell> none;
    for (bool reverse : {false, true}) {
        for (int tolerance : {Exact, 0, 3}) {
            // Both directions and all three tolerance modes, including the exact overload, must
            // report no match.
            const SearchResult r = RunSearch(none, cells.data() + 1, cells.data() + cells.size(), reverse,
                                             tolerance, cells.data());
            EXPECT_EQ(r.first, nullptr);
            EXPECT_EQ(r.count, 0u);
        }
    }
}

// Brute force: every start, every position counted.
SearchResult NaiveSearch(const std::vector<PatternCell>& pattern, const SeqCell* from, const SeqCell* to,
                         bool reverse, std::uint32_t tolerance)
{
    const long n = static_cast<long>(pattern.size());
    // Number of start positions; when the range is shorter than the pattern this is zero or
    // negative and the loop does not run.
    const long starts = (to - from) - n + 1;
    for (long step = 0; step < starts; ++step) {
        // Reverse visits starts from the last down to the first.
        const long start = reverse ? starts - 1 - step : step;
        std::uint32_t count = 0;
        for (long i = 0; i < n; ++i)
            if ((pattern[static_cast<std::size_t>(i)] & CellNuc(from[start + i])) != 0) ++count;
        // The first start in scan order with at most tolerance mismatches wins, and its mismatch
        // count is returned with it.
        if (count <= tolerance) return {from + start, from + start + n, count};
    }
    return {nullptr, nullptr, 0};
}

class RandomCells {
public:
    explicit RandomCells(unsigned seed) : rng_(seed) {}
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Mostly plain bases, with degenerate and lower-case letters mixed in.
    std::string Letters(int length, const std::string& alphabet)
    {
        std::string s;
        for (int i = 0; i < length; ++i) s += alphabet[static_cast<std::size_t>(Uniform(0, int(alphabet.size()) - 1))];
        return s;
    }

private:
    std::mt19937 rng_;
};

// Plain bases are repeated so they outweigh each degenerate or lower-case letter.
const std::string SequenceAlphabet = "ACGTACGTACGTACGTacgtRYNKMSWBDHV";
const std::string PatternAlphabet = "ACGTACGTACGTRYSWKMBDHVNNX";

TEST(NucDNA_Search, AgreesWithBruteForceOnRandomInput)
{
    RandomCells random(20240611);
    for (int round = 0; round < 4000; ++round) {
        const std::vector<SeqCell> cells = SequenceCells(random.Letters(random.Uniform(0, 60), SequenceAlphabet));
        // PatternCells gets a maximum degeneracy of 1 to 4, strict with one chance in two, and
        // aligned-only with one chance in four.
        const std::vector<PatternCell> pattern =
            PatternCells(random.Letters(random.Uniform(1, 10), PatternAlphabet), random.Uniform(1, 4),
                         random.Uniform(0, 1) == 1, random.Uniform(0, 3) == 0);
        // -1 selects the exact overload, which NaiveSearch treats as tolerance 0.
        const int tolerance = random.Uniform(-1, 3);
        const bool reverse = random.Uniform(0, 1) == 1;
        // A sub-range, so that both range ends are exercised.
        const long size = static_cast<long>(cells.size());
        // from starts at 1 to skip the start cell; to may equal from, which gives an empty range.
        const long from = random.Uniform(1, int(size));
        const long to = random.Uniform(int(from), int(size));
        const SeqCell* first = cells.data() + from;
        const SeqCell* last = cells.data() + to;

        // A null sentinel lets first be compared directly with the brute force's null on a miss.
        const SearchResult actual = RunSearch(pattern, first, last, reverse, tolerance, nullptr);
        const SearchResult expected =
            NaiveSearch(pattern, first, last, reverse, tolerance == Exact ? 0 : std::uint32_t(tolerance));
        ASSERT_EQ(actual.first, expected.first) << "round " << round;
        if (expected.first) {
            ASSERT_EQ(actual.last, expected.last) << "round " << round;
            // For the exact overload count stays 0, which equals the brute-force count at
            // tolerance 0.
            ASSERT_EQ(actual.count, expected.count) << "round " << round;
        }
    }
}

}  // namespace
