#include "EvaluationBench.h"

#include "app/sequence/MatchingEngine.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceResult.h"
#include "app/sequence/SequenceTally.h"
#include "nucleotide/FastaReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Record(const std::string& title, const std::string& body) { return title + "\n" + body + "\n"; }

// Every counter and histogram of the statistics as text.
std::string Describe(const RunStatistics& stats)
{
    std::ostringstream text;
    for (std::uint32_t n : stats.PairMatches) text << n << ' ';
    for (std::uint32_t n : stats.PairEnzymeMatches) text << n << ' ';
    text << stats.Sequences << ' ';
    for (std::uint32_t n : stats.ForwardUncut) text << n << ' ';
    for (std::uint32_t n : stats.ReverseUncut) text << n << ' ';
    for (const auto* histos : {&stats.AmpliconHistos, &stats.ForwardFragmentHistos, &stats.ReverseFragmentHistos})
        for (const LengthHisto& histo : *histos) text << '[' << Bins(histo) << ']';
    return text.str();
}

// Evaluates every record of `fasta`, keeping each record and its result.
struct Evaluated {
    std::vector<NucDNA> records;
    std::vector<SequenceResult> results;
};

Evaluated EvaluateAll(const EvaluationBench& items, const std::string& fasta)
{
    const RunItems run{items.Forward, items.Reverse, items.Enzymes};
    SequenceMatcher matcher = MakeSequenceMatcher(items.Parameters, run, SequenceMatcher::Engine::Indexed);
    SequenceEvaluator evaluator(run, items.Settings, matcher);
    Evaluated evaluated;
    std::istringstream input(fasta);
    FastaReader reader;
    reader.SetInputStream(&input);
    NucDNA record;
    while (reader.Read(record) && record.LetterCount() != 0) {
        evaluated.records.push_back(record);
        evaluated.results.emplace_back();
        evaluator.Evaluate(evaluated.records.back(), evaluated.results.back());
    }
    return evaluated;
}

// Counts evaluated[i] for every i of `order` into tally `split[i]`'s
// (0 or 1) and adds the two tallies up, in the order `first`, then the
// other; the statistics and taxon counts as text.
std::string CountSplit(const EvaluationBench& items, const Evaluated& evaluated, const std::vector<std::size_t>& order,
                       const std::vector<int>& split, int first)
{
    TallySettings settings{items.Forward.size(), items.Reverse.size(), items.Enzymes.size()};
    settings.CountTaxa = true;
    settings.Rank = 2;
    SequenceTally tallies[2] = {SequenceTally(settings), SequenceTally(settings)};
    for (std::size_t i : order) tallies[split[i]].Count(evaluated.records[i], evaluated.results[i], i);
    const TallySum sum = AddTallies({&tallies[first], &tallies[1 - first]});
    std::ostringstream text;
    text << Describe(sum.Statistics);
    for (std::size_t t = 0; t < sum.Taxa.Names.size(); ++t) {
        text << sum.Taxa.Names[t] << '=' << sum.Taxa.Sequences[t] << ':';
        for (const auto& matched : sum.Taxa.PairMatched) text << matched[t] << ',';
    }
    for (const auto& end : sum.Taxa.Fragments)
        for (const auto& entries : end)
            for (const TaxonLengthCount& entry : entries) text << entry.Length << '/' << entry.Taxon << '/' << entry.Sequences << ' ';
    text << sum.Lineages->Records() << ' ' << sum.Lineages->Unclassified();
    for (const std::string& title : sum.Lineages->UnclassifiedExamples()) text << title;
    return text.str();
}

