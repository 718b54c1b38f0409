// Reader throughput on the 16S collections, plain and NAST-aligned: the file
// is loaded once and read from memory, so the figure is the reader's own
// (line splitting, the line scanner, cell storage), not the disk's. The RNA
// rows read the same genes with U for T; the source rows read the file
// through the whole input path (page cache, decoding thread), plain and gzip.

#include "SharedData.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceSource.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

// T -> U and t -> u outside the titles.
std::string AsRna(std::string text)
{
    bool title = false;
    bool lineStart = true;
    for (char& c : text) {
        if (lineStart) title = c == '>';
        if (!title && c == 'T') c = 'U';
        if (!title && c == 't') c = 'u';
        lineStart = c == '\n';
    }
    return text;
}

struct Reading {
    bool rna = false;   // the text converted to RNA first
    bool uAsT = false;  // the letter table that reads U as T (a run's default)
};

void ReadAllRecords(benchmark::State& state, const std::string& path, Reading reading = {})
{
    if (!SharedFileReadable(state, path)) return;
    const std::string text = reading.rna ? AsRna(LoadFile(path)) : LoadFile(path);
    if (text.empty()) {
        state.SkipWithError(("cannot read " + path).c_str());
        return;
    }
    NucDNA dna;
    FastaReader reader;
    reader.SetConversionTable(SequenceLetterTable(4, reading.uAsT));
    std::int64_t records = 0;
    std::int64_t letters = 0;
    for (auto _ : state) {
        // Copying the text into the stream is not the reader's work.
        state.PauseTiming();
        std::istringstream input(text);
        state.ResumeTiming();
        reader.SetInputStream(&input);
        while (!input.eof()) {
            reader.Read(dna);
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

void BM_ReadPlain16S_UAsTTable(benchmark::State& state)
{
    ReadAllRecords(state, Shared16S("rRNA16S.gold.fasta"), {false, true});
}

void BM_ReadRna16S(benchmark::State& state)
{
    ReadAllRecords(state, Shared16S("rRNA16S.gold.fasta"), {true, true});
}

// Every record of `path` through a SequenceSource, as the run reads a file.
void ReadThroughSource(benchmark::State& state, const std::string& path, std::int64_t textBytes)
{
    NucDNA dna;
    FastaReader reader;
    reader.SetConversionTable(SequenceLetterTable(4, true));
    std::int64_t records = 0;
    for (auto _ : state) {
        SequenceSource source;
        if (!source.Open(path)) {
            state.SkipWithError(("cannot open " + path).c_str());
            return;
        }
        reader.SetInputStream(&source.Stream());
        while (source.Stream().good()) {
            reader.Read(dna);
            records += dna.LetterCount() != 0;
        }
    }
    state.SetBytesProcessed(state.iterations() * textBytes);
    state.counters["sequences/s"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
}

std::int64_t FileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<std::int64_t>(in.tellg());
}

void BM_SourcePlain16S(benchmark::State& state)
{
    const std::string path = Shared16S("rRNA16S.gold.fasta");
    if (!SharedFileReadable(state, path)) return;
    ReadThroughSource(state, path, FileSize(path));
}

// The gzip copy is made once, in the temporary folder.
void BM_SourceGzip16S(benchmark::State& state)
{
    const std::string path = Shared16S("rRNA16S.gold.fasta");
    if (!SharedFileReadable(state, path)) return;
    const std::string compressed = ScratchFile("rRNA16S.gold.fasta.bench.gz");
    if (FileSize(compressed) <= 0 && std::system(("gzip -c -6 '" + path + "' > '" + compressed + "'").c_str()) != 0) {
        state.SkipWithError("gzip failed");
        return;
    }
    ReadThroughSource(state, compressed, FileSize(path));
}

}  // namespace

BENCHMARK(BM_ReadPlain16S)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNastAligned16S)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlain16S_UAsTTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRna16S)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourcePlain16S)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SourceGzip16S)->Unit(benchmark::kMillisecond)->UseRealTime();
