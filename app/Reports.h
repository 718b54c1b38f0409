#pragma once
// The reports written after the last sequence: the ranked primer-pair
// report, the four ranked T-RF reports and the two fragments pivot tables.
//
// The functions taking settings read no run globals; the two-argument
// forms at the end are the run's calls and fill the settings from them.
// Numbers follow the stream's default formatting (6 significant digits)
// and, with UseLocaleSettings, the environment's locale.

#include "app/FragmentsPivotTable.h"
#include "app/PrimerEnzymeStat.h"
#include "app/PrimerStat.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct PrimerReportSettings {
    std::string Directory;  // the results directory
    std::string FileName;   // empty: no report (the records are still built)
    bool TableHeader = true;
    std::int32_t NumberOfBestPrimers = 0;      // report rows; 0: all
    std::int32_t NumberOfBestHistograms = 0;   // 0: one per row, negative: none
    std::int32_t MinimalHistogramEntries = 0;  // fewest different lengths for a histogram
    bool UseLocaleSettings = false;
};

struct EnzymeReportSettings {
    std::string Directory;  // the results directory; each empty name skips its file
    std::string ForwardFileName;     // ranked by unique T-RFs
    std::string ReverseFileName;
    std::string ForwardAltFileName;  // ranked by DNA matches
    std::string ReverseAltFileName;
    std::string ForwardFragmentsFileName;  // pivot tables
    std::string ReverseFragmentsFileName;
    bool TableHeader = true;
    std::int32_t NumberOfBestResults = 0;      // report rows; 0: all
    std::int32_t NumberOfBestHistograms = 0;   // 0: one per row, negative: none
    std::int32_t MinimalHistogramEntries = 0;  // fewest unique T-RFs for a histogram
    bool UseLocaleSettings = false;
};

// Where the reports' messages go: the console, then the run's transcript.
struct ReportConsole {
    std::ostream& Console;
    std::ostream& Transcript;
};

// The primer-pair table: header, rows and amplicon histograms of `ranked`.
void WritePrimerPairTable(std::ostream& out, const std::vector<PrimerStat>& ranked,
                          const PrimerReportSettings& settings);

// Builds and ranks the primer-pair records and appends the report to its
// file (an earlier report of the same name is kept). The caller keeps the
// returned list for WriteEnzymeReports.
std::vector<PrimerStat> WritePrimerPairReport(const RunStatistics& statistics,
                                              const std::vector<ForwardPrimer>& forward,
                                              const std::vector<ReversePrimer>& reverse,
                                              const PrimerReportSettings& settings);

// One T-RF report: header, rows and T-RF histograms of `ranked`.
void WriteTRFTable(std::ostream& out, const std::vector<PrimerEnzymeStat>& ranked,
                   const EnzymeReportSettings& settings);

// Ranks both lists by `sortCriterion` (SortByUniqueTRFs or
// SortByDNAMatches) and writes that rule's forward and reverse reports,
// emptying their files first. Any other criterion throws an
// internal-error RunError.
void WriteRankedTRFReports(int sortCriterion, PrimerEnzymeLists& lists, const EnzymeReportSettings& settings);

// Builds both lists from `primerStats` (every pair's record, as returned
// by WritePrimerPairReport) and writes the four reports and the two pivot
// tables.
void WriteEnzymeReports(const std::vector<PrimerStat>& primerStats, const RunStatistics& statistics,
                        const ReportItems& items, const EnzymeReportSettings& settings,
                        const ReportConsole& console);

// The run's calls, after the last sequence: settings, items, results
// directory and transcript from the run globals.
std::vector<PrimerStat> WritePrimerPairReport(const RunStatistics& statistics);
void WriteEnzymeReports(const std::vector<PrimerStat>& primerStats, const RunStatistics& statistics);
