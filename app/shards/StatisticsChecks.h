#pragma once
// What a run can produce, checked on every statistics file read before a
// merge adds it up: a file edited by hand, cut and pasted or written by a
// broken tool must not pass figures that no run writes on into reports and
// the page. Each broken rule stops with
//   ERROR: Statistics file "<name>": <the rule, with the numbers>.
// Rules, in the order checked:
//   - valid and invalid records of a DNA file together do not exceed its
//     records;
//   - every length (amplicons, T-RFs, taxon T-RFs) is at most
//     MaxCountedLength;
//   - the DNA matches of a pair equal the total of its amplicon lengths;
//   - a combination's DNA matches do not exceed its pair's, nor does either
//     end's T-RF total exceed the combination's matches, nor either end's
//     uncut amplicons that end's T-RFs;
//   - no T-RF, of any taxon or none, is longer than the longest amplicon of
//     its pair.

#include "app/shards/StatisticsFile.h"

#include <string>

// Throws a RunError naming `fileName` and the first rule `shard` breaks.
void CheckStatistics(const ShardStatistics& shard, const std::string& fileName);
