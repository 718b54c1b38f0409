/*
 * Writes the resolution report: a fixed header line, then for each ranked row its 1-based rank,
 * the model's shown primer and enzyme names, the end, the figure columns and the unclassified
 * count, all tab-separated.
 */
#include "app/resolution/ResolutionReport.h"

#include "util/OutputCheck.h"
#include "app/reports/ReportText.h"
#include "app/resolution/ResolutionText.h"


namespace {

// The column order must match AppendRow plus AppendFigureColumns: five leading columns, ten figure
// columns, then unclassified_sequences.
constexpr const char* Header =
    "rank\tforward_primer\treverse_primer\tenzyme\tend\tsequences\tpercent_of_collection\tuncut_percent\t"
    "in_window_percent\tpeaks\tlargest_peak_percent\tsingleton_peaks\tsimpson\ttaxa\tresolved_taxa_percent\t"
    "unclassified_sequences\n";

void AppendRow(std::string& text, std::size_t rank, const ReportModel& model, const ResolutionRow& row)
{
    text += std::to_string(rank);
    text += '\t';
    text += model.ForwardName(row.ForwardIndex).Shown;
    text += '\t';
    text += model.ReverseName(row.ReverseIndex).Shown;
    text += '\t';
    text += model.EnzymeName(row.EnzymeIndex).Shown;
    // The end word carries the tabs on both sides, so AppendFigureColumns starts without one.
    text += row.End == TRFDirection::Forward ? "\tforward\t" : "\treverse\t";
    AppendFigureColumns(text, row.Figures);
    text += '\t';
    text += std::to_string(row.UnclassifiedSequences);
    text += '\n';
}

}  // namespace

void WriteResolutionTable(std::ostream& out, const ReportModel& model, const std::vector<ResolutionRow>& rows)
{
    std::string text = Header;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        AppendRow(text, i + 1, model, rows[i]);
        WriteWhenFull(out, text);
    }
    // Writes what the buffer still holds; with no rows that is the header alone.
    WriteAll(out, text);
}

void WriteResolutionReport(const ReportModel& model, const ResolutionReportSettings& settings)
{
    WriteOutputFile(settings.Directory, settings.FileName, [&](std::ostream& out) {
        WriteResolutionTable(out, model, RankResolution(model, settings.Instrument));
    });
}
