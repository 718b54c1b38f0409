/*
 * Runs a whole sequence loop over FASTA test files with every primer and enzyme of the shipped
 * dictionaries, then checks what it counts, writes and prints. LoopRun reads the three
 * dictionaries and wires a matcher, evaluator, tally, commit and loop together. It captures
 * standard output while the files are processed and keeps the statistics, written records,
 * transcript and running total for the tests to compare. One test shows that aligned and plain
 * inputs give the same tables and letters. The other checks the console text and transcript for a
 * single file.
 */
#include "EvaluationBench.h"
#include "app/sequence/MatchingEngine.h"
#include "app/sequence/SequenceLoop.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Standard output collected while the object lives.
class ConsoleCollector {
public:
    // text_ is declared before saved_, so it is already constructed when its buffer is handed to
    // std::cout here.
    ConsoleCollector() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    // Puts the saved buffer back; without this, std::cout would keep writing into text_'s buffer
    // after text_ is destroyed.
    ~ConsoleCollector() { std::cout.rdbuf(saved_); }
    // Copying is deleted so that only one object ever restores the saved buffer.
    ConsoleCollector(const ConsoleCollector&) = delete;
    ConsoleCollector& operator=(const ConsoleCollector&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// The entries of a dictionary file ("name pattern" lines, ";" comments).
template <typename Item>
std::vector<Item> ReadItems(const std::string& path, Item (*make)(const std::string&, const std::string&))
{
    std::vector<Item> items;
    std::ifstream in(path);
    std::string name;
    std::string pattern;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        // Skips empty lines, lines starting with ';', and lines with fewer than two words; any
        // words after the second are ignored. An unreadable path gives an empty vector.
        if (line.empty() || line[0] == ';' || !(words >> name >> pattern)) continue;
        items.push_back(make(name, pattern));
    }
    return items;
}

// One sequence loop over `files` with every primer and enzyme of the shipped
// dictionaries.
struct LoopRun {
    // statistics is declared after the three vectors, so their sizes are already known when it is
    // initialized.
    explicit LoopRun(const std::vector<std::string>& files)
        : forward(ReadItems(ShippedDictionary("forward_primers.txt"), MakeForward)),
          reverse(ReadItems(ShippedDictionary("reverse_primers.txt"), MakeReverse)),
          enzymes(ReadItems(ShippedDictionary("enzymes.txt"), MakeEnzyme)),
          statistics(forward.size(), reverse.size(), enzymes.size())
    {
        SequenceMatcher matcher = MakeSequenceMatcher(PrimerEnzymeParameters(), RunItems{forward, reverse, enzymes},
                                                      SequenceMatcher::Engine::Reference);
        SequenceOutputs outputs;
        // Both rejection routes write into the same stream, so rejected holds records of either
        // kind.
        outputs.Accepted = &accepted;
        outputs.RejectedNoEnzymes = &rejected;
        outputs.RejectedNoPrimers = &rejected;
        outputs.AcceptedFormat = RoutedSequenceFormat(true);
        outputs.RejectedFormat = RoutedSequenceFormat(true);
        SequenceEvaluator evaluator(RunItems{forward, reverse, enzymes}, EvaluationSettings(), matcher);
        SequenceTally tally(TallySettings{forward.size(), reverse.size(), enzymes.size()});
        SequenceCommit commit(outputs, reverse.size());
        SequenceLoop loop(evaluator, tally, commit, SequenceReading(), transcript);
        // Created just before ProcessFiles so that only the loop's output is captured; std::cout
        // is restored when the constructor returns.
        const ConsoleCollector console;
        loop.ProcessFiles(files);
        // Replaces the empty statistics built above with what the tally counted.
        statistics = tally.Statistics();
        consoleText = console.Text();
        total = loop.RunningTotal();
    }

    std::vector<ForwardPrimer> forward;
    std::vector<ReversePrimer> reverse;
    std::vector<Enzyme> enzymes;
    RunStatistics statistics;
    std::ostringstream accepted;
    std::ostringstream rejected;
    std::ostringstream transcript;
    std::string consoleText;
    unsigned total = 0;
};

std::vector<std::string> AllBins(const std::vector<LengthHisto>& histos)
{
    std::vector<std::string> bins;
    for (const LengthHisto& histo : histos) bins.push_back(Bins(histo));
    return bins;
}

// The letters of every written record, titles left out.
std::string WrittenLetters(const std::string& records)
{
    std::istringstream in(records);
    std::string letters;
    // A title line becomes "|" so record boundaries stay visible, and body lines are joined, so a
    // record wrapped over several lines compares equal to one written on a single line.
    for (std::string line; std::getline(in, line);) letters += line[0] == '>' ? std::string("|") : line;
    return letters;
}

// Alignment columns are stored apart from the letters: the NAST alignment
// of four genes and the same genes unaligned count alike in every table,
// with every primer pair and enzyme of the shipped dictionaries.
TEST(SequenceLoop, AlignedAndPlainRecordsCountAlike)
{
    const LoopRun aligned({TestData("app/run/gold_aligned.fasta")});
    const LoopRun plain({TestData("app/run/gold_plain.fasta")});

    EXPECT_EQ(aligned.total, 4u);
    EXPECT_EQ(plain.total, 4u);
    EXPECT_EQ(aligned.statistics.PairMatches, plain.statistics.PairMatches);
    EXPECT_EQ(AllBins(aligned.statistics.AmpliconHistos), AllBins(plain.statistics.AmpliconHistos));
    EXPECT_EQ(aligned.statistics.PairEnzymeMatches, plain.statistics.PairEnzymeMatches);
    EXPECT_EQ(AllBins(aligned.statistics.ForwardFragmentHistos), AllBins(plain.statistics.ForwardFragmentHistos));
    EXPECT_EQ(AllBins(aligned.statistics.ReverseFragmentHistos), AllBins(plain.statistics.ReverseFragmentHistos));
    EXPECT_EQ(WrittenLetters(aligned.accepted.str()), WrittenLetters(plain.accepted.str()));
    EXPECT_EQ(WrittenLetters(aligned.rejected.str()), WrittenLetters(plain.rejected.str()));

    // Not a vacuous agreement: pairs matched and enzymes cut.
    std::uint32_t pairs = 0;
    // The pair-match counts must add up to more than 20, so the comparisons above cannot pass on
    // empty tables.
    for (std::uint32_t n : plain.statistics.PairMatches) pairs += n;
    EXPECT_GT(pairs, 20u);
    EXPECT_NE(plain.accepted.str(), "");
}

TEST(SequenceLoop, ConsoleAndTranscriptOfOneFile)
{
    const std::string file = TestData("app/run/gold_plain.fasta");
    const LoopRun run({file});
    const std::string summary = "Processed DNA sequences in file:      4\nTotal so far processed DNA sequences: 4\n";
    EXPECT_EQ(run.consoleText, "\nOpening DNA file: " + file + "... OK.\n" + summary);
    // The transcript receives exactly the text printed to the console.
    EXPECT_EQ(run.transcript.str(), run.consoleText);
}

}  // namespace
