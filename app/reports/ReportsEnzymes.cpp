/*
 * Writes the four ranked T-RF reports and the two fragments pivot tables from a ReportModel.
 * WriteEnzymeReports runs the unique-T-RFs rule, then the DNA-matches rule, then the pivot tables.
 * Each pass opens its forward and reverse files as a ReportFilePair, writes only to the streams
 * that exist, and closes both files. WriteTRFTable assembles text in a string and flushes it one
 * block at a time. It writes the optional header, the ranked rows, a blank line, and then
 * histograms for the best rows only.
 */
#include "app/reports/Reports.h"

#include "util/OutputCheck.h"
#include "app/reports/ReportLimits.h"
#include "app/reports/ReportText.h"
#include "util/RunError.h"
#include "util/FileName.h"

#include <fstream>

namespace {

// There are 17 column titles, matching the row count plus the 16 columns of AppendRowColumns.
constexpr const char* TRFHeader =
    "row count\tforward primer\treverse primer\tprimer combination name\tenzyme\tDNA matches (N)\t"
    "unique T-RFs (N)\tmin PCR amplicon length (bp)\tmax PCR amplicon length (bp)\t"
    "max-min PCR amplicon length (bp)\taverage PCR amplicon length (bp)\tstd.dev. of PCR amplicon length (bp)\t"
    "min T-RF length (bp)\tmax T-RF length (bp)\tmax-min T-RF length (bp)\taverage T-RF length (bp)\t"
    "std.dev. of T-RF length (bp)\n";

// Columns 2 to 17 of a report row, tab-separated, without the row count
// and without the line end.
void AppendRowColumns(std::string& text, const ReportModel& model, const PrimerEnzymeStat& stat,
                      ReportsNumberText& numbers)
{
    const std::string& forward = model.ForwardName(stat.ForwardIndex).Shown;
    const std::string& reverse = model.ReverseName(stat.ReverseIndex).Shown;
    text += forward;
    text += '\t';
    text += reverse;
    text += '\t';
    // The combination name repeats both primer names joined by " @ ", the same joining the
    // histogram titles use.
    text += forward;
    text += " @ ";
    text += reverse;
    text += '\t';
    text += model.EnzymeName(stat.EnzymeIndex).Shown;
    text += '\t';
    numbers.Append(text, stat.DNAMatches);
    text += '\t';
    numbers.Append(text, stat.UniqueTRFs());
    AppendLengthColumns(text, stat.Amplicons, numbers);
    AppendLengthColumns(text, stat.Fragments, numbers);
}

void AppendHistogram(std::string& text, std::size_t rowCount, const ReportModel& model, TRFDirection direction,
                     const PrimerEnzymeStat& stat, bool tableHeader, ReportsNumberText& numbers)
{
    if (tableHeader) {
        // The two leading newlines separate each histogram title from the text above it.
        text += "\n\nFragments histogram (T-RF) for Forward_Primer/Reverse_Primer/Enzyme combination ";
        text += model.ForwardName(stat.ForwardIndex).Shown;
        text += " @ ";
        text += model.ReverseName(stat.ReverseIndex).Shown;
        text += " @ ";
        text += model.EnzymeName(stat.EnzymeIndex).Shown;
        text += " (row count: ";
        numbers.Append(text, rowCount);
        text += ")\nFragment length (T-RF)\tT-RF frequency (N)\n";
    }
    AppendHistogramLines(text, model.FragmentHisto(direction, stat), '\t', numbers);
    // Each histogram ends with an extra empty line. Without the header it is the only separator
    // between histograms.
    text += '\n';
}

// The forward and reverse files of one report pass, emptied on opening; a
// stream is null when its name is empty. The same name for both gives one
// stream, so the reverse report follows the forward one instead of two
// streams overwriting each other in one file.
class ReportFilePair {
public:
    ReportFilePair(const std::string& directory, const std::string& forwardName, const std::string& reverseName,
                   bool useLocale)
        : shared_(!forwardName.empty() && forwardName == reverseName), directory_(directory),
          forwardName_(forwardName), reverseName_(reverseName)
    {
        OpenOutputFile(forward_, directory, forwardName, useLocale);
        // In the shared case reverse_ is never opened. Reverse() then hands out the forward
        // stream, so the second table is appended after the first.
        if (!shared_) OpenOutputFile(reverse_, directory, reverseName, useLocale);
    }

