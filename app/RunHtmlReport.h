#pragma once
// The run's HTML page, written after the text reports from the same model.
// Reads the run globals: the page writer in app/html/ does not.

#include "app/InputOutcome.h"
#include "app/html/HtmlPage.h"
#include "app/reports/ReportModel.h"

#include <cstddef>
#include <string>
#include <vector>

// The combinations charted on the page: the best `count` of the forward
// T-RF ranking by unique T-RFs (as the forward T-RF report ranks them),
// skipping those without DNA matches, with that report's figures.
std::vector<PageCombination> BestCombinations(const ReportModel& model, std::size_t count);

// Section 1 of the page from what the sequence loop saw and the
// parameters set in the parameter file; `runTime` as shown.
RunSummary RunSummaryOf(const InputOutcome& outcome, const std::vector<InputFileRecords>& files,
                        const std::string& runTime);

// Nothing when Html_Report_File_Name is empty.
void WriteRunHtmlReport(const ReportModel& model, const RunSummary& run);
