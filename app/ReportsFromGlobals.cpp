// The run's report calls: the only part of the reports that reads the run
// globals.

#include "app/Quorin_globals.h"
#include "app/Reports.h"

#include <iostream>

namespace {

// Copies the run globals for the primer-pair report into a settings value, so the report code
// itself reads no globals.
PrimerReportSettings RunPrimerReportSettings()
{
    PrimerReportSettings settings;
    settings.Directory = OutputDirectoryRoot;
    settings.FileName = Primer_Output_File_Name;
    settings.TableHeader = TableHeader;
    // No parameter limits the rows of the primer-pair report.
    settings.NumberOfBestPrimers = 0;
    settings.NumberOfBestHistograms = Number_of_Best_Primer_Histograms;
    settings.MinimalHistogramEntries = Minimal_Primer_Histogram_Entries;
    settings.UseLocaleSettings = UseLocaleSettings;
    return settings;
}

// The enzyme-report settings from the globals: main and alternative T-RF file names for the two
// rankings, the fragment file names, and the shared header, limit and locale options.
EnzymeReportSettings RunEnzymeReportSettings()
{
    EnzymeReportSettings settings;
    settings.Directory = OutputDirectoryRoot;
    settings.ForwardFileName = Forward_Output_File_Name;
    settings.ReverseFileName = Reverse_Output_File_Name;
    settings.ForwardAltFileName = Forward_Alt_Output_File_Name;
    settings.ReverseAltFileName = Reverse_Alt_Output_File_Name;
    settings.ForwardFragmentsFileName = Forward_Enzyme_Fragments_File_Name;
    settings.ReverseFragmentsFileName = Reverse_Enzyme_Fragments_File_Name;
    settings.TableHeader = TableHeader;
    settings.NumberOfBestResults = Number_of_Best_Results;
    settings.NumberOfBestHistograms = Number_of_Best_Histograms;
    settings.MinimalHistogramEntries = Minimal_Histogram_Entries;
    settings.UseLocaleSettings = UseLocaleSettings;
    return settings;
}

}  // namespace

// The overload that takes the run's primers and the settings above; it returns the ranked primer
// statistics that WriteEnzymeReports needs next.
std::vector<PrimerStat> WritePrimerPairReport(const RunStatistics& statistics)
{
    return WritePrimerPairReport(statistics, ForwardPrimers, ReversePrimers, RunPrimerReportSettings());
}

// Runs the enzyme reports on the run's primers and enzymes, with messages on standard output and
// ScreenStream as the transcript.
void WriteEnzymeReports(const std::vector<PrimerStat>& primerStats, const RunStatistics& statistics)
{
    const ReportItems items{ForwardPrimers, ReversePrimers, Enzymes};
    WriteEnzymeReports(primerStats, statistics, items, RunEnzymeReportSettings(),
                       ReportConsole{std::cout, ScreenStream});
}
