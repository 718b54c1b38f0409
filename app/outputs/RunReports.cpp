// The run's report calls: the only part of the reports that reads the
// run's settings. An output is one writer over the model plus its settings
// here.

#include "app/outputs/RunReports.h"

#include "util/OutputCheck.h"
#include "app/outputs/RunProfiles.h"
#include "app/reports/Reports.h"
#include "app/resolution/ResolutionReport.h"
#include "app/setup/SetUp.h"
#include "app/taxonomy/TaxaCoverageReport.h"
#include "app/taxonomy/TrfTaxaReport.h"

#include <iostream>
#include <string>
#include <utility>

namespace {

PrimerReportSettings RunPrimerReportSettings(const Run& run)
{
    const OutputParameters& outputs = run.Parameters.Outputs;
    PrimerReportSettings settings;
    settings.Directory = run.ResultsDirectory;
    settings.FileName = outputs.Primer_Output_File_Name;
    settings.TableHeader = outputs.Table_Header;
    // No parameter limits the rows of the primer-pair report.
    settings.NumberOfBestPrimers = 0;
    settings.NumberOfBestHistograms = outputs.Number_of_Best_Primer_Histograms;
    settings.MinimalHistogramEntries = outputs.Minimal_Primer_Histogram_Entries;
    settings.UseLocaleSettings = outputs.Use_Locale_Settings;
    return settings;
}

EnzymeReportSettings RunEnzymeReportSettings(const Run& run)
{
    const OutputParameters& outputs = run.Parameters.Outputs;
    EnzymeReportSettings settings;
    settings.Directory = run.ResultsDirectory;
    settings.ForwardFileName = outputs.Forward_Output_File_Name;
    settings.ReverseFileName = outputs.Reverse_Output_File_Name;
    settings.ForwardAltFileName = outputs.Forward_Alt_Output_File_Name;
    settings.ReverseAltFileName = outputs.Reverse_Alt_Output_File_Name;
    settings.ForwardFragmentsFileName = outputs.Forward_Enzyme_Fragments_File_Name;
    settings.ReverseFragmentsFileName = outputs.Reverse_Enzyme_Fragments_File_Name;
    settings.TableHeader = outputs.Table_Header;
    settings.NumberOfBestResults = outputs.Number_of_Best_Results;
    settings.NumberOfBestHistograms = outputs.Number_of_Best_Histograms;
    settings.MinimalHistogramEntries = outputs.Minimal_Histogram_Entries;
    settings.UseLocaleSettings = outputs.Use_Locale_Settings;
    return settings;
}

// A table in the results directory, when it has a name. The tables are for
// R and pandas: plain C numbers whatever the locale settings say.
void WriteRunTable(const Run& run, const std::string& fileName, const ReportModel& model,
                   void (*write)(std::ostream&, const ReportModel&))
{
    WriteOutputFile(run.ResultsDirectory, fileName, [&](std::ostream& out) { write(out, model); });
}

}  // namespace

ReportModel BuildRunReportModel(const PrimersAndEnzymes& items, RunStatistics statistics, TaxonCounts taxa)
{
    return ReportModel(std::move(statistics), ReportItems{items.Forward, items.Reverse, items.Enzymes},
                       std::move(taxa));
}

// In the order the run writes them: the console messages follow it.
void WriteRunReports(const Run& run, const ReportModel& model, const EndSizeModels& models, std::ostream& transcript)
{
    const RunParameters& parameters = run.Parameters;
    WritePrimerPairReport(model, RunPrimerReportSettings(run));
    WriteEnzymeReports(model, RunEnzymeReportSettings(run), ReportConsole{std::cout, transcript});
    WriteRunTable(run, parameters.Taxonomy.Taxa_Coverage_File_Name, model, WriteTaxaCoverageTable);
    WriteRunTable(run, parameters.Taxonomy.TRF_Taxa_File_Name, model, WriteTrfTaxaTable);
    WriteResolutionReport(model, {run.ResultsDirectory, parameters.ResolvingPower.Resolution_Output_File_Name,
                                  RunResolutionSettings(parameters.ResolvingPower)});
    WriteRunProfileTables(run, model, models);
}
