/*
 * Gathers what the run's HTML page shows from the run globals and the report model, then passes it
 * to WriteHtmlReport. The page shows the best combinations to chart, a summary of inputs and
 * changed parameters, and the page settings. BestCombinations and RunSummaryOf build the data;
 * WriteRunHtmlReport does nothing without a page file name.
 */
#include "app/RunHtmlReport.h"

#include "app/Quorin_globals.h"

#include <sstream>

namespace {

// A parameter's value as the listings write it, on one line: list items
// follow each other instead of standing on lines of their own.
std::string OneLineValue(const TxtParam& param)
{
    std::ostringstream listed;
    param.WriteValue(listed);
    // A line end becomes one space, except before any text, so leading line ends vanish.
    std::string text;
    for (char c : listed.str()) {
        if (c == '\n') {
            if (!text.empty()) text += ' ';
        } else {
            text += c;
        }
    }
    // Runs of spaces then shrink to one and leading spaces drop: "a\n\nb" becomes "a  b" and then
    // "a b". A single trailing space stays.
    std::string collapsed;
    for (char c : text)
        if (!(c == ' ' && (collapsed.empty() || collapsed.back() == ' '))) collapsed += c;
    return collapsed;
}

std::vector<std::pair<std::string, std::string>> ChangedSettings()
{
    std::vector<std::pair<std::string, std::string>> settings;
    // Only parameters whose values differ from their defaults are listed, by name, in the order
    // NonDefaultParams gives.
    for (const TxtParam* param : EnzParams.NonDefaultParams()) settings.emplace_back(param->Name(), OneLineValue(*param));
    return settings;
}

HtmlPageSettings RunHtmlSettings()
{
    HtmlPageSettings settings;
    settings.Directory = OutputDirectoryRoot;
    settings.FileName = Html_Report_File_Name;
    settings.RankingNote =
        "The pair/enzyme combinations with the most unique forward T-RFs (then the most DNA matches), as the "
        "forward T-RF report ranks them; each with its forward and reverse T-RFs.";
    return settings;
}

}  // namespace

std::vector<PageCombination> BestCombinations(const ReportModel& model, std::size_t count)
{
    std::vector<PageCombination> combinations;
    const std::vector<PrimerEnzymeStat>& forward = model.PairEnzymes(TRFDirection::Forward);
    const std::vector<PrimerEnzymeStat>& reverse = model.PairEnzymes(TRFDirection::Reverse);
    // Walks the forward combinations in unique T-RF order. q indexes both the forward and the
    // reverse lists, so the two must hold the same combination at each index.
    for (std::size_t q : model.PairEnzymeRanking(TRFDirection::Forward, SortByUniqueTRFs)) {
        // Stops once count combinations are taken; a count of 0 gives an empty list.
        if (combinations.size() >= count) break;
        // Combinations with no DNA matches are skipped and do not use up the count.
        if (forward[q].DNAMatches == 0) continue;
        combinations.push_back({q,
                                {{"DNA matches", std::to_string(forward[q].DNAMatches)},
                                 {"unique forward T-RFs", std::to_string(forward[q].UniqueTRFs())},
                                 {"unique reverse T-RFs", std::to_string(reverse[q].UniqueTRFs())},
                                 {"amplicon lengths (bp)", std::to_string(forward[q].Amplicons.Minimum) + "–" +
                                                               std::to_string(forward[q].Amplicons.Maximum)}}});
    }
    return combinations;
}

RunSummary RunSummaryOf(const InputOutcome& outcome, const std::vector<InputFileRecords>& files,
                        const std::string& runTime)
{
    RunSummary run;
    for (const InputFileRecords& file : files) {
        run.Inputs.push_back({file.name, file.records, file.opened});
        run.SequencesRead += file.records;
    }
    run.ValidSequences = outcome.analysedSequences;
    // Clamped at zero, so the difference never goes below zero when more sequences are counted
    // valid than were read.
    run.RejectedSequences = run.SequencesRead > run.ValidSequences ? run.SequencesRead - run.ValidSequences : 0;
    run.ChangedSettings = ChangedSettings();
    run.RunTime = runTime;
    return run;
}

void WriteRunHtmlReport(const ReportModel& model, const RunSummary& run)
{
    if (Html_Report_File_Name.empty()) return;
    WriteHtmlReport(model, run, BestCombinations(model, static_cast<std::size_t>(Html_Report_Combinations)),
                    RunHtmlSettings());
}
