/*
 * Writes the primer-enzyme reports: T-RF tables ranked two ways, and fragment pivot tables, each
 * as a forward and a reverse file. WriteEnzymeReports builds the per-combination lists once.
 * WriteRankedTRFReports then ranks them in place and writes them through WriteTRFTable, once per
 * sort criterion. WriteFragmentsPivotTables writes the pivot tables from the same lists.
 * ReportFilePair opens and closes each forward/reverse pair and hands out a null stream for a file
 * that is not open, which every writer here skips.
 */
#include "app/Reports.h"

#include "app/OutputCheck.h"
#include "app/ReportLimits.h"
#include "app/ReportText.h"
#include "util/RunError.h"
#include "util/FileName.h"

#include <fstream>

namespace {

// Column titles of the T-RF table: the row count that WriteTRFTable writes itself, then the fields
// that ranked[i].AppendTo appends, which must stay in this order.
constexpr const char* TRFHeader =
    "row count\tforward primer\treverse primer\tprimer combination name\tenzyme\tDNA matches (N)\t"
    "unique T-RFs (N)\tmin PCR amplicon length (bp)\tmax PCR amplicon length (bp)\t"
    "max-min PCR amplicon length (bp)\taverage PCR amplicon length (bp)\tstd.dev. of PCR amplicon length (bp)\t"
    "min T-RF length (bp)\tmax T-RF length (bp)\tmax-min T-RF length (bp)\taverage T-RF length (bp)\t"
    "std.dev. of T-RF length (bp)\n";

// Appends one combination's T-RF histogram. With table headers on, a title comes first, naming
// forward primer, reverse primer, enzyme and the table row it belongs to; the row is the 1-based
// rank, so the histogram for ranked[2] says "row count: 3".
void AppendHistogram(std::string& text, std::size_t rowCount, const PrimerEnzymeStat& stat, bool tableHeader,
                     ReportsNumberText& numbers)
{
    if (tableHeader) {
        text += "\n\nFragments histogram (T-RF) for Forward_Primer/Reverse_Primer/Enzyme combination ";
        AppendItemName(text, *stat.Forward);
        text += " @ ";
        AppendItemName(text, *stat.Reverse);
        text += " @ ";
        AppendItemName(text, *stat.EnzymeItem);
        text += " (row count: ";
        numbers.Append(text, rowCount);
        text += ")\nFragment length (T-RF)\tT-RF frequency (N)\n";
    }
    AppendHistogramLines(text, *stat.Histogram, '\t', numbers);
    text += '\n';
}

// The forward and reverse files of one report pass, emptied on opening; a
// stream is null when its name is empty. The same name for both gives one
// stream, so the reverse report follows the forward one instead of two
// streams overwriting each other in one file.
class ReportFilePair {
public:
    // shared_ needs a non-empty name, so two empty names never count as one file. When shared,
    // reverse_ is never opened and Reverse() hands out forward_.
    ReportFilePair(const std::string& directory, const std::string& forwardName, const std::string& reverseName,
                   bool useLocale)
        : shared_(!forwardName.empty() && forwardName == reverseName), directory_(directory),
          forwardName_(forwardName), reverseName_(reverseName)
    {
        OpenFileTrunc(forward_, directory, forwardName, useLocale);
        if (!shared_) OpenFileTrunc(reverse_, directory, reverseName, useLocale);
    }

