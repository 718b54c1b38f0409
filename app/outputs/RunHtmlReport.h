#pragma once
// The run's HTML page, written after the text reports from the same model.
// Reads the run: the page writer in app/html/ does not.
// Its cost is below that of the text reports: with the explorer's data of
// every combination, 95 ms of CPU (a 5.6 MB page) against 155 ms for the
// model and every text report of the shipped dictionaries' largest
// configuration (bench/Reports_bench.cpp, BM_HtmlPage vs BM_AllReports,
// mean of 3 on a shared 2-core machine; without the explorer the page took
// 1.7 ms against 129 ms). The demo run (500 genes, 1,456 combinations):
// 0.23 to 0.26 s of user CPU with the page, 0.19 to 0.22 s without.

#include "app/enzyme_sets/EnzymeSetRanking.h"
#include "app/sequence/InputOutcome.h"
#include "app/html/HtmlPage.h"
#include "app/reports/ReportModel.h"
#include "app/resolution/ResolutionSettings.h"
#include "app/setup/Run.h"

#include <cstddef>
#include <string>
#include <vector>

// The combinations charted on the page: the best `count` of the forward
// T-RF ranking by unique T-RFs (as the forward T-RF report ranks them),
// skipping those without DNA matches, with that report's figures.
std::vector<PageCombination> BestCombinations(const ReportModel& model, std::size_t count);

// With the resolution report on: the best `count` combinations by the
// resolution ranking of their forward T-RFs, skipping those without
// sequences, with the figures and ranks of their forward and reverse rows.
std::vector<PageCombination> BestCombinationsByResolution(const ReportModel& model,
                                                          const ResolutionSettings& instrument, std::size_t count);

// Section 1 of the page from what the sequence loop saw, the model's taxa
// and the parameters set in the parameter file; `runTime` as shown.
RunSummary RunSummaryOf(const Run& run, const ReportModel& model, const InputOutcome& outcome,
                        const std::vector<InputFileRecords>& files, const std::string& runTime);

// The taxa rows of section 1 from the model's taxon counts; none when the
// run counted no taxa.
void AddTaxonFigures(RunSummary& summary, const TaxonCounts& taxa);

// Nothing when Html_Report_File_Name is empty. `models`: the calibrated
// ends the profiles are matched with.
// `sets`: the enzyme-set table's rows; the page lists those of the pairs
// it charts, at most PageEnzymeSetsPerPairEnd of each pair and end.
void WriteRunHtmlReport(const Run& run, const ReportModel& model, const EndSizeModels& models,
                        const std::vector<EnzymeSetRow>& sets, const RunSummary& summary);
constexpr std::size_t PageEnzymeSetsPerPairEnd = 5;