    std::ostream* Forward() { return forward_.is_open() ? &forward_ : nullptr; }
    std::ostream* Reverse() { return shared_ ? Forward() : reverse_.is_open() ? &reverse_ : nullptr; }
    // Ends the run when a write to either file failed.
    void Close()
    {
        CloseOutputFile(forward_, directory_, forwardName_);
        CloseOutputFile(reverse_, directory_, reverseName_);
    }

private:
    bool shared_;
    std::string directory_;
    std::string forwardName_;
    std::string reverseName_;
    std::ofstream forward_;
    std::ofstream reverse_;
};

struct RuleFileNames {
    const std::string& Forward;
    const std::string& Reverse;
};

RuleFileNames FileNamesOfRule(int sortCriterion, const EnzymeReportSettings& settings)
{
    // The names are references into settings, so the settings must outlive the returned value.
    if (sortCriterion == SortByUniqueTRFs) return {settings.ForwardFileName, settings.ReverseFileName};
    if (sortCriterion == SortByDNAMatches) return {settings.ForwardAltFileName, settings.ReverseAltFileName};
    throw RunError("ERROR: Internal Error (invalid SortCriterion). Please report the issue to the authors.");
}

void WriteFragmentsPivotTables(const ReportModel& model, const EnzymeReportSettings& settings,
                               const ReportConsole& console)
{
    ReportFilePair files(settings.Directory, settings.ForwardFragmentsFileName, settings.ReverseFragmentsFileName,
                         settings.UseLocaleSettings);
    // A direction without a file is skipped silently; the progress message goes to both the
    // console and the transcript before the table is built.
    const auto generate = [&](std::ostream* out, const char* name, TRFDirection direction) {
        if (out == nullptr) return;
        const std::string message = std::string("\n\nGenerating report: ") + name + "... ";
        console.Console << message;
        console.Transcript << message;
        FragmentsPivotTable(*out, model, direction, console.Console, console.Transcript);
    };
    generate(files.Forward(), "Forward_Enzyme_Fragments", TRFDirection::Forward);
    // Forward runs first, so in a shared file the forward pivot table comes before the reverse
    // one.
    generate(files.Reverse(), "Reverse_Enzyme_Fragments", TRFDirection::Reverse);
    files.Close();
}

}  // namespace

void WriteTRFTable(std::ostream& out, const ReportModel& model, TRFDirection direction, int sortCriterion,
                   const EnzymeReportSettings& settings)
{
    const std::vector<PrimerEnzymeStat>& stats = model.PairEnzymes(direction);
    // An invalid rule throws here, before anything has been written to out.
    const std::vector<std::size_t>& ranking = model.PairEnzymeRanking(direction, sortCriterion);
    ReportsNumberText numbers(out);
    std::string text;
    if (settings.TableHeader) text += TRFHeader;
    // For example, a limit of 10 with 4 ranked records gives 4 rows, and a limit of 0 gives all of
    // them.
    const std::size_t rows = ReportRowCount(settings.NumberOfBestResults, ranking.size());
    for (std::size_t i = 0; i < rows; ++i) {
        // Row counts are 1-based ranks, so the best record is row 1.
        numbers.Append(text, i + 1);
        text += '\t';
        AppendRowColumns(text, model, stats[ranking[i]], numbers);
        text += '\n';
        // Flushing after whole rows keeps a row from being split across two write calls.
        WriteWhenFull(out, text);
    }
    // A blank line separates the table from the histograms, even when no histogram follows.
    text += '\n';
    // The histogram count is capped at the rows written, so a histogram always belongs to a row
    // shown in the table.
    const std::size_t histograms = ReportHistogramCount(settings.NumberOfBestHistograms, rows);
    for (std::size_t i = 0; i < histograms; ++i) {
        const PrimerEnzymeStat& stat = stats[ranking[i]];
        // A skipped record uses no number: the next histogram still carries its own rank i + 1,
        // which matches its row in the table.
        if (!ReportWantsHistogram(stat.UniqueTRFs(), settings.MinimalHistogramEntries)) continue;
        AppendHistogram(text, i + 1, model, direction, stat, settings.TableHeader, numbers);
        WriteWhenFull(out, text);
    }
    // Writes whatever remains below one block, including the whole text of a small report.
    WriteAll(out, text);
}

void WriteRankedTRFReports(int sortCriterion, const ReportModel& model, const EnzymeReportSettings& settings)
{
    const RuleFileNames names = FileNamesOfRule(sortCriterion, settings);
    ReportFilePair files(settings.Directory, names.Forward, names.Reverse, settings.UseLocaleSettings);
    // Forward is written first, so with a shared file the reverse table follows it in the same
    // stream.
    if (std::ostream* out = files.Forward()) WriteTRFTable(*out, model, TRFDirection::Forward, sortCriterion, settings);
    if (std::ostream* out = files.Reverse()) WriteTRFTable(*out, model, TRFDirection::Reverse, sortCriterion, settings);
    files.Close();
}

void WriteEnzymeReports(const ReportModel& model, const EnzymeReportSettings& settings,
                        const ReportConsole& console)
{
    // The unique-T-RFs reports come first, then the DNA-matches reports, then the pivot tables.
    WriteRankedTRFReports(SortByUniqueTRFs, model, settings);
    WriteRankedTRFReports(SortByDNAMatches, model, settings);
    WriteFragmentsPivotTables(model, settings, console);
}