    // Null when the file is not open; callers test for null and skip that report.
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

// Holds references into the settings given to FileNamesOfRule, so it must not outlive them.
struct RuleFileNames {
    const std::string& Forward;
    const std::string& Reverse;
};

// The unique T-RF ranking writes to the main file names and the DNA-match ranking to the
// alternative ones; any other criterion stops the run with an internal error.
RuleFileNames FileNamesOfRule(int sortCriterion, const EnzymeReportSettings& settings)
{
    if (sortCriterion == SortByUniqueTRFs) return {settings.ForwardFileName, settings.ReverseFileName};
    if (sortCriterion == SortByDNAMatches) return {settings.ForwardAltFileName, settings.ReverseAltFileName};
    throw RunError("ERROR: Internal Error (invalid SortCriterion). Please report the issue to the authors.");
}

void WriteFragmentsPivotTables(const PrimerEnzymeLists& lists, const ReportItems& items,
                               const EnzymeReportSettings& settings, const ReportConsole& console)
{
    ReportFilePair files(settings.Directory, settings.ForwardFragmentsFileName, settings.ReverseFragmentsFileName,
                         settings.UseLocaleSettings);
    // Announces each report on the console and in the transcript before writing it, and does
    // nothing for a file that is not open.
    const auto generate = [&](std::ostream* out, const char* name, const std::vector<PrimerEnzymeStat>& stats) {
        if (out == nullptr) return;
        const std::string message = std::string("\n\nGenerating report: ") + name + "... ";
        console.Console << message;
        console.Transcript << message;
        FragmentsPivotTable(*out, stats, items, console.Console, console.Transcript);
    };
    generate(files.Forward(), "Forward_Enzyme_Fragments", lists.Forward);
    generate(files.Reverse(), "Reverse_Enzyme_Fragments", lists.Reverse);
    // Closed only after both tables are written, since the two streams may be one shared file.
    files.Close();
}

}  // namespace

void WriteTRFTable(std::ostream& out, const std::vector<PrimerEnzymeStat>& ranked,
                   const EnzymeReportSettings& settings)
{
    ReportsNumberText numbers(out);
    std::string text;
    if (settings.TableHeader) text += TRFHeader;
    // ranked[i] is read for every i below rows, so ReportRowCount must never return more than
    // ranked.size().
    const std::size_t rows = ReportRowCount(settings.NumberOfBestResults, ranked.size());
    for (std::size_t i = 0; i < rows; ++i) {
        numbers.Append(text, i + 1);
        text += '\t';
        ranked[i].AppendTo(text, numbers);
        text += '\n';
        // Text collects in one buffer; WriteWhenFull gets it after each row, and WriteAll at the
        // end writes whatever is left.
        WriteWhenFull(out, text);
    }
    // A blank line separates the table from the histograms.
    text += '\n';
    // Histograms come only from the first ranked rows, counted by ReportHistogramCount from
    // NumberOfBestHistograms and the rows shown.
    const std::size_t histograms = ReportHistogramCount(settings.NumberOfBestHistograms, rows);
    for (std::size_t i = 0; i < histograms; ++i) {
        // A skipped histogram does not shift the numbering: each histogram keeps its rank i + 1,
        // so titles match the table's row counts.
        if (!ReportWantsHistogram(ranked[i].UniqueTRFs(), settings.MinimalHistogramEntries)) continue;
        AppendHistogram(text, i + 1, ranked[i], settings.TableHeader, numbers);
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

// Ranks both lists in place by sortCriterion, then writes each list to the file that criterion
// selects.
void WriteRankedTRFReports(int sortCriterion, PrimerEnzymeLists& lists, const EnzymeReportSettings& settings)
{
    RankPrimerEnzymeStats(lists.Forward, sortCriterion);
    RankPrimerEnzymeStats(lists.Reverse, sortCriterion);
    const RuleFileNames names = FileNamesOfRule(sortCriterion, settings);
    ReportFilePair files(settings.Directory, names.Forward, names.Reverse, settings.UseLocaleSettings);
    // A null stream skips that direction's table.
    if (std::ostream* out = files.Forward()) WriteTRFTable(*out, lists.Forward, settings);
    if (std::ostream* out = files.Reverse()) WriteTRFTable(*out, lists.Reverse, settings);
    files.Close();
}

void WriteEnzymeReports(const std::vector<PrimerStat>& primerStats, const RunStatistics& statistics,
                        const ReportItems& items, const EnzymeReportSettings& settings,
                        const ReportConsole& console)
{
    PrimerEnzymeLists lists = BuildPrimerEnzymeLists(statistics, primerStats, items.Enzymes);
    // Both rankings and then the pivot tables run on the same lists, one after another.
    WriteRankedTRFReports(SortByUniqueTRFs, lists, settings);
    WriteRankedTRFReports(SortByDNAMatches, lists, settings);
    WriteFragmentsPivotTables(lists, items, settings, console);
}
