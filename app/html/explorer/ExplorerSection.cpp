/*
 * Builds the explorer section: an inline style, the controls, an optional taxon legend, two empty
 * SVG charts and a figures table. After them come the JSON data and the script that fills those
 * charts and the table. The script finds its parts by the ids written here (combination,
 * range-min, range-max, explorer-forward, explorer-reverse, explorer-figures, explorer-tip,
 * quorin-data), so renaming one needs the script to follow. With no combinations the section holds
 * only its heading and a note, with no data and no script. Option values are positions in the
 * JSON's combinations array, which keeps the same order.
 */
#include "app/html/explorer/ExplorerSection.h"

#include "app/html/HtmlText.h"
#include "app/html/TaxonPalette.h"
#include "app/html/explorer/ExplorerData.h"
#include "app/html/explorer/ExplorerScript.h"

#include <algorithm>

namespace {

// The selectors are scoped to #explorer, so they leave the page's static charts alone. The 960px
// chart column matches the SVG width below.
constexpr const char* Style = R"(<style>
#explorer form{margin:.5em 0}
#explorer label{margin-right:1.5em}
#explorer input{width:6em}
#explorer select{max-width:40em}
.explorer-body{display:flex;gap:1em;align-items:flex-start}
.explorer-charts{width:960px}
#explorer svg.trf-profile{display:block;margin-bottom:.5em}
#explorer svg.trf-profile text{font-size:11px}
#explorer svg.trf-profile .axis line{stroke:#222}
#explorer-figures{font-size:13px;max-width:330px}
#explorer-figures th{font-weight:normal;color:#555}
#explorer-figures tr:first-child th{color:#222;text-align:right}
#explorer-figures td{text-align:right}
#explorer-tip{position:absolute;background:#fff;border:1px solid #888;padding:4px 8px;white-space:pre;
font-size:12px;pointer-events:none;box-shadow:1px 1px 4px #aaa}
</style>
)";

// Where the range starts: the detection window, else every T-RF length.
std::pair<std::uint32_t, std::uint32_t> StartRange(const ReportModel& model,
                                                   const std::vector<PageCombination>& combinations,
                                                   const DetectionWindow& window)
{
    // A shown detection window decides the starting range on its own.
    if (window.Shown) return {window.Minimum, window.Maximum};
    // Otherwise the range ends at the longest T-RF over both ends of every offered combination.
    // Starting from 0 gives 0 to 0 when no histogram has a value.
    std::int32_t longest = 0;
    for (const PageCombination& combination : combinations) {
        const PrimerEnzymeStat& stat = model.PairEnzymes(TRFDirection::Forward).at(combination.PairEnzymeIndex);
        for (TRFDirection end : {TRFDirection::Forward, TRFDirection::Reverse})
            longest = std::max(longest, model.FragmentHisto(end, stat).LastValue());
    }
    return {0, static_cast<std::uint32_t>(longest)};
}

void AppendOptions(std::string& out, const ReportModel& model, const std::vector<PageCombination>& combinations)
{
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        const PrimerEnzymeStat& stat = model.PairEnzymes(TRFDirection::Forward).at(combinations[i].PairEnzymeIndex);
        out += "<option value=\"";
        // The value is the zero-based position that the script reads; the visible number counts
        // from 1.
        AppendWhole(out, i);
        out += "\">";
        AppendWhole(out, i + 1);
        out += ". ";
        // The label is assembled first and escaped as one string, in the same "forward @ reverse
        // with enzyme" form as the JSON label.
        AppendEscaped(out, model.ForwardName(stat.ForwardIndex).Shown + " @ " +
                               model.ReverseName(stat.ReverseIndex).Shown + " with " +
                               model.EnzymeName(stat.EnzymeIndex).Shown);
        out += "</option>";
    }
}

void AppendControls(std::string& out, const ReportModel& model, const std::vector<PageCombination>& combinations,
                    const std::pair<std::uint32_t, std::uint32_t>& range)
{
    // Hidden until the script runs: without it the controls would do nothing.
    out += "<form id=\"explorer-controls\" hidden><label>Combination <select id=\"combination\">";
    AppendOptions(out, model, combinations);
    out += "</select></label><label>T-RF lengths from <input id=\"range-min\" type=\"number\" min=\"0\" value=\"";
    AppendWhole(out, range.first);
    out += "\"> to <input id=\"range-max\" type=\"number\" min=\"0\" value=\"";
    AppendWhole(out, range.second);
    // The note starts hidden; only the script can show it when the minimum exceeds the maximum.
    out += "\"> bp</label><span id=\"explorer-range-note\" hidden>The range is empty: its start lies above its "
           "end.</span></form>\n";
}

void AppendCharts(std::string& out)
{
    out += "<div class=\"explorer-body\"><div class=\"explorer-charts\">";
    // Each end's name appears in the caption, the SVG id and data-end. The first letter picks the
    // capitalised caption word.
    for (const char* end : {"forward", "reverse"}) {
        out += "<figure><figcaption>";
        out += end[0] == 'f' ? "Forward" : "Reverse";
        out += " T-RFs (label on the ";
        out += end;
        out += " primer)</figcaption><svg class=\"trf-profile\" id=\"explorer-";
        out += end;
        out += "\" data-end=\"";
        out += end;
        // The viewBox equals the width and height, so the script's drawing units are pixels.
        out += "\" viewBox=\"0 0 960 300\" width=\"960\" height=\"300\" role=\"img\"></svg></figure>";
    }
    out += "</div><table class=\"figures\" id=\"explorer-figures\"></table></div>\n"
           "<div id=\"explorer-tip\" hidden></div>\n";
}

}  // namespace

void AppendExplorerSection(std::string& out, const ReportModel& model,
                           const std::vector<PageCombination>& combinations, const DetectionWindow& window)
{
    out += "<section id=\"explorer\">\n";
    out += Style;
    out += "<h2>Explorer: every combination</h2>\n";
    if (combinations.empty()) {
        out += "<p>No combination to explore.</p>\n</section>\n";
        return;
    }
    out += "<p>Pick any primer pair and enzyme of the run and the T-RF lengths to look at; hover over a peak "
           "for its sequences and taxa.</p>\n<noscript><p>The explorer draws with a script, which is off: the "
           "charts and tables of the best combinations stand without it.</p></noscript>\n";
    AppendControls(out, model, combinations, StartRange(model, combinations, window));
    // The legend calls GroupTaxa with the same names and counts as the JSON data does, so its
    // colours match the drawn peaks.
    if (!model.Taxa().Empty())
        AppendTaxonLegend(out, GroupTaxa(model.Taxa().Names, model.Taxa().Sequences),
                          "Peaks are stacked by taxon, the most frequent at the bottom: ");
    AppendCharts(out);
    // The data sits in a non-executed JSON script element; AppendJsonString escapes '<' so its
    // content cannot close the element.
    out += "<script type=\"application/json\" id=\"quorin-data\">";
    AppendExplorerData(out, model, combinations);
    out += "</script>\n<script>\n";
    out += ExplorerScript;
    out += "</script>\n</section>\n";
}
