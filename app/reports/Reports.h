#pragma once
// The writers of the reports after the last sequence: the ranked
// primer-pair report, the four ranked T-RF reports and the two fragments
// pivot tables. Each one only reads a ReportModel; none reads the run
// (app/outputs/RunReports.cpp fills the settings from it).
// Numbers follow the stream's default formatting (6 significant digits)
// and, with UseLocaleSettings, the environment's locale.

#include "app/reports/FragmentsPivotTable.h"
#include "app/reports/ReportModel.h"

#include <cstdint>
#include <ostream>
#include <string>

struct PrimerReportSettings {
    std::string Directory;  // the results directory
    std::string FileName;   // empty: no report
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

// The primer-pair table: header, rows and amplicon histograms in the
// model's pair ranking.
void WritePrimerPairTable(std::ostream& out, const ReportModel& model, const PrimerReportSettings& settings);

// Appends the primer-pair table to its file (an earlier report of the same
// name is kept); no file without a name.
void WritePrimerPairReport(const ReportModel& model, const PrimerReportSettings& settings);

// One T-RF report: header, rows and T-RF histograms of one direction in
// the model's ranking by `sortCriterion` (SortByUniqueTRFs or
// SortByDNAMatches; any other throws an internal-error RunError).
void WriteTRFTable(std::ostream& out, const ReportModel& model, TRFDirection direction, int sortCriterion,
                   const EnzymeReportSettings& settings);

// That rule's forward and reverse reports, emptying their files first.
void WriteRankedTRFReports(int sortCriterion, const ReportModel& model, const EnzymeReportSettings& settings);

// The four T-RF reports and the two pivot tables.
void WriteEnzymeReports(const ReportModel& model, const EnzymeReportSettings& settings,
                        const ReportConsole& console);
