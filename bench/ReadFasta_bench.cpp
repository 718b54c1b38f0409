// Reader throughput on the 16S collections, plain and NAST-aligned: the file
// is loaded once and read from memory, so the figure is the reader's own
// (line splitting, the line scanner, cell storage), not the disk's.

#include "SharedData.h"
#include "nucleotide/NucDNA.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string LoadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ReadAllRecords(benchmark::State& state, const std::string& path)
{
    if (!SharedFileReadable(state, path)) return;
    const std::string text = LoadFile(path);
    if (text.empty()) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    NucDNA dna;
    dna.SetConversionTable(FASTA2SNucTableArray[4]);
    std::int64_t records = 0;
    std::int64_t letters = 0;
    for (auto _ : state) {
        // Copying the text into the stream is not the reader's work.
        state.PauseTiming();
        std::istringstream input(text);
        state.ResumeTiming();
        dna.SetInputStream(&input);
        while (!input.eof()) {
            dna.Read();
            if (dna.LetterCount() == 0) continue;
            ++records;
            letters += static_cast<std::int64_t>(dna.LetterCount());
        }
        benchmark::DoNotOptimize(dna.SequenceBegin());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["sequences/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
    state.counters["letters/s"] = benchmark::Counter(static_cast<double>(letters), benchmark::Counter::kIsRate);
    state.counters["sequences"] =
        benchmark::Counter(static_cast<double>(records) / static_cast<double>(state.iterations()));
}

void BM_ReadPlain16S(benchmark::State& state)
{
    ReadAllRecords(state, Shared16S("rRNA16S.gold.fasta"));
}

void BM_ReadNastAligned16S(benchmark::State& state)
{
    ReadAllRecords(state, Shared16S("rRNA16S.gold.NAST_ALIGNED.fasta"));
}

}  // namespace

BENCHMARK(BM_ReadPlain16S)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNastAligned16S)->Unit(benchmark::kMillisecond);
