/*
 * Builds, ranks and writes the primer-pair report: one table row per forward/reverse primer pair,
 * with its DNA matches and amplicon lengths, then amplicon-length histograms for the best pairs.
 * WritePrimerPairReport makes the statistics with BuildPrimerStats, ranks them and writes them
 * through WritePrimerPairTable. That table writer assembles rows and histograms in one text buffer
 * and hands it to the stream as it fills. The ranked statistics are returned even when no file is
 * written.
 */
#include "app/Reports.h"

#include "app/OutputCheck.h"
#include "app/ReportLimits.h"
#include "app/ReportText.h"
#include "util/FileName.h"

#include <fstream>

namespace {

// Column titles of the rows AppendRow writes, in the same order; the length columns after
// "different PCR amplicon lengths" come from AppendLengthColumns.
constexpr const char* PrimerHeader =
    "row count\tforward primer\treverse primer\tprimer combination name\tDNA matches (N)\t"
    "different PCR amplicon lengths (N)\tmin PCR amplicon length (bp)\tmax PCR amplicon length (bp)\t"
    "max-min PCR amplicon length (bp)\taverage PCR amplicon length (bp)\tstd.dev. of PCR amplicon length (bp)\n";

// The pair's name as "forward @ reverse", used both in the name column and in histogram titles.
void AppendPairName(std::string& text, const PrimerStat& stat)
{
    AppendItemName(text, *stat.Forward);
    text += " @ ";
    AppendItemName(text, *stat.Reverse);
}

void AppendRow(std::string& text, std::size_t rowCount, const PrimerStat& stat, ReportsNumberText& numbers)
{
    const LengthSummary& lengths = stat.Amplicons;
    numbers.Append(text, rowCount);
    text += '\t';
    AppendItemName(text, *stat.Forward);
    text += '\t';
    AppendItemName(text, *stat.Reverse);
    text += '\t';
    AppendPairName(text, stat);
    text += '\t';
    numbers.Append(text, stat.DNAMatches);
    text += '\t';
    numbers.Append(text, lengths.DifferentLengths);
    AppendLengthColumns(text, lengths, numbers);
    text += '\n';
}

// With headers on, the histogram is titled with the pair name and its 1-based table row; the
// length and frequency lines follow.
void AppendHistogram(std::string& text, std::size_t rowCount, const PrimerStat& stat, bool tableHeader,
                     ReportsNumberText& numbers)
{
    if (tableHeader) {
        text += "\n\nPCR fragment length histogram for primer pair ";
        AppendPairName(text, stat);
        text += " (row count: ";
        numbers.Append(text, rowCount);
        text += ")\nPCR fragment length\tFrequency (DNA matches (N))\n";
    }
    AppendHistogramLines(text, *stat.Histogram, '\t', numbers);
    text += '\n';
}

}  // namespace

void WritePrimerPairTable(std::ostream& out, const std::vector<PrimerStat>& ranked,
                          const PrimerReportSettings& settings)
{
    ReportsNumberText numbers(out);
    std::string text;
    if (settings.TableHeader) text += PrimerHeader;
    // ranked[i] is read for every i below rows, so ReportRowCount must never return more than
    // ranked.size().
    const std::size_t rows = ReportRowCount(settings.NumberOfBestPrimers, ranked.size());
    for (std::size_t i = 0; i < rows; ++i) {
        AppendRow(text, i + 1, ranked[i], numbers);
        // Rows collect in one buffer that WriteWhenFull gets after each row; WriteAll writes the
        // rest at the end.
        WriteWhenFull(out, text);
    }
    text += '\n';
    const std::size_t histograms = ReportHistogramCount(settings.NumberOfBestHistograms, rows);
    for (std::size_t i = 0; i < histograms; ++i) {
        // A pair's histogram is written only when ReportWantsHistogram accepts its number of
        // different amplicon lengths against MinimalHistogramEntries; later titles keep their own
        // row numbers.
        if (!ReportWantsHistogram(ranked[i].Amplicons.DifferentLengths, settings.MinimalHistogramEntries)) continue;
        AppendHistogram(text, i + 1, ranked[i], settings.TableHeader, numbers);
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

std::vector<PrimerStat> WritePrimerPairReport(const RunStatistics& statistics,
                                              const std::vector<ForwardPrimer>& forward,
                                              const std::vector<ReversePrimer>& reverse,
                                              const PrimerReportSettings& settings)
{
    std::vector<PrimerStat> stats = BuildPrimerStats(statistics, forward, reverse);
    // Ranked before writing, so the table and the returned statistics share the same order.
    RankPrimerStats(stats);
    // An empty file name skips the file but still returns the ranked statistics for the enzyme
    // reports.
    if (settings.FileName.empty()) return stats;
    std::ofstream out;
    OpenFile(out, settings.Directory, settings.FileName, settings.UseLocaleSettings);
    WritePrimerPairTable(out, stats, settings);
    CloseOutputFile(out, settings.Directory, settings.FileName);
    return stats;
}
