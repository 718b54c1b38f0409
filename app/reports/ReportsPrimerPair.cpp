/*
 * Writes the ranked primer-pair report from a ReportModel. The table rows follow PairRanking, with
 * an optional header. The amplicon histograms of the best rows follow the table, each titled with
 * the row count it has in the table. Text is gathered in a string and written in blocks.
 */
#include "app/reports/Reports.h"

#include "util/OutputCheck.h"
#include "app/reports/ReportLimits.h"
#include "app/reports/ReportText.h"
#include "util/FileName.h"

#include <fstream>

namespace {

// There are 11 column titles, one for each field AppendRow writes.
constexpr const char* PrimerHeader =
    "row count\tforward primer\treverse primer\tprimer combination name\tDNA matches (N)\t"
    "different PCR amplicon lengths (N)\tmin PCR amplicon length (bp)\tmax PCR amplicon length (bp)\t"
    "max-min PCR amplicon length (bp)\taverage PCR amplicon length (bp)\tstd.dev. of PCR amplicon length (bp)\n";

void AppendPairName(std::string& text, const ReportModel& model, const PrimerStat& stat)
{
    text += model.ForwardName(stat.ForwardIndex).Shown;
    text += " @ ";
    text += model.ReverseName(stat.ReverseIndex).Shown;
}

void AppendRow(std::string& text, std::size_t rowCount, const ReportModel& model, const PrimerStat& stat,
               ReportsNumberText& numbers)
{
    const LengthSummary& lengths = stat.Amplicons;
    numbers.Append(text, rowCount);
    text += '\t';
    text += model.ForwardName(stat.ForwardIndex).Shown;
    text += '\t';
    text += model.ReverseName(stat.ReverseIndex).Shown;
    text += '\t';
    // The combination column reuses AppendPairName, so it matches the histogram title exactly.
    AppendPairName(text, model, stat);
    text += '\t';
    numbers.Append(text, stat.DNAMatches);
    text += '\t';
    // This column comes from the summary's count of different lengths, the same value that decides
    // whether a histogram is written.
    numbers.Append(text, lengths.DifferentLengths);
    AppendLengthColumns(text, lengths, numbers);
    text += '\n';
}

void AppendHistogram(std::string& text, std::size_t rowCount, const ReportModel& model, const PrimerStat& stat,
                     bool tableHeader, ReportsNumberText& numbers)
{
    if (tableHeader) {
        text += "\n\nPCR fragment length histogram for primer pair ";
        AppendPairName(text, model, stat);
        text += " (row count: ";
        numbers.Append(text, rowCount);
        text += ")\nPCR fragment length\tFrequency (DNA matches (N))\n";
    }
    AppendHistogramLines(text, model.AmpliconHisto(stat), '\t', numbers);
    text += '\n';
}

}  // namespace

void WritePrimerPairTable(std::ostream& out, const ReportModel& model, const PrimerReportSettings& settings)
{
    const std::vector<PrimerStat>& pairs = model.Pairs();
    const std::vector<std::size_t>& ranking = model.PairRanking();
    ReportsNumberText numbers(out);
    std::string text;
    if (settings.TableHeader) text += PrimerHeader;
    // A limit of 0, or one beyond the number of pairs, writes every pair; for example, 10 with 4
    // pairs gives 4 rows.
    const std::size_t rows = ReportRowCount(settings.NumberOfBestPrimers, ranking.size());
    for (std::size_t i = 0; i < rows; ++i) {
        AppendRow(text, i + 1, model, pairs[ranking[i]], numbers);
        WriteWhenFull(out, text);
    }
    text += '\n';
    // For example, a limit of 2 with 5 rows considers the two best rows, 0 considers all 5, and -1
    // considers none.
    const std::size_t histograms = ReportHistogramCount(settings.NumberOfBestHistograms, rows);
    for (std::size_t i = 0; i < histograms; ++i) {
        const PrimerStat& stat = pairs[ranking[i]];
        // Pairs without amplicons, or with fewer different lengths than the minimum, get no
        // histogram, yet later histograms keep their own row counts.
        if (!ReportWantsHistogram(stat.Amplicons.DifferentLengths, settings.MinimalHistogramEntries)) continue;
        AppendHistogram(text, i + 1, model, stat, settings.TableHeader, numbers);
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

void WritePrimerPairReport(const ReportModel& model, const PrimerReportSettings& settings)
{
    // An empty file name means this report is not wanted, so no file is opened.
    if (settings.FileName.empty()) return;
    std::ofstream out;
    OpenOutputFile(out, settings.Directory, settings.FileName, settings.UseLocaleSettings);
    WritePrimerPairTable(out, model, settings);
    // The file is closed through the same helper, with the directory and name, after the whole
    // table has been written.
    CloseOutputFile(out, settings.Directory, settings.FileName);
}
