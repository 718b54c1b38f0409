/*
 * Gathers the run's results for the HTML page and passes them to WriteHtmlReport. It chooses which
 * pair/enzyme combinations to chart and builds their figures. It also builds the run summary, the
 * detection window, the observed-profile overlay and the enzyme-set rows. Combinations are ranked
 * as the resolution report ranks them when that report is written, else by unique forward T-RFs.
 * The full ranking feeds the explorer, and its first Html_Report_Combinations entries become the
 * static charts, so both share one order.
 */
#include "app/outputs/RunHtmlReport.h"

#include "app/enzyme_sets/EnzymeSetTable.h"
#include "app/outputs/RunProfiles.h"
#include "app/setup/ProfileSetUp.h"
#include "app/setup/RunTaxonomy.h"
#include "app/setup/SetUp.h"
#include "app/profiles/ProfileDecimal.h"
#include "app/resolution/ResolutionRanking.h"
#include "app/reports/FixedDecimal.h"
#include "app/resolution/ResolutionText.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include <sstream>

namespace {

// A parameter's value as the listings write it, on one line: list items
// follow each other instead of standing on lines of their own.
std::string OneLineValue(const TxtParam& param)
{
    // The value is taken exactly as the parameter listings write it, and then flattened.
    std::ostringstream listed;
    param.WriteValue(listed);
    std::string text;
    for (char c : listed.str()) {
        // Each newline becomes a space except at the start. The second pass then collapses runs of
        // spaces and drops a leading one. Example: "a\n\nb  c" becomes "a  b  c", then "a b c".
        if (c == '\n') {
            if (!text.empty()) text += ' ';
        } else {
            text += c;
        }
    }
    std::string collapsed;
    for (char c : text)
        if (!(c == ' ' && (collapsed.empty() || collapsed.back() == ' '))) collapsed += c;
    return collapsed;
}

std::vector<std::pair<std::string, std::string>> ChangedSettings(const TxtParamChain& chain)
{
    std::vector<std::pair<std::string, std::string>> settings;
    // There is one row per non-default parameter, in the order the chain returns them.
    for (const TxtParam* param : chain.NonDefaultParams()) settings.emplace_back(param->Name(), OneLineValue(*param));
    return settings;
}

// The page ranks as the resolution report does when the run writes one.
bool RanksByResolution(const RunParameters& parameters)
{
    // Ranking follows the resolution report only when that report has an output file name.
    return !parameters.ResolvingPower.Resolution_Output_File_Name.empty();
}

DetectionWindow RunDetectionWindow(const ResolvingPowerParameters& parameters)
{
    const ResolutionSettings instrument = RunResolutionSettings(parameters);
    DetectionWindow window;
    // The window is shown only when its bounds are in order and the maximum is not negative.
    // Negative bounds are clamped to 0. Example: -1 to 500 is shown as 0 to 500; 600 to 500 is not
    // shown.
    window.Shown = instrument.MinLength <= instrument.MaxLength && instrument.MaxLength >= 0;
    window.Minimum = static_cast<std::uint32_t>(std::max(instrument.MinLength, 0));
    window.Maximum = static_cast<std::uint32_t>(std::max(instrument.MaxLength, 0));
    return window;
}

ObservedOverlay RunObservedOverlay(const Run& run, const ReportModel& model, const EndSizeModels& models)
{
    ObservedOverlay overlay;
    const ObservedProfileParameters& parameters = run.Parameters.ObservedProfiles;
    // A run that does not match profiles leaves the overlay default-constructed.
    if (!RunMatchesProfiles(parameters)) return overlay;
    const ProfileMatchSettings matching = RunProfileMatchSettings(parameters, run.Items);
    overlay.Samples = RunProfileMatches(run, model, models);
    overlay.Models = models;
    overlay.ForwardIndex = matching.ForwardIndex;
    overlay.ReverseIndex = matching.ReverseIndex;
    overlay.Shift = matching.Shift;
    overlay.MinRelativeAreaText = ProfileDecimalText(matching.MinRelativeArea);
    overlay.ToleranceText = ProfileDecimalText(matching.Tolerance);
    overlay.MatchesTableName = parameters.Profile_Matches_File_Name;
    overlay.SummaryTableName = parameters.Profile_Summary_File_Name;
    return overlay;
}

HtmlPageSettings RunHtmlSettings(const Run& run, const ReportModel& model, const EndSizeModels& models)
{
    HtmlPageSettings settings;
    settings.Directory = run.ResultsDirectory;
    settings.FileName = run.Parameters.HtmlReport.Html_Report_File_Name;
    settings.Window = RunDetectionWindow(run.Parameters.ResolvingPower);
    // The note describes whichever ranking the combinations below were picked by.
    settings.RankingNote =
        RanksByResolution(run.Parameters)
            ? "The pair/enzyme combinations whose forward T-RFs rank best in the resolution report (Simpson, then "
              "sequences); each with its forward and reverse T-RFs and the figures of both rows."
            : "The pair/enzyme combinations with the most unique forward T-RFs (then the most DNA matches), as the "
              "forward T-RF report ranks them; each with its forward and reverse T-RFs.";
    settings.Observed = RunObservedOverlay(run, model, models);
    return settings;
}

// The figures of a resolution row as a reader says them, rounded to two
// decimals; each row of the list holds one figure of both ends.
std::vector<std::pair<std::string, std::string>> EndFigures(std::size_t rank, const ResolutionFigures& figures)
{
    // The rank is the row's 1-based position in the resolution ranking. Shares are percentages
    // with the count over its base; Simpson is pairs apart over all pairs.
    return {{"rank in the resolution report", std::to_string(rank)},
            {"sequences with a T-RF", std::to_string(figures.Sequences)},
            {"share of the collection (%)", PercentText(figures.Sequences, figures.Collection)},
            {"share left uncut (%)", PercentText(figures.Uncut, figures.Sequences)},
            {"share inside the detection window (%)", PercentText(figures.InWindow, figures.Sequences)},
            {"peaks inside the window", std::to_string(figures.Peaks)},
            {"share of sequences in the largest peak (%)", PercentText(figures.LargestPeak, figures.Sequences)},
            {"peaks of a single sequence", std::to_string(figures.SingletonPeaks)},
            {"chance that two sequences fall apart (Simpson)",
             FixedText(RoundedScaled(figures.PairsApart, figures.Pairs, 100), 2)},
            {"taxa", std::to_string(figures.Taxa)},
            {"share of taxa with a peak of their own (%)", PercentText(figures.ResolvedTaxa, figures.Taxa)}};
}

std::vector<PageFigure> BothEndFigures(std::size_t forwardRank, const ResolutionFigures& forward,
                                       std::size_t reverseRank, const ResolutionFigures& reverse)
{
    const auto forwardTexts = EndFigures(forwardRank, forward);
    const auto reverseTexts = EndFigures(reverseRank, reverse);
    std::vector<PageFigure> figures;
    // Both lists come from EndFigures, so they have the same length and order. Each PageFigure
    // holds the label, the forward text and the reverse text.
    for (std::size_t i = 0; i < forwardTexts.size(); ++i)
        figures.push_back({forwardTexts[i].first, forwardTexts[i].second, reverseTexts[i].second});
    return figures;
}

// Rows by pair-enzyme index and end, with their ranks (1-based).
using RankedRows = std::map<std::pair<std::size_t, TRFDirection>, std::pair<std::size_t, const ResolutionRow*>>;

RankedRows RowsByCombination(const ReportModel& model, const std::vector<ResolutionRow>& rows)
{
    RankedRows byCombination;
    // The rank is i + 1. If two rows share a combination and end, the later one overwrites the
    // earlier.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResolutionRow& row = rows[i];
        const std::size_t q = model.PairEnzymeIndex(row.ForwardIndex, row.ReverseIndex, row.EnzymeIndex);
        byCombination[{q, row.End}] = {i + 1, &row};
    }
    return byCombination;
}

