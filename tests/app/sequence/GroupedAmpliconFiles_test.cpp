/*
 * Tests the per-pair amplicon files. One group tests how a file name is built from the accepted
 * file's name and a pair's primer names. Another checks that buffered writing through
 * GroupedAmpliconFiles gives the same bytes as appending each amplicon to its file in turn. A
 * third checks which amplicon the sequence evaluation writes for each pair found. Output is
 * staged: the tests either commit it and read the final names, or flush and read the staged names.
 */
#include "EvaluationBench.h"
#include "support/TestSupport.h"
#include "util/OutputCheck.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

struct NameCase {
    const char* accepted;
    const char* forward;
    const char* reverse;
    const char* expected;
};

// The primer names come between the stem and the extension, each after an underscore, and the
// extension is the part after the last dot, so "run.2.fasta" gives "run.2_27F_1492R.fasta". A name
// without a dot gets no extension, and an empty primer name drops both itself and its underscore.
const NameCase NameCases[] = {
    {"acc.fas", "F1", "R7", "acc_F1_R7.fas"},
    {"amplicons", "27F", "1492R", "amplicons_27F_1492R"},
    {"run.2.fasta", "27F", "1492R", "run.2_27F_1492R.fasta"},
    {"acc.fas", "", "R7", "acc_R7.fas"},
    {"acc.fas", "F1", "", "acc_F1.fas"},
};

TEST(GroupedFileName, StemForwardNameReverseNameExtension)
{
    for (const NameCase& c : NameCases)
        EXPECT_EQ(GroupedFileName(c.accepted, c.forward, c.reverse), c.expected) << c.accepted;
}

TEST(GroupedAmpliconFiles, CreateAllEmptiesEveryPairsFile)
{
    TempDir dir("grouped-create");
    // A file left by an earlier run under a pair's name must come out empty after CreateAll and
    // the commit.
    WriteFile(dir.File("a_F_R.fas"), "from an earlier run\n");
    GroupedAmpliconFiles files(dir.Path(), {"a_F_R.fas", "a_F_S.fas", "a_G_R.fas", "a_G_S.fas"}, false);
    files.CreateAll();
    // The files appear under their final names only after the commit.
    CommitStagedOutputs(dir.Path());
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"a_F_R.fas", "a_F_S.fas", "a_G_R.fas", "a_G_S.fas"}));
    for (const std::string& name : FilesIn(dir.Path())) EXPECT_EQ(ReadFile(dir.File(name)), "") << name;
}

// The buffered files against the plain way: open, append one amplicon,
// close. Amplicons of random pairs and sizes, enough to pass the flush
// limit several times, into files of which one is shared by two pairs.
TEST(GroupedAmpliconFiles, ContentIsThatOfAppendingEveryAmpliconAsItComes)
{
    TempDir buffered("grouped-buffered");
    TempDir plain("grouped-plain");
    // The first and last pairs share one file name, so that file gets the amplicons of two pairs.
    const std::vector<std::string> names = {"x_F1_R1.fa", "x_F1_R2.fa", "x_F2_R1.fa", "x_F1_R1.fa"};
    GroupedAmpliconFiles files(buffered.Path(), names, false);
    files.CreateAll();
    // The plain side starts from the same empty files, one for each distinct name.
    for (const std::string& name : std::set<std::string>(names.begin(), names.end()))
        WriteFile(plain.File(name), "");

    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pairOf(0, names.size() - 1);
    // With 200 amplicons of up to 9000 letters, each file is expected to pass 64 KiB, so the
    // buffers must flush several times before FlushAll.
    std::uniform_int_distribution<std::size_t> sizeOf(1, 9000);
    for (int i = 0; i < 200; ++i) {
        const std::size_t pair = pairOf(random);
        const std::string amplicon = ">s" + std::to_string(i) + "\n" + std::string(sizeOf(random), "ACGT"[i % 4]) + "\n";
        // Each amplicon goes into its pair's buffer and is reported with Written, while the same
        // text is appended to the plain copy.
        files.Buffer(pair) << amplicon;
        files.Written(pair);
        std::ofstream out(plain.File(names[pair]), std::ios::app);
        out << amplicon;
    }
    files.FlushAll();
    CommitStagedOutputs(buffered.Path());

    // Both sides must hold the same file names, and then each file must match byte for byte.
    ASSERT_EQ(FilesIn(buffered.Path()), FilesIn(plain.Path()));
    for (const std::string& name : FilesIn(plain.Path())) {
        const std::string expected = ReadFile(plain.File(name));
        EXPECT_GT(expected.size(), 64u * 1024u) << name;
        EXPECT_TRUE(ReadFile(buffered.File(name)) == expected) << name;
    }
}

// ----------------------------------------------------------------------
// Amplicons written by the evaluation

