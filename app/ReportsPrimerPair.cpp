#include "app/Reports.h"

#include "app/OutputCheck.h"
#include "app/ReportLimits.h"
#include "util/FileName.h"

#include <fstream>

namespace {

constexpr const char* PrimerHeader =
    "row count\tforward primer\treverse primer\tprimer combination name\tDNA matches (N)\t"
    "different PCR amplicon lengths (N)\tmin PCR amplicon length (bp)\tmax PCR amplicon length (bp)\t"
    "max-min PCR amplicon length (bp)\taverage PCR amplicon length (bp)\tstd.dev. of PCR amplicon length (bp)\n";

void WritePairName(std::ostream& out, const PrimerStat& stat)
{
    stat.Forward->Write(out);
    out << " @ ";
    stat.Reverse->Write(out);
}

void WriteRow(std::ostream& out, std::size_t rowCount, const PrimerStat& stat)
{
    const LengthSummary& lengths = stat.Amplicons;
    out << rowCount << '\t';
    stat.Forward->Write(out);
    out << '\t';
    stat.Reverse->Write(out);
    out << '\t';
    WritePairName(out, stat);
    out << '\t' << stat.DNAMatches << '\t' << lengths.DifferentLengths << '\t' << lengths.Minimum << '\t'
        << lengths.Maximum << '\t' << lengths.Maximum - lengths.Minimum << '\t' << lengths.Average << '\t'
        << lengths.StandardDeviation << '\n';
}

void WriteHistogram(std::ostream& out, std::size_t rowCount, const PrimerStat& stat, bool tableHeader)
{
    if (tableHeader) {
        out << "\n\nPCR fragment length histogram for primer pair ";
        WritePairName(out, stat);
        out << " (row count: " << rowCount << ")\n"
            << "PCR fragment length\tFrequency (DNA matches (N))\n";
    }
    stat.Histogram->Output(out, '\t');
    out << '\n';
}

}  // namespace

void WritePrimerPairTable(std::ostream& out, const std::vector<PrimerStat>& ranked,
                          const PrimerReportSettings& settings)
{
    if (settings.TableHeader) out << PrimerHeader;
    const std::size_t rows = ReportRowCount(settings.NumberOfBestPrimers, ranked.size());
    for (std::size_t i = 0; i < rows; ++i) WriteRow(out, i + 1, ranked[i]);
    out << '\n';
    const std::size_t histograms = ReportHistogramCount(settings.NumberOfBestHistograms, rows);
    for (std::size_t i = 0; i < histograms; ++i) {
        if (!ReportWantsHistogram(ranked[i].Amplicons.DifferentLengths, settings.MinimalHistogramEntries)) continue;
        WriteHistogram(out, i + 1, ranked[i], settings.TableHeader);
    }
}

std::vector<PrimerStat> WritePrimerPairReport(const RunStatistics& statistics,
                                              const std::vector<ForwardPrimer>& forward,
                                              const std::vector<ReversePrimer>& reverse,
                                              const PrimerReportSettings& settings)
{
    std::vector<PrimerStat> stats = BuildPrimerStats(statistics, forward, reverse);
    RankPrimerStats(stats);
    if (settings.FileName.empty()) return stats;
    std::ofstream out;
    OpenFile(out, settings.Directory, settings.FileName, settings.UseLocaleSettings);
    WritePrimerPairTable(out, stats, settings);
    CloseOutputFile(out, settings.Directory, settings.FileName);
    return stats;
}
