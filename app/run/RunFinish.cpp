#include "app/run/RunFinish.h"

#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"
#include "app/outputs/RunHtmlReport.h"
#include "app/outputs/RunReports.h"
#include "app/html/HtmlText.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// The last lines of a run that had unusable input, after everything else
// it writes; true when there were any.
bool TellInputFailures(const InputOutcome& outcome)
{
    const std::vector<std::string> lines = InputFailureLines(outcome);
    for (const std::string& line : lines) TellConsoleAndTranscript(ScreenStream, '\n', line, '\n');
    return !lines.empty();
}

}  // namespace

int FinishRun(const ReportModel& model, const InputOutcome& outcome, const std::vector<InputFileRecords>& files,
              std::chrono::steady_clock::time_point start)
{
    WriteRunReports(model);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    WriteRunHtmlReport(model, RunSummaryOf(outcome, files, FixedText(elapsed.count(), 1) + " s"));
    const bool failed = TellInputFailures(outcome);
    if (InteractiveRun) {
        std::cout << "\n\nPress any key to exit...";
        WaitAnyKey();
        std::cout << "\n";
    }
    CloseRunOutputs();
    return failed ? AbortExitStatus : 0;
}