// Statistics only add: the evaluating threads count whichever records they
// are given, in whatever order, and added up once they count what one pass
// in input order counts; taxa keep the order of their first record in the
// input and the unclassified examples are the input's first.
TEST(SequenceTally, AnySplitAndOrderAddsUpToOnePass)
{
    EvaluationBench items;
    items.Forward = {MakeForward("none", "GGGGGGGGGG"), MakeForward("8F", ForwardSite)};
    items.Reverse = {MakeReverse("R20", ReverseWritten), MakeReverse("short", "TTGTTACGAC")};
    items.Enzymes = {MakeEnzyme("HaeIII", "GG^CC"), MakeEnzyme("EcoRI", "G^AATTC")};
    const std::string worked = WorkedExample().Text();
    const std::string fasta = Record(">a Bacteria;Firmicutes", worked) +
                              Record(">b Bacteria;Chloroflexi", std::string(worked).erase(200, 2)) +
                              Record(">c no lineage", ReverseComplement(worked)) +
                              Record(">d Bacteria;Firmicutes", Letters(300).Text()) +
                              Record(">e Bacteria;Aquificae", std::string(worked).erase(60, 150)) +
                              Record(">f Bacteria", worked);
    const Evaluated evaluated = EvaluateAll(items, fasta);
    ASSERT_EQ(evaluated.results.size(), 6u);

    std::vector<std::size_t> order = {0, 1, 2, 3, 4, 5};
    const std::vector<int> oneTally(6, 0);
    const std::string onePass = CountSplit(items, evaluated, order, oneTally, 0);
    EXPECT_NE(onePass, CountSplit(items, Evaluated{}, {}, {}, 0));
    EXPECT_NE(onePass.find("Firmicutes=2:"), std::string::npos) << onePass;
    EXPECT_LT(onePass.find("Chloroflexi="), onePass.find("Unclassified="));
    EXPECT_LT(onePass.find("Unclassified="), onePass.find("Aquificae="));
    // Every split into two tallies, each given its records in input order
    // as a worker is, added up in either order.
    for (unsigned mask = 0; mask < 64; ++mask) {
        std::vector<int> split(6);
        for (std::size_t i = 0; i < 6; ++i) split[i] = (mask >> i) & 1;
        for (int first : {0, 1}) EXPECT_EQ(CountSplit(items, evaluated, order, split, first), onePass) << mask;
    }
    // Without taxa the order of the counts is free: the statistics alone.
    const auto statisticsInOrder = [&](const std::vector<std::size_t>& counted) {
        SequenceTally tally(TallySettings{items.Forward.size(), items.Reverse.size(), items.Enzymes.size()});
        for (std::size_t i : counted) tally.Count(evaluated.records[i], evaluated.results[i], i);
        return Describe(tally.Statistics());
    };
    const std::string statistics = statisticsInOrder(order);
    EXPECT_EQ(onePass.substr(0, statistics.size()), statistics);
    do {
        EXPECT_EQ(statisticsInOrder(order), statistics);
    } while (std::next_permutation(order.begin(), order.end()));
}

// The worked example has no HaeIII site: with full hit, HaeIII's T-RFs at
// both ends are the whole amplicon and count as uncut; EcoRI's are cut. A
// sequence without primers still counts among the evaluated ones.
TEST(SequenceCommit, CountsUncutTRFsAndEvaluatedSequences)
{
    for (const bool fullHit : {true, false}) {
        SCOPED_TRACE(fullHit ? "full hit" : "no full hit");
        EvaluationBench items;
        items.Forward = {MakeForward("8F", ForwardSite)};
        items.Reverse = {MakeReverse("R20", ReverseWritten)};
        items.Enzymes = {MakeEnzyme("HaeIII", "GG^CC"), MakeEnzyme("EcoRI", "G^AATTC")};
        items.Parameters.FullHit = fullHit;
        items.Evaluate(Record(">a", WorkedExample().Text()) + Record(">b", Letters(300).Text()) +
                       Record(">c", WorkedExample().Text()));
        const RunStatistics& stats = items.Statistics();
        const std::uint32_t uncut = fullHit ? 2 : 0;
        EXPECT_EQ(stats.Sequences, 3u);
        EXPECT_EQ(stats.ForwardUncut, (std::vector<std::uint32_t>{uncut, 0}));
        EXPECT_EQ(stats.ReverseUncut, (std::vector<std::uint32_t>{uncut, 0}));
        EXPECT_EQ(Bins(stats.ForwardFragmentHistos[0]), fullHit ? "500:2 " : "");
    }
}