// The letters with "--" after each letter number in `gapsAfter`.
std::string WithGaps(const std::string& letters, const std::set<std::size_t>& gapsAfter)
{
    // Letter numbers count from 1. For example, "ACG" with {2} gives "AC--G".
    std::string text;
    for (std::size_t n = 1; n <= letters.size(); ++n) {
        text += letters[n - 1];
        if (gapsAfter.count(n) != 0) text += "--";
    }
    return text;
}

class GroupedEvaluation : public ::testing::Test {
protected:
    // One grouped file for each forward and reverse pair, in the bench's primer order: 8F and
    // none, each with R20 and short.
    GroupedEvaluation()
        : dir_("grouped-evaluation"),
          files_(dir_.Path(), {"acc_8F_R20.fas", "acc_8F_short.fas", "acc_none_R20.fas", "acc_none_short.fas"},
                 false)
    {
        files_.CreateAll();
        // The "none" forward site does not occur in these sequences, so its two files stay empty
        // in the tests below.
        bench_.Forward = {MakeForward("8F", ForwardSite), MakeForward("none", "GGGGGGGGGG")};
        bench_.Reverse = {MakeReverse("R20", ReverseWritten), MakeReverse("short", "TTGTTACGAC")};
        bench_.Enzymes = {MakeEnzyme("EcoRI", "G^AATTC")};
        bench_.Grouped = &files_;
    }

    // Flushes the buffers and then reads the staged name, because nothing is committed in these
    // tests.
    std::string File(const std::string& name)
    {
        files_.FlushAll();
        return ReadFile(dir_.File(StagedName(name)));
    }

    TempDir dir_;
    GroupedAmpliconFiles files_;
    EvaluationBench bench_;
};

TEST_F(GroupedEvaluation, EveryFoundPairGetsItsAmpliconWithTheTitleAsRead)
{
    const std::string letters = WorkedExample().Text();
    bench_.Evaluate(">a first one\n" + letters + "\n");
    bench_.Evaluate(">b reversed\n" + ReverseComplement(letters) + "\n");

    // 8F at letters 11 to 30 and R20 at 491 to 510 give letters 11 to 510, that is substr(10,
    // 500), wrapped at 80 letters per line.
    const std::string amplicon = Wrap(letters.substr(10, 500), 80);
    // The reversed record is written in the forward orientation with [!REV!] before its title, so
    // both records hold the same amplicon.
    EXPECT_EQ(File("acc_8F_R20.fas"), ">a first one\n" + amplicon + "\n>[!REV!]>b reversed\n" + amplicon + "\n");
    // "short" ends at letter 503, so its amplicon is letters 11 to 503, 493 letters long.
    const std::string shorter = Wrap(letters.substr(10, 493), 80);
    EXPECT_EQ(File("acc_8F_short.fas"), ">a first one\n" + shorter + "\n>[!REV!]>b reversed\n" + shorter + "\n");
    EXPECT_EQ(File("acc_none_R20.fas"), "");
    EXPECT_EQ(File("acc_none_short.fas"), "");
}

// The amplicon is written before the pair is tested for degenerate codes,
// and also when no enzyme cuts and the sequence is rejected.
TEST_F(GroupedEvaluation, PairsDroppedOrRejectedStillWriteTheirAmplicon)
{
    bench_.Settings.MaxDegenerationBetweenPrimers = 0;
    // The N at letter 200 lies between the primers, and with a limit of 0 the pair is dropped. So
    // the pair is not counted and nothing is accepted, yet the amplicon is already in the grouped
    // file.
    const std::string letters = Letters(520).Put(11, ForwardSite).Put(491, ReverseSite).Put(200, "N").Text();
    bench_.Evaluate(">d\n" + letters + "\n");
    EXPECT_EQ(bench_.Statistics().PairMatches[0], 0u);
    EXPECT_EQ(bench_.Accepted.str(), "");
    EXPECT_EQ(File("acc_8F_R20.fas"), ">d\n" + Wrap(letters.substr(10, 500), 80) + "\n");
}

// Amplicons keep their alignment blanks as the accepted format says,
// including those that follow their last letter, but not those before the
// first one.
TEST_F(GroupedEvaluation, AmpliconsFollowTheAcceptedFormat)
{
    const std::string letters = WorkedExample().Text();
    // Three leading dots and gaps after letters 10, 25, 300, 510 and 515. The gap after 10 comes
    // before the amplicon's first letter, 11, and the gap after 515 is past the amplicon's end.
    const std::string aligned = "..." + WithGaps(letters, {10, 25, 300, 510, 515});
    bench_.DropBlanksFromAccepted = false;
    bench_.DropBlanksFromRejected = true;
    bench_.Evaluate(">g\n" + aligned + "\n");
    // Letters 1 to 510 with gaps after 25, 300 and 510, then the first ten characters cut off. The
    // amplicon therefore starts at letter 11, without the gap after 10, and ends with the gap
    // after 510.
    const std::string amplicon = WithGaps(letters.substr(0, 510), {25, 300, 510}).substr(10);
    EXPECT_EQ(File("acc_8F_R20.fas"), ">g\n" + Wrap(amplicon, 80) + "\n");
}

}  // namespace
