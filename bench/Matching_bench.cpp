// Matcher throughput on the plain 16S collection: forward-primer, reverse-
// primer and enzyme searches per second, exactly, with 2 mismatches and
// with an edit distance of 2. The sequences are read once, before timing;
// reverse-primer and enzyme searches start from sites found beforehand, so
// each figure is that search's own.

#include "SharedData.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNA_Alg.h"
#include "patterns/PrimerEnzyme.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Alg = PrimerEnzymeAlgorithms;
using Cells = std::vector<SeqCell>;

// Exact uses no mismatches. Tolerance2 allows 2 mismatches in primers and enzymes. Levenshtein2
// allows an edit distance of 2 in primers only.
enum class Mode { Exact, Tolerance2, Levenshtein2 };

const std::vector<std::pair<const char*, const char*>> ForwardPrimers = {
    {"8F", "AGAGTTTGATCCTGGCTCAG"},     {"27F", "AGAGTTTGATCMTGGCTCAG"}, {"63F", "CAGGCCTAACACATGCAAGTC"},
    {"338F", "ACTCCTACGGGAGGCAGCAG"},   {"341F", "CCTACGGGNGGCWGCAG"},  {"515F", "GTGCCAGCMGCCGCGGTAA"},
    {"799F", "AACMGGATTAGATACCCKG"}};
const std::vector<std::pair<const char*, const char*>> ReversePrimers = {
    {"519R", "GWATTACCGCGGCKGCTG"},  {"785R", "GACTACHVGGGTATCTAATCC"}, {"806R", "GGACTACHVGGGTWTCTAAT"},
    {"907R", "CCGTCAATTCMTTTGAGTTT"}, {"926R", "CCGTCAATTCMTTTRAGTTT"},  {"1100R", "AGGGTTGCGCTCGTTG"},
    {"1392R", "ACGGGCGGTGTGTRC"},     {"1492R", "GGTTACCTTGTTACGACTT"}};
const std::vector<std::pair<const char*, const char*>> Enzymes = {
    {"AluI", "AG^CT"},  {"HaeIII", "GG^CC"}, {"HhaI", "GCG^C"},  {"MspI", "C^CGG"},
    {"RsaI", "GT^AC"},  {"MboI", "^GATC"},  {"HinfI", "G^ANTC"}, {"BslI", "CCNNNNN^NNGG"}};

std::string PlainCollection() { return Shared16S("rRNA16S.gold.fasta"); }

// Reads every non-empty record of the whole collection, not a capped count, converted by the
// chosen table into cell vectors.
std::vector<Cells> ReadSequences()
{
    std::ifstream input(PlainCollection());
    NucDNA dna;
    FastaReader reader;
    reader.SetConversionTable(FASTA2SNucTableArray[4]);
    reader.SetInputStream(&input);
    std::vector<Cells> sequences;
    while (input.good()) {
        if (reader.Read(dna) && dna.LetterCount() > 0) sequences.emplace_back(dna.SequenceBegin(), dna.SequenceEnd());
    }
    return sequences;
}

// Records whose name or pattern is rejected are left out, so a list can come back shorter than its
// table.
template <class Record>
std::vector<Record> Compile(const std::vector<std::pair<const char*, const char*>>& table)
{
    std::vector<Record> records;
    for (const auto& [name, pattern] : table) {
        Record record;
        if (record.Assign(name, pattern) && record.MakePattern(4, false, false)) records.push_back(record);
    }
    return records;
}

PrimerEnzymeParameters ParametersFor(Mode mode)
{
    PrimerEnzymeParameters p;
    // Both tolerant modes allow 2 primer mismatches; only Levenshtein2 counts them as edits.
    if (mode != Mode::Exact) p.PrimerMismatches = 2;
    p.Levenshtein = mode == Mode::Levenshtein2;
    // Enzymes stay exact under Levenshtein2.
    if (mode == Mode::Tolerance2) p.EnzymeMismatches = 2;
    return p;
}

// The algorithm is given the range of the cells, which must outlive the searches.
void SetSequence(Alg& alg, const Cells& cells) { alg.SetSequence(cells.data(), cells.data() + cells.size()); }

void Report(benchmark::State& state, std::int64_t searches, std::int64_t hits)
{
    state.counters["searches/s"] = benchmark::Counter(static_cast<double>(searches), benchmark::Counter::kIsRate);
    // A run with no searches reports 0 % instead of dividing by zero.
    state.counters["hit %"] = searches ? 100.0 * static_cast<double>(hits) / static_cast<double>(searches) : 0.0;
}

void BM_ForwardPrimers(benchmark::State& state, Mode mode)
{
    if (!SharedFileReadable(state, PlainCollection())) return;
    const std::vector<Cells> sequences = ReadSequences();
    const std::vector<ForwardPrimer> primers = Compile<ForwardPrimer>(ForwardPrimers);
    Alg alg;
    alg.AssociateParameters(ParametersFor(mode));
    std::int64_t searches = 0, hits = 0;
    for (auto _ : state) {
        for (const Cells& cells : sequences) {
            SetSequence(alg, cells);
            for (const ForwardPrimer& primer : primers) {
                // Clearing marks before every primer keeps each search independent of the last
                // hit.
                alg.Clear();
                hits += alg.SearchForwardPrimer(primer);
                ++searches;
            }
        }
    }
    Report(state, searches, hits);
}

