// Per-sequence evaluation with the reference scans and with the indexed
// engine: every primer pair and enzyme of the shipped dictionaries on the
// first 1000 genes of the 16S collections, counted into run statistics,
// with no output files, for the matching settings of workloads W1 to W5
// (see scripts/bench.sh for whole runs). The genes are read before timing.

#include "SharedData.h"
#include "app/sequence/RunStatistics.h"
#include "app/sequence/MatchingEngine.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceTally.h"
#include "app/sequence/SequenceEvaluator.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "patterns/PrimerEnzyme.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only the first Genes non-empty records of each collection are evaluated.
constexpr std::size_t Genes = 1000;

struct Workload {
    const char* file;
    PrimerEnzymeParameters parameters;
};

// This sets only the four matching fields; all others keep their defaults.
PrimerEnzymeParameters Parameters(int primerMismatches, int primerLookAhead, bool levenshtein, int enzymeMismatches)
{
    PrimerEnzymeParameters p;
    p.PrimerMismatches = primerMismatches;
    p.PrimerLookAhead = primerLookAhead;
    p.Levenshtein = levenshtein;
    p.EnzymeMismatches = enzymeMismatches;
    return p;
}

// Each workload's index is the number passed through BENCHMARK_CAPTURE below.
const Workload Workloads[] = {
    {"rRNA16S.gold.fasta", Parameters(0, 0, false, 0)},
    {"rRNA16S.gold.fasta", Parameters(2, -1, false, 0)},
    {"rRNA16S.gold.fasta", Parameters(2, 0, true, 0)},
    {"rRNA16S.gold.fasta", Parameters(0, 0, false, 1)},
    {"rRNA16S.gold.NAST_ALIGNED.fasta", Parameters(0, 0, false, 0)},
};

std::vector<NucDNA> ReadGenes(const std::string& file)
{
    std::ifstream input(Shared16S(file));
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&input);
    std::vector<NucDNA> genes;
    // Records with no letters are dropped and do not count toward Genes.
    while (input.good() && genes.size() < Genes)
        if (reader.Read(dna) && dna.LetterCount() > 0) genes.push_back(dna);
    return genes;
}

template <class Record>
std::vector<Record> Compile(const std::string& file)
{
    // The file is looked up in the QUORIN_DICTIONARIES directory. A file that does not open yields
    // no records.
    std::ifstream in(std::string(QUORIN_DICTIONARIES) + "/" + file);
    std::vector<Record> records;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, pattern;
        // Empty lines, lines starting with ';' and lines without both a name and a pattern are
        // skipped.
        if (line.empty() || line[0] == ';' || !(words >> name >> pattern)) continue;
        Record record;
        // Records whose name or pattern is rejected are left out.
        if (record.Assign(name, pattern) && record.MakePattern(4, false, false)) records.push_back(record);
    }
    return records;
}

void BM_Evaluate(benchmark::State& state, int workload, bool indexedEngine)
{
    const Workload& w = Workloads[workload];
    // A missing collection ends the benchmark here, before any timing.
    if (!SharedFileReadable(state, Shared16S(w.file))) return;
    std::vector<NucDNA> genes = ReadGenes(w.file);
    const auto forward = Compile<ForwardPrimer>("forward_primers.txt");
    const auto reverse = Compile<ReversePrimer>("reverse_primers.txt");
    const auto enzymes = Compile<Enzyme>("enzymes.txt");
    // The same items feed the matcher, the evaluator and, through their sizes, the tally, so all
    // agree on the pair and enzyme shape.
    const RunItems items{forward, reverse, enzymes};
    SequenceMatcher matcher = MakeSequenceMatcher(
        w.parameters, items, indexedEngine ? SequenceMatcher::Engine::Indexed : SequenceMatcher::Engine::Reference);
    // The tally is sized to the compiled lists, so any dictionary line that was rejected changes
    // the shape.
    SequenceTally tally(TallySettings{forward.size(), reverse.size(), enzymes.size()});
    SequenceOutputs outputs;
    SequenceEvaluator evaluator(items, EvaluationSettings(), matcher);
    SequenceCommit commit(outputs, reverse.size());
    SequenceResult result;
    std::int64_t sequences = 0;
    // One result object is reused for every gene; each Evaluate call fills it before the tally and
    // the commit read it.
    for (auto _ : state) {
        for (const NucDNA& gene : genes) {
            evaluator.Evaluate(gene, result);
            tally.Count(gene, result, 0);
            commit.Commit(gene, result);
        }
        // Every iteration covers all the genes, so this total over iterations becomes a rate
        // against elapsed time.
        sequences += static_cast<std::int64_t>(genes.size());
    }
    state.counters["sequences/s"] = benchmark::Counter(static_cast<double>(sequences), benchmark::Counter::kIsRate);
}

}  // namespace

// Each reference case runs exactly one iteration; the indexed cases let the library choose.
BENCHMARK_CAPTURE(BM_Evaluate, W1_exact_reference, 0, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Evaluate, W1_exact_indexed, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, W2_mismatches2_reference, 1, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Evaluate, W2_mismatches2_indexed, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, W3_edit2_reference, 2, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Evaluate, W3_edit2_indexed, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, W4_enzyme1_reference, 3, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Evaluate, W4_enzyme1_indexed, 3, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Evaluate, W5_nast_reference, 4, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Evaluate, W5_nast_indexed, 4, true)->Unit(benchmark::kMillisecond);
