// The site lists against a plain count of refused positions at every start:
// random degenerate patterns of 0 to 70 cells packed into shared words,
// random sequences with degenerate and lower-case letters, tolerances 0 to 3
// and one past every pattern length.

#include "MatchingTestSupport.h"
#include "nucleotide/SiteIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Plain upper-case ACGT is listed four times so random sequences are mostly plain bases and low
// tolerances still find sites, while lower-case, degenerate and N letters keep appearing.
constexpr char SequenceLetters[] = "ACGTACGTACGTACGTacgtRYWSKMBDHVNryn";
constexpr char PatternLetters[] = "ACGTACGTRYWSKMBDHVN";

std::string RandomText(std::mt19937& random, const char* alphabet, std::size_t alphabetSize, int length)
{
    // Callers pass sizeof minus one, so the terminating NUL of the alphabet array is never picked.
    std::uniform_int_distribution<std::size_t> pick(0, alphabetSize - 1);
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

struct ListedSite {
    std::uint32_t start;
    std::uint32_t count;
    bool operator==(const ListedSite& o) const { return start == o.start && count == o.count; }
};

// The reference answer: at each start it counts the pattern cells that Accepts refuses and keeps
// the start when the count is within tolerance. Starts are cell indices from 1 because cell 0 of
// SequenceCells is the start cell, not a letter. For a 4-cell pattern and 10 cells (9 letters),
// the starts tried are 1 to 6. An empty pattern or one longer than the sequence gives no sites.
std::vector<ListedSite> NaiveSites(const std::vector<PatternCell>& pattern, const std::vector<SeqCell>& cells,
                                   std::uint32_t tolerance)
{
    std::vector<ListedSite> sites;
    const std::size_t n = pattern.size();
    for (std::size_t start = 1; n > 0 && start + n <= cells.size(); ++start) {
        std::uint32_t count = 0;
        for (std::size_t i = 0; i < n; ++i) count += !Accepts(pattern[i], cells[start + i]);
        if (count <= tolerance) sites.push_back({static_cast<std::uint32_t>(start), count});
    }
    return sites;
}

// Pairs the index's parallel Starts and Counts arrays so that whole lists, order included, compare
// with one ASSERT_EQ.
std::vector<ListedSite> Listed(const SiteIndex::Sites& sites)
{
    std::vector<ListedSite> listed;
    for (std::size_t i = 0; i < sites.Size; ++i) listed.push_back({sites.Starts[i], sites.Counts[i]});
    return listed;
}

TEST(SiteIndex, ListsEveryStartWithinToleranceWithItsExactCount)
{
    // A fixed seed makes every failing case reproducible.
    std::mt19937 random(7u);
    // 71 is past the longest pattern (70 cells), so at that tolerance every start where a pattern
    // fits must be listed.
    for (std::uint32_t tolerance : {0u, 1u, 2u, 3u, 71u}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::vector<PatternCell>> patterns;
            std::vector<PatternSpan> spans;
            for (int p = 0; p < 9; ++p) {
                // Pattern 0 is empty and must list nothing; pattern 1 has 64 to 70 cells; the rest
                // have 1 to 24.
                const int length = p == 0 ? 0 : p == 1 ? 64 + round % 7 : 1 + static_cast<int>(random() % 24);
                patterns.push_back(PatternCells(RandomText(random, PatternLetters, sizeof PatternLetters - 1, length),
                                                1 + static_cast<int>(random() % 4), random() % 2 == 0,
                                                random() % 3 == 0));
            }
            for (const auto& cells : patterns) spans.push_back({cells.data(), cells.data() + cells.size()});
            SiteIndex index(spans, tolerance);
            // One index is reused for five sequences, so each Index call must replace the lists of
            // the previous sequence; lengths 0 to 199 include the empty sequence.
            for (int n = 0; n < 5; ++n) {
                const std::vector<SeqCell> cells = SequenceCells(RandomText(
                    random, SequenceLetters, sizeof SequenceLetters - 1, static_cast<int>(random() % 200)));
                LetterCodes letters;
                // Assign skips cell 0, matching the letter numbering from 1 that NaiveSites uses.
                ASSERT_TRUE(letters.Assign(cells.data() + 1, cells.data() + cells.size()));
                ASSERT_TRUE(index.Index(letters));
                for (std::size_t p = 0; p < patterns.size(); ++p)
                    ASSERT_EQ(Listed(index.SitesOf(p)), NaiveSites(patterns[p], cells, tolerance))
                        << "tolerance " << tolerance << ", pattern " << p << " of " << patterns[p].size() << " cells";
            }
        }
    }
}