// Offsets of a found forward site (27F) per sequence; -1 when none.
std::vector<std::pair<long, long>> ForwardSites(const std::vector<Cells>& sequences, Alg& alg)
{
    // The site search uses the alg passed in, so it runs under the caller's mode.
    const ForwardPrimer primer = Compile<ForwardPrimer>({{"27F", "AGAGTTTGATCMTGGCTCAG"}}).front();
    std::vector<std::pair<long, long>> sites;
    for (const Cells& cells : sequences) {
        SetSequence(alg, cells);
        alg.Clear();
        if (alg.SearchForwardPrimer(primer))
            sites.emplace_back(alg.Mark(Alg::ForwardPrimerBegin) - cells.data(), alg.Mark(Alg::ForwardPrimerEnd) - cells.data());
        else
            sites.emplace_back(-1, -1);
    }
    return sites;
}

void BM_ReversePrimers(benchmark::State& state, Mode mode)
{
    if (!SharedFileReadable(state, PlainCollection())) return;
    const std::vector<Cells> sequences = ReadSequences();
    const std::vector<ReversePrimer> primers = Compile<ReversePrimer>(ReversePrimers);
    Alg alg;
    alg.AssociateParameters(ParametersFor(mode));
    // Sites are found before timing and under the same mode, so how many sequences get reverse
    // searches depends on the mode.
    const std::vector<std::pair<long, long>> sites = ForwardSites(sequences, alg);
    std::int64_t searches = 0, hits = 0;
    for (auto _ : state) {
        for (std::size_t s = 0; s < sequences.size(); ++s) {
            // A sequence without a forward site costs no search and is left out of the searches
            // count.
            if (sites[s].first < 0) continue;
            const SeqCell* base = sequences[s].data();
            SetSequence(alg, sequences[s]);
            alg.Clear();
            alg.SetMark(Alg::ForwardPrimerBegin, base + sites[s].first);
            alg.SetMark(Alg::ForwardPrimerEnd, base + sites[s].second);
            for (const ReversePrimer& primer : primers) {
                // A hit sets the reverse end mark, so it is unset again before each primer.
                alg.SetMark(Alg::ReversePrimerEnd, nullptr);
                hits += alg.SearchReversePrimer(primer);
                ++searches;
            }
        }
    }
    Report(state, searches, hits);
}

// The offsets are relative to the sequence's first cell, so they still hold after SetSequence
// points at it again.
struct Amplicon {
    std::size_t sequence;
    long begin, end;  // cell offsets of marks 0 and 11
};

// The 27F/1492R amplicons, found exactly.
std::vector<Amplicon> Amplicons(const std::vector<Cells>& sequences)
{
    Alg alg;
    alg.AssociateParameters(ParametersFor(Mode::Exact));
    const std::vector<std::pair<long, long>> forward = ForwardSites(sequences, alg);
    const ReversePrimer reverse = Compile<ReversePrimer>({{"1492R", "GGTTACCTTGTTACGACTT"}}).front();
    std::vector<Amplicon> amplicons;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        // Sequences without an exact 27F site cannot give an amplicon.
        if (forward[s].first < 0) continue;
        const SeqCell* base = sequences[s].data();
        SetSequence(alg, sequences[s]);
        alg.Clear();
        alg.SetMark(Alg::ForwardPrimerBegin, base + forward[s].first);
        alg.SetMark(Alg::ForwardPrimerEnd, base + forward[s].second);
        // The amplicon runs from the forward site's start to the end of the reverse site.
        if (alg.SearchReversePrimer(reverse))
            amplicons.push_back({s, forward[s].first, alg.Mark(Alg::ReversePrimerEnd) - base});
    }
    return amplicons;
}

void BM_Enzymes(benchmark::State& state, Mode mode)
{
    if (!SharedFileReadable(state, PlainCollection())) return;
    const std::vector<Cells> sequences = ReadSequences();
    const std::vector<Enzyme> enzymes = Compile<Enzyme>(Enzymes);
    // Amplicons are always found exactly, so every mode searches the same stretches and only
    // enzyme matching differs.
    const std::vector<Amplicon> amplicons = Amplicons(sequences);
    Alg alg;
    alg.AssociateParameters(ParametersFor(mode));
    std::int64_t searches = 0, hits = 0;
    for (auto _ : state) {
        for (const Amplicon& amplicon : amplicons) {
            const SeqCell* base = sequences[amplicon.sequence].data();
            SetSequence(alg, sequences[amplicon.sequence]);
            // Marks are set once per amplicon. Enzyme searches do not reset them, so all enzymes
            // see the same bounds.
            alg.Clear();
            alg.SetMark(Alg::ForwardPrimerBegin, base + amplicon.begin);
            alg.SetMark(Alg::ReversePrimerEnd, base + amplicon.end);
            for (const Enzyme& enzyme : enzymes) {
                hits += alg.SearchEnzyme(enzyme, enzyme.CutPosition);
                ++searches;
            }
        }
    }
    Report(state, searches, hits);
}

}  // namespace

// Enzymes have no Levenshtein2 case; its parameters would leave enzyme matching exact.
BENCHMARK_CAPTURE(BM_ForwardPrimers, exact, Mode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ForwardPrimers, tolerance2, Mode::Tolerance2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ForwardPrimers, levenshtein2, Mode::Levenshtein2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReversePrimers, exact, Mode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReversePrimers, tolerance2, Mode::Tolerance2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReversePrimers, levenshtein2, Mode::Levenshtein2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Enzymes, exact, Mode::Exact)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Enzymes, tolerance2, Mode::Tolerance2)->Unit(benchmark::kMillisecond);