// The first rows of each pair and end among the pairs charted.
PageEnzymeSets ChartedPairSets(const ReportModel& model, const std::vector<PageCombination>& combinations,
                               const std::vector<EnzymeSetRow>& rows)
{
    PageEnzymeSets sets;
    sets.Columns = EnzymeSetColumns();
    std::set<std::size_t> charted;
    for (const PageCombination& combination : combinations)
        charted.insert(combination.PairEnzymeIndex / std::max<std::size_t>(model.EnzymeCount(), 1));
    std::map<std::pair<std::size_t, TRFDirection>, std::size_t> shown;
    for (const EnzymeSetRow& row : rows) {
        const std::size_t pair = model.PairIndex(row.ForwardIndex, row.ReverseIndex);
        // The counter is post-incremented, so only the first PageEnzymeSetsPerPairEnd rows of each
        // charted pair and end are kept, in the order of `rows`.
        if (charted.count(pair) == 0 || shown[{pair, row.End}]++ >= PageEnzymeSetsPerPairEnd) continue;
        sets.Rows.push_back(EnzymeSetCells(model, row));
    }
    return sets;
}

}  // namespace

std::vector<PageCombination> BestCombinationsByResolution(const ReportModel& model,
                                                          const ResolutionSettings& instrument, std::size_t count)
{
    const std::vector<ResolutionRow> rows = RankResolution(model, instrument);
    const RankedRows byCombination = RowsByCombination(model, rows);
    std::vector<PageCombination> combinations;
    for (const ResolutionRow& row : rows) {
        // Passing SIZE_MAX for `count` takes every row that qualifies.
        if (combinations.size() >= count) break;
        // Only forward rows with sequences pick combinations. The reverse row is then looked up by
        // the same index, and at() throws if it is missing.
        if (row.End != TRFDirection::Forward || row.Figures.Sequences == 0) continue;
        const std::size_t q = model.PairEnzymeIndex(row.ForwardIndex, row.ReverseIndex, row.EnzymeIndex);
        const auto& [forwardRank, forward] = byCombination.at({q, TRFDirection::Forward});
        const auto& [reverseRank, reverse] = byCombination.at({q, TRFDirection::Reverse});
        combinations.push_back({q, BothEndFigures(forwardRank, forward->Figures, reverseRank, reverse->Figures)});
    }
    return combinations;
}

