/*
 * Writes the enzyme-set table as an HTML section. There is a header row of the column names, then
 * one row per set: its cells are escaped text, and its <tr> carries data attributes copied from
 * the cells under four known column names. No rows means nothing is written.
 */
#include "app/html/EnzymeSetSection.h"

#include "app/html/HtmlText.h"

#include <algorithm>
#include <iterator>

namespace {

// The cells that name the row, as data attributes for scripts and tests.
void AppendRowStart(std::string& out, const std::vector<std::string>& columns, const std::vector<std::string>& cells)
{
    out += "<tr class=\"enzyme-set\"";
    // A column the table lacks just leaves its attribute out. The attribute takes the cell at the
    // column's position; cells.at throws std::out_of_range when a row is shorter than that.
    const std::pair<const char*, const char*> named[] = {{"forward_primer", "data-forward-primer"},
                                                         {"reverse_primer", "data-reverse-primer"},
                                                         {"end", "data-end"},
                                                         {"enzymes", "data-enzymes"}};
    for (const auto& [column, attribute] : named) {
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (at == columns.end()) continue;
        out += ' ';
        out += attribute;
        out += "=\"";
        AppendEscaped(out, cells.at(static_cast<std::size_t>(std::distance(columns.begin(), at))));
        out += '"';
    }
    out += '>';
}

void AppendCells(std::string& out, const char* tag, const std::vector<std::string>& cells)
{
    for (const std::string& cell : cells) {
        out += '<';
        out += tag;
        out += '>';
        AppendEscaped(out, cell);
        out += "</";
        out += tag;
        out += '>';
    }
}

}  // namespace

void AppendEnzymeSetSection(std::string& out, const PageEnzymeSets& sets)
{
    // No heading or empty table is written for a run without rows.
    if (sets.Rows.empty()) return;
    out += "<section id=\"enzyme-sets\">\n<h2>Enzyme sets</h2>\n<p>For each primer pair charted above, the sets of "
           "enzymes that together tell the most taxa apart, best first, as the enzyme-set table ";
    AppendEscaped(out, sets.TableName);
    out += " ranks them: resolved taxa, then Simpson, then fewer enzymes. A taxon is resolved when one of its "
           "profiles (its peaks under every enzyme of the set) belongs to no other taxon; gain is what the set "
           "adds over its best subset of one enzyme fewer.</p>\n<div class=\"scroll\"><table class=\"pairs "
           "enzyme-sets\">\n<tr>";
    AppendCells(out, "th", sets.Columns);
    out += "</tr>\n";
    // Rows keep the order they have in `sets.Rows`.
    for (const std::vector<std::string>& row : sets.Rows) {
        AppendRowStart(out, sets.Columns, row);
        AppendCells(out, "td", row);
        out += "</tr>\n";
    }
    out += "</table></div>\n</section>\n";
}
