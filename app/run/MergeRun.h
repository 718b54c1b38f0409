#pragma once
// The analysis of a merge (Merge_Statistics_Files): no sequence is read;
// the statistics files of the shards are checked against this run's
// primers, enzymes and counting settings, added up in the order given, and
// every report and the page are written from the sum, as one run over all
// the shards' inputs writes them. Returns the exit status as RunAnalysis.
struct Run;

int RunMergedAnalysis(Run& run);