std::vector<PageCombination> BestCombinations(const ReportModel& model, std::size_t count)
{
    std::vector<PageCombination> combinations;
    const std::vector<PrimerEnzymeStat>& forward = model.PairEnzymes(TRFDirection::Forward);
    const std::vector<PrimerEnzymeStat>& reverse = model.PairEnzymes(TRFDirection::Reverse);
    // The model's forward ranking by unique T-RFs gives the order. Combinations with no DNA match
    // are skipped.
    for (std::size_t q : model.PairEnzymeRanking(TRFDirection::Forward, SortByUniqueTRFs)) {
        if (combinations.size() >= count) break;
        if (forward[q].DNAMatches == 0) continue;
        const std::string matches = std::to_string(forward[q].DNAMatches);
        // The amplicon range reads as, for example, "120–480", with an en dash.
        const std::string amplicons =
            std::to_string(forward[q].Amplicons.Minimum) + "–" + std::to_string(forward[q].Amplicons.Maximum);
        // DNA matches and amplicon lengths belong to the combination, not to one end, so both
        // columns repeat the forward values.
        combinations.push_back({q,
                                {{"sequences with a DNA match", matches, matches},
                                 {"distinct T-RF lengths", std::to_string(forward[q].UniqueTRFs()),
                                  std::to_string(reverse[q].UniqueTRFs())},
                                 {"amplicon lengths (bp)", amplicons, amplicons}}});
    }
    return combinations;
}

void AddTaxonFigures(RunSummary& summary, const TaxonCounts& taxa)
{
    summary.CountsTaxa = !taxa.Empty();
    if (!summary.CountsTaxa) return;
    std::set<std::string> counted;
    // Only ids present in both lists and with at least one sequence are counted. Names go into a
    // set, so two ids with the same name count once.
    for (std::size_t id = 0; id < taxa.Names.size() && id < taxa.Sequences.size(); ++id)
        if (taxa.Sequences[id] > 0) counted.insert(taxa.Names[id]);
    summary.Taxa = counted.size();
    const UnclassifiedShare share = UnclassifiedShareOf(taxa);
    summary.TaxonSequences = share.Sequences;
    summary.UnclassifiedSequences = share.Unclassified;
}

RunSummary RunSummaryOf(const Run& run, const ReportModel& model, const InputOutcome& outcome,
                        const std::vector<InputFileRecords>& files, const std::string& runTime)
{
    RunSummary summary;
    for (const InputFileRecords& file : files) {
        summary.Inputs.push_back({file.name, file.records, file.opened});
        summary.SequencesRead += file.records;
    }
    summary.ValidSequences = outcome.analysedSequences;
    // The rejected count is read minus valid, floored at 0 so it cannot wrap around.
    summary.RejectedSequences =
        summary.SequencesRead > summary.ValidSequences ? summary.SequencesRead - summary.ValidSequences : 0;
    summary.ChangedSettings = ChangedSettings(run.ParameterChain);
    summary.RunTime = runTime;
    AddTaxonFigures(summary, model.Taxa());
    return summary;
}

void WriteRunHtmlReport(const Run& run, const ReportModel& model, const EndSizeModels& models,
                        const std::vector<EnzymeSetRow>& sets, const RunSummary& summary)
{
    const HtmlReportParameters& page = run.Parameters.HtmlReport;
    // An empty page name writes no page and skips all of the work below.
    if (page.Html_Report_File_Name.empty()) return;
    const auto count = static_cast<std::size_t>(page.Html_Report_Combinations);
    const ResolutionSettings instrument = RunResolutionSettings(run.Parameters.ResolvingPower);
    // The explorer offers every combination in the ranking of the static
    // charts, which are its first `count`.
    std::vector<PageCombination> every = RanksByResolution(run.Parameters)
                                             ? BestCombinationsByResolution(model, instrument, SIZE_MAX)
                                             : BestCombinations(model, SIZE_MAX);
    HtmlPageSettings settings = RunHtmlSettings(run, model, models);
    // `best` is a copy of the first `count` entries, capped at the list's length. It is copied
    // before `every` is moved into the settings below.
    const std::vector<PageCombination> best(every.begin(),
                                            every.begin() + static_cast<std::ptrdiff_t>(std::min(count, every.size())));
    // Enzyme-set rows are kept only for the pairs charted in `best`.
    settings.EnzymeSets = ChartedPairSets(model, best, sets);
    settings.EnzymeSets.TableName = run.Parameters.EnzymeSets.Enzyme_Sets_Output_File_Name;
    settings.Explored = std::move(every);
    WriteHtmlReport(model, summary, best, settings);
}
