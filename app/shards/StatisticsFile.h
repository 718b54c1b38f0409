#pragma once
// The statistics file: everything the reports of a run are built from, so
// that runs over parts of a collection (shards) add up to the reports of
// one run over all of it. A JSON document (nlohmann::json):
//
//   format     "quorin-statistics"; version: StatisticsFormatVersion
//   primers    forward, reverse, enzymes: [{name, pattern}] in list order
//   settings   {name: value text} of every counting setting
//   inputs     [{name, opened, records, valid, invalid}] per DNA file named
//   counters   sequences (valid sequences evaluated), missing_taxonomy_ids
//   pairs      matches, amplicon_lengths            by pair index
//   pair_enzymes  matches, forward_uncut, reverse_uncut,
//              forward_trf_lengths, reverse_trf_lengths  by pair-enzyme index
//   taxa       names, sequences, pair_matched (by pair, then taxon id),
//              forward_trfs, reverse_trfs (by pair-enzyme index); null when
//              the run counted no taxa
//
// Histograms are flat arrays of (length, count) pairs, lengths ascending;
// taxon T-RF counts flat (length, taxon id, sequences) triples, ordered by
// length, then taxon id. Indices as in RunStatistics and TaxonCounts. The
// file's size grows with distinct lengths and taxa, not with sequences.

#include "app/sequence/InputOutcome.h"
#include "app/sequence/RunStatistics.h"
#include "app/taxonomy/TaxonCounts.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

constexpr const char* StatisticsFormatName = "quorin-statistics";
// Raised whenever a reader of an older version would misread the file.
constexpr int StatisticsFormatVersion = 1;

// The settings that change what a run counts, as name and value text, in
// the order the run lists them (app/setup/CountingSettings.cpp): two shards
// merge only when every one of them agrees.
using CountingSettings = std::vector<std::pair<std::string, std::string>>;

struct PatternEntry {
    std::string Name;
    std::string Pattern;  // as searched; an enzyme's caret included
    bool operator==(const PatternEntry& other) const { return Name == other.Name && Pattern == other.Pattern; }
};

struct StatisticsItems {
    std::vector<PatternEntry> Forward;
    std::vector<PatternEntry> Reverse;
    std::vector<PatternEntry> Enzymes;
};

// What the figures are of: the items and settings that must agree for two
// files to add up, and the inputs they were counted from.
struct StatisticsHeader {
    StatisticsItems Items;
    CountingSettings Settings;
    std::vector<InputFileRecords> Files;
    std::uint64_t MissingTaxonomyIds = 0;
    // False for a run that counted no taxa (Statistics_Taxa NO): its file
    // writes `"taxa": null`, and a merge that reports taxa refuses it.
    bool CarriesTaxa = true;
};

struct ShardStatistics {
    StatisticsHeader Header;
    RunStatistics Statistics{0, 0, 0};
    TaxonCounts Taxa;
};

void WriteStatistics(std::ostream& out, const StatisticsHeader& header, const RunStatistics& statistics,
                     const TaxonCounts& taxa);

// Reads a whole file's text. Throws a RunError naming `fileName` for a
// text that is not JSON, a foreign format, a newer version, a missing or
// mistyped field, figures that do not fit the file's own primers and
// enzymes, or figures no run produces (StatisticsChecks.h).
ShardStatistics ReadStatistics(std::istream& in, const std::string& fileName);