// Long sequences are scanned in stretches; sites across a stretch border
// and near the end must all be listed.
TEST(SiteIndex, ListsSitesAcrossTheStretchesOfALongSequence)
{
    std::mt19937 random(11u);
    const std::vector<SeqCell> cells =
        SequenceCells(RandomText(random, SequenceLetters, sizeof SequenceLetters - 1, 70000));
    LetterCodes letters;
    ASSERT_TRUE(letters.Assign(cells.data() + 1, cells.data() + cells.size()));
    for (std::uint32_t tolerance : {0u, 1u, 5u}) {
        // One short exact pattern and one 14-cell pattern with degenerate letters.
        std::vector<std::vector<PatternCell>> patterns = {PatternCells("GATC"), PatternCells("ACGTRYACGTNNAC")};
        std::vector<PatternSpan> spans;
        for (const auto& p : patterns) spans.push_back({p.data(), p.data() + p.size()});
        SiteIndex index(spans, tolerance);
        ASSERT_TRUE(index.Index(letters));
        for (std::size_t p = 0; p < patterns.size(); ++p)
            ASSERT_EQ(Listed(index.SitesOf(p)), NaiveSites(patterns[p], cells, tolerance)) << "tolerance " << tolerance;
    }
}

// A sequence with more sites than the index keeps is refused (the caller
// then searches it cell by cell) rather than answered from a cut list.
TEST(SiteIndex, RefusesASequenceWithMoreSitesThanItKeeps)
{
    const std::vector<PatternCell> everywhere = PatternCells("C");
    constexpr std::size_t MaxSites = 70000;  // past one stretch of the scan
    // A pattern C on an all-A sequence at tolerance 1: every start is refused once, so every
    // letter is a site with count 1.
    SiteIndex index({{everywhere.data(), everywhere.data() + 1}}, 1, MaxSites);
    const std::vector<SeqCell> fits(MaxSites, MakeCell(Fasta2SNuc['A']));
    const std::vector<SeqCell> overflows(MaxSites + 1, MakeCell(Fasta2SNuc['A']));
    LetterCodes letters;
    ASSERT_TRUE(letters.Assign(fits.data(), fits.data() + fits.size()));
    EXPECT_TRUE(index.Index(letters));
    // Exactly MaxSites letters give exactly MaxSites sites, which still fit; one letter more must
    // be refused.
    EXPECT_EQ(index.SitesOf(0).Size, MaxSites);
    ASSERT_TRUE(letters.Assign(overflows.data(), overflows.data() + overflows.size()));
    EXPECT_FALSE(index.Index(letters));
}

TEST(LetterCodes, EveryLetterOfTheTablesHasTheCodeOfItsLowFiveBits)
{
    for (int c = 0; c < 256; ++c) {
        const SNuc nuc = Fasta2SNuc[static_cast<std::size_t>(c)];
        // Only letters that the table maps to a non-zero value are checked.
        if (nuc != 0) {
            EXPECT_EQ(SNucOfLetterCode(nuc & 0x1F), nuc) << static_cast<char>(c);
        }
    }
    LetterCodes letters;
    const SeqCell foreign[] = {MakeCell(Fasta2SNuc['A']), MakeCell(0x1)};
    // The one-cell span holding A passes; adding a cell whose value no letter maps to makes Assign
    // fail.
    EXPECT_TRUE(letters.Assign(foreign, foreign + 1));
    EXPECT_FALSE(letters.Assign(foreign, foreign + 2));
}

}  // namespace
