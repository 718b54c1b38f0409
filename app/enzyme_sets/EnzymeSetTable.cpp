/*
 * Turns ranked enzyme-set rows into a tab-separated text table, a fixed header and then one line
 * per row, and writes it through WriteOutputFile into the results directory. The text is gathered
 * in one string: WriteWhenFull is offered it after each row, and WriteAll sends whatever remains
 * at the end.
 */
#include "app/enzyme_sets/EnzymeSetTable.h"

#include "app/reports/FixedDecimal.h"
#include "app/reports/ReportText.h"
#include "util/OutputCheck.h"

#include <iterator>
#include <string>

namespace {

// The header order: EnzymeSetCells must return its twelve cells in this same order, or the columns
// would no longer match their names.
constexpr const char* Columns[] = {"forward_primer", "reverse_primer", "end",  "set_size",
                                   "enzymes",        "profiles",       "sequences", "simpson",
                                   "taxa",           "resolved_taxa",  "resolved_taxa_percent", "gain"};

// Tabs go only between cells, and a newline closes every line, the last one included; cells are
// written as given.
void AppendLine(std::string& text, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += '\t';
        text += cells[i];
    }
    text += '\n';
}

}  // namespace

std::vector<std::string> EnzymeSetColumns() { return {std::begin(Columns), std::end(Columns)}; }

std::vector<std::string> EnzymeSetCells(const ReportModel& model, const EnzymeSetRow& row)
{
    // The Simpson cell prints the scaled figure with four decimals; the percent is the resolved
    // taxa over all the pair's distinct taxa.
    return {model.ForwardName(row.ForwardIndex).Shown,
            model.ReverseName(row.ReverseIndex).Shown,
            row.End == TRFDirection::Forward ? "forward" : "reverse",
            std::to_string(row.Set.Size),
            SetEnzymesText(model, row.Set),
            std::to_string(row.Figures.Profiles),
            std::to_string(row.Sequences),
            FixedText(SetSimpsonScaled(row), 4),
            std::to_string(row.Taxa),
            std::to_string(row.Figures.ResolvedTaxa),
            PercentText(row.Figures.ResolvedTaxa, row.Taxa),
            std::to_string(row.Gain)};
}

void WriteEnzymeSetTable(std::ostream& out, const ReportModel& model, const std::vector<EnzymeSetRow>& rows)
{
    std::string text;
    // The header is written even when there are no rows, so an empty ranking still yields a
    // one-line table.
    AppendLine(text, EnzymeSetColumns());
    for (const EnzymeSetRow& row : rows) {
        AppendLine(text, EnzymeSetCells(model, row));
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

void WriteEnzymeSetReport(const ReportModel& model, const std::vector<EnzymeSetRow>& rows,
                          const EnzymeSetSettings& settings)
{
    WriteOutputFile(settings.Directory, settings.FileName,
                    [&](std::ostream& out) { WriteEnzymeSetTable(out, model, rows); });
}