// What a per-sequence table reads: the amplicon's place, length and primer
// distances, and every enzyme's T-RF at each end.
struct ResultCase {
    const char* name;
    std::string letters;
    std::int32_t primerMismatches;
    bool levenshtein;
    bool fullHit;
    Orientation orientation;
    SequenceRoute route;
    std::uint32_t begin;  // 0-based, in the orientation found
    std::uint32_t length;
    std::uint32_t forwardMismatches;
    std::uint32_t reverseMismatches;
    std::int64_t forwardTRF;
    std::int64_t reverseTRF;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

constexpr std::int64_t None = FragmentResult::NoFragment;

// Letters 11 to 30 hold the forward site, 491 to 510 the reverse site.
std::string WithSites(const std::string& forwardSite, const std::string& reverseSite, bool ecoRI = true)
{
    Letters letters(520);
    letters.Put(11, forwardSite).Put(491, reverseSite);
    if (ecoRI) letters.Put(111, EcoRISite);
    return letters.Text();
}

const ResultCase ResultCases[] = {
    {"WorkedExample", WorkedExample().Text(), 0, false, true, Orientation::AsRead, SequenceRoute::Accepted, 10, 500,
     0, 0, 101, 395},
    {"FoundOnTheReverseComplement", ReverseComplement(WorkedExample().Text()), 0, false, true,
     Orientation::ReverseComplement, SequenceRoute::Accepted, 10, 500, 0, 0, 101, 395},
    // One refused letter in the forward site, two in the reverse site.
    {"MismatchesPerPrimer", WithSites("AGAcTTTGATCCTGGCTCAG", "AAAGTCcTAACAAGGTtACC"), 2, false, true,
     Orientation::AsRead, SequenceRoute::Accepted, 10, 500, 1, 2, 101, 395},
    // The forward site lacks the T of GATCC (letter 20): one deletion. The
    // reverse search takes the rightmost site within the distance: the
    // exact site and the letter after it, one insertion.
    {"EditDistancePerPrimer", std::string(WorkedExample().Text()).erase(19, 1), 1, true, true, Orientation::AsRead,
     SequenceRoute::Accepted, 10, 500, 1, 1, 100, 396},
    // Full hit gives the whole amplicon at both ends, yet nothing was cut.
    {"FullHitWithoutCut", WithSites(ForwardSite, ReverseSite, false), 0, false, true, Orientation::AsRead,
     SequenceRoute::RejectedNoEnzymes, 10, 500, 0, 0, 500, 500},
    {"NoCutWithoutFullHit", WithSites(ForwardSite, ReverseSite, false), 0, false, false, Orientation::AsRead,
     SequenceRoute::RejectedNoEnzymes, 10, 500, 0, 0, None, None},
};

class PerSequenceResult : public ::testing::TestWithParam<ResultCase> {};

TEST_P(PerSequenceResult, CarriesWhatAPerSequenceTableNeeds)
{
    const ResultCase& c = GetParam();
    EvaluationBench items;
    items.Forward = {MakeForward("8F", ForwardSite)};
    items.Reverse = {MakeReverse("R20", ReverseWritten)};
    items.Enzymes = {MakeEnzyme("EcoRI", "G^AATTC")};
    items.Parameters.PrimerMismatches = c.primerMismatches;
    items.Parameters.Levenshtein = c.levenshtein;
    items.Parameters.FullHit = c.fullHit;
    const Evaluated evaluated = EvaluateAll(items, Record(">s", c.letters));
    ASSERT_EQ(evaluated.results.size(), 1u);
    const SequenceResult& result = evaluated.results[0];

    EXPECT_EQ(result.Evaluated, c.orientation);
    EXPECT_EQ(result.Route, c.route);
    ASSERT_EQ(result.Amplicons.size(), 1u);
    const AmpliconResult& amplicon = result.Amplicons[0];
    EXPECT_EQ(amplicon.Strand, c.orientation);
    EXPECT_TRUE(amplicon.Counted);
    EXPECT_EQ(amplicon.Begin, c.begin);
    EXPECT_EQ(amplicon.Length, c.length);
    EXPECT_EQ(amplicon.ForwardMismatches, c.forwardMismatches);
    EXPECT_EQ(amplicon.ReverseMismatches, c.reverseMismatches);
    EXPECT_EQ(result.FragmentsOf(amplicon, 0).Forward, c.forwardTRF);
    EXPECT_EQ(result.FragmentsOf(amplicon, 0).Reverse, c.reverseTRF);
}

INSTANTIATE_TEST_SUITE_P(Table, PerSequenceResult, ::testing::ValuesIn(ResultCases),
                         [](const ::testing::TestParamInfo<ResultCase>& test) { return std::string(test.param.name); });

TEST(PerSequenceResult, EveryPairAndEnzymeInSearchOrder)
{
    EvaluationBench items;
    items.Forward = {MakeForward("none", "GGGGGGGGGG"), MakeForward("8F", ForwardSite)};
    items.Reverse = {MakeReverse("R20", ReverseWritten), MakeReverse("short", "TTGTTACGAC")};
    items.Enzymes = {MakeEnzyme("HaeIII", "GG^CC"), MakeEnzyme("EcoRI", "G^AATTC")};
    items.Parameters.FullHit = false;
    const SequenceResult result = EvaluateAll(items, Record(">s", WorkedExample().Text())).results.at(0);

    ASSERT_EQ(result.Amplicons.size(), 2u);
    const AmpliconResult& full = result.Amplicons[0];
    const AmpliconResult& inner = result.Amplicons[1];
    EXPECT_EQ(std::make_pair(full.Forward, full.Reverse), std::make_pair(1u, 0u));
    EXPECT_EQ(std::make_pair(inner.Forward, inner.Reverse), std::make_pair(1u, 1u));
    // "short" matches letters 494 to 503.
    EXPECT_EQ(inner.Length, 493u);
    EXPECT_EQ(result.FragmentsOf(full, 0).Any(), false);
    EXPECT_EQ(result.FragmentsOf(inner, 0).Any(), false);
    EXPECT_EQ(result.FragmentsOf(full, 1).Reverse, 395);
    EXPECT_EQ(result.FragmentsOf(inner, 1).Forward, 101);
    EXPECT_EQ(result.FragmentsOf(inner, 1).Reverse, 388);
}

// An amplicon too degenerate between its primers is kept for the grouped
// files but not counted; the retry on the reverse complement follows it.
TEST(PerSequenceResult, UncountedAmpliconIsKeptBeforeTheRetry)
{
    EvaluationBench items;
    items.Forward = {MakeForward("8F", ForwardSite)};
    items.Reverse = {MakeReverse("R20", ReverseWritten)};
    items.Enzymes = {MakeEnzyme("EcoRI", "G^AATTC")};
    items.Settings.MaxDegenerationBetweenPrimers = 0;
    std::string letters = WorkedExample().Text();
    letters[299] = 'N';
    const SequenceResult result = EvaluateAll(items, Record(">s", letters)).results.at(0);

    ASSERT_EQ(result.Amplicons.size(), 1u);
    EXPECT_FALSE(result.Amplicons[0].Counted);
    EXPECT_EQ(result.Amplicons[0].Strand, Orientation::AsRead);
    EXPECT_EQ(result.Evaluated, Orientation::ReverseComplement);
    EXPECT_EQ(result.Route, SequenceRoute::RejectedNoPrimers);
    EXPECT_TRUE(result.Fragments.empty());
}

}  // namespace
