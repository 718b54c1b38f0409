/*
 * Writes the text reports, the enzyme-set table and the page from the finished model, then appends
 * any input-failure lines and waits for a key in interactive runs. It passes whether the input
 * failed to CloseRunOutputs, which writes the closing line and gives the outputs their final
 * names. The failure lines come after everything else a run writes, so they sit just above the
 * closing line.
 */
#include "app/run/RunFinish.h"

#include "app/html/HtmlText.h"
#include "app/outputs/RunEnzymeSets.h"
#include "app/outputs/RunHtmlReport.h"
#include "app/outputs/RunReports.h"
#include "app/run/RunStreams.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <iostream>

namespace {

// The last lines of a run that had unusable input, after everything else
// it writes; true when there were any.
bool TellInputFailures(std::ostream& transcript, const InputOutcome& outcome)
{
    const std::vector<std::string> lines = InputFailureLines(outcome);
    // The blank line before and after each error keeps it apart from the report text above and
    // from the closing line below.
    for (const std::string& line : lines) TellConsoleAndTranscript(transcript, '\n', line, '\n');
    return !lines.empty();
}

}  // namespace

int FinishRun(Run& run, const ReportModel& model, const EndSizeModels& models, const std::vector<EnzymeSetRow>& sets,
              const InputOutcome& outcome,
              const std::vector<InputFileRecords>& files, std::chrono::steady_clock::time_point start)
{
    WriteRunReports(run, model, models, run.TranscriptStream);
    WriteRunEnzymeSets(run, model, sets);
    // The time is taken before the page is written, so the page's figure leaves out the page
    // itself and the closing of the outputs.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    WriteRunHtmlReport(run, model, models, sets,
                       RunSummaryOf(run, model, outcome, files, FixedText(elapsed.count(), 1) + " s"));
    const bool failed = TellInputFailures(run.TranscriptStream, outcome);
    // The pause comes before CloseRunOutputs, so the closing line and the renaming of the outputs
    // happen only after the key is pressed.
    if (run.ParameterFile.Interactive) {
        std::cout << "\n\nPress any key to exit...";
        WaitAnyKey();
        std::cout << "\n";
    }
    // A RunError thrown here passes to RunQuorin, which shows it and abandons the outputs.
    CloseRunOutputs(run, failed);
    return failed ? AbortExitStatus : 0;
}
