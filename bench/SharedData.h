#pragma once
// The 16S collections the benchmarks read are not part of the project: they
// are expected in ../shared/data/16S beside its root (rRNA16S.gold.fasta and
// rRNA16S.gold.NAST_ALIGNED.fasta), which a clone alone does not have. Only
// the benchmarks read them; the tests read the genes kept in the project.

#include <benchmark/benchmark.h>

#include <string>

// Path of `file` in the shared 16S folder.
std::string Shared16S(const std::string& file);

// True when `path` can be opened. Otherwise skips the benchmark of `state`
// with a message that names the file and the folder it is expected in, so
// that a machine without the shared data reports it instead of timing an
// empty collection.
bool SharedFileReadable(benchmark::State& state, const std::string& path);

// Path of `name` in the system's temporary folder: where a benchmark keeps
// the files it makes (gzip copies of the collections), never the working
// directory, which is often the project's own checkout.
std::string ScratchFile(const std::string& name);
