// The run's report calls: the only part of the reports that reads the run
// globals. An output is one writer over the model plus its settings here.

#include "app/run/Quorin_globals.h"
#include "app/setup/SetUp.h"
#include "app/outputs/RunReports.h"
#include "app/outputs/RunProfiles.h"
#include "app/outputs/OutputCheck.h"
#include "app/reports/Reports.h"
#include "app/resolution/ResolutionReport.h"
#include "app/taxonomy/TaxaCoverageReport.h"
#include "app/taxonomy/TrfTaxaReport.h"

#include <iostream>
#include <string>
#include <utility>

namespace {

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

void WriteRunPrimerPairReport(const ReportModel& model) { WritePrimerPairReport(model, RunPrimerReportSettings()); }

void WriteRunEnzymeReports(const ReportModel& model)
{
    WriteEnzymeReports(model, RunEnzymeReportSettings(), ReportConsole{std::cout, ScreenStream});
}

// A table in the results directory, when it has a name. The tables are for
// R and pandas: plain C numbers whatever the locale settings say.
void WriteRunTable(const std::string& fileName, const ReportModel& model,
                   void (*write)(std::ostream&, const ReportModel&))
{
    WriteOutputFile(OutputDirectoryRoot, fileName, [&](std::ostream& out) { write(out, model); });
}

void WriteRunTaxaCoverage(const ReportModel& model)
{
    WriteRunTable(Taxa_Coverage_File_Name, model, WriteTaxaCoverageTable);
}

void WriteRunTrfTaxa(const ReportModel& model) { WriteRunTable(TRF_Taxa_File_Name, model, WriteTrfTaxaTable); }

void WriteRunResolutionReport(const ReportModel& model)
{
    WriteResolutionReport(model, {OutputDirectoryRoot, Resolution_Output_File_Name, RunResolutionSettings()});
}

// In the order the run writes them: the console messages follow it.
using RunReportWriter = void (*)(const ReportModel&);
constexpr RunReportWriter RunReportWriters[] = {WriteRunPrimerPairReport, WriteRunEnzymeReports,
                                                WriteRunTaxaCoverage,     WriteRunTrfTaxa,
                                                WriteRunResolutionReport, WriteRunProfileTables};

}  // namespace

ReportModel BuildRunReportModel(RunStatistics statistics, TaxonCounts taxa)
{
    return ReportModel(std::move(statistics), ReportItems{ForwardPrimers, ReversePrimers, Enzymes}, std::move(taxa));
}

void WriteRunReports(const ReportModel& model)
{
    for (RunReportWriter write : RunReportWriters) write(model);
}
