/*
 * Draws one fragment-length profile as an SVG string. FrameOf first sizes the scales to cover the
 * shown window, XMaximum and every peak, and to reach the highest peak. The opening tag and title,
 * the window band, the axes and one group per peak are then appended in that order, so later
 * elements are painted over earlier ones. Each peak is a single stroke, or a stack of coloured
 * strokes by taxon group when Groups is set. PeakTitle builds the hover text of each peak.
 */
#include "app/html/ProfileChart.h"

#include "app/html/ChartAxis.h"
#include "app/html/ChartFrame.h"
#include "app/html/ChartMarks.h"
#include "app/html/HtmlText.h"

#include <algorithm>

namespace {

using namespace ChartFrame;

using Frame = ChartScales;

Frame FrameOf(const ProfileChartInput& chart)
{
    // The window's maximum widens the x axis only when the window is shown.
    std::uint32_t longest = std::max(chart.Window.Shown ? chart.Window.Maximum : 0, chart.XMaximum);
    std::uint32_t highest = 0;
    for (const ProfilePeak& peak : chart.Peaks) {
        longest = std::max(longest, peak.Length);
        highest = std::max(highest, peak.Sequences);
    }
    return ChartScalesFor(longest, highest);
}

void AppendRect(std::string& out, double x, double y, double width, double height)
{
    out += "<rect";
    AppendCoordinate(out, "x", x);
    AppendCoordinate(out, "y", y);
    AppendCoordinate(out, "width", width);
    AppendCoordinate(out, "height", height);
    out += "/>";
}

// A peak or a part of one: a vertical stroke at x from y0 down to y1.
// Strokes cost half the bytes of rectangles, and a page may hold
// thousands of peaks; their width and colour come from the enclosing
// <g class="peaks">, a part's own colour overrides it.
void AppendStroke(std::string& out, double x, double y0, double y1, const std::string& colour)
{
    out += "<path d=\"M";
    AppendFixed(out, x, 1);
    out += ' ';
    AppendFixed(out, y0, 1);
    out += 'V';
    AppendFixed(out, y1, 1);
    out += '"';
    // An empty colour adds no stroke attribute, so the stroke takes the #222 set on the enclosing
    // peaks group.
    if (!colour.empty()) out += " stroke=\"" + colour + "\"";
    out += "/>";
}

const char* EndWord(TRFDirection end) { return end == TRFDirection::Forward ? "forward" : "reverse"; }

void AppendOpening(std::string& out, const ProfileChartInput& chart)
{
    out += "<svg class=\"trf-profile\"";
    AppendTextAttribute(out, "data-forward-primer", chart.ForwardPrimer);
    AppendTextAttribute(out, "data-reverse-primer", chart.ReversePrimer);
    AppendTextAttribute(out, "data-enzyme", chart.Enzyme);
    out += " data-end=\"";
    out += EndWord(chart.End);
    // The viewBox is fixed at 520 × 200 units. The frame's constants and scales place everything
    // inside it.
    out += "\" viewBox=\"0 0 520 200\" width=\"520\" height=\"200\" role=\"img\"><title>";
    AppendEscaped(out, std::string(chart.End == TRFDirection::Forward ? "Forward" : "Reverse") + " T-RFs of " +
                           chart.ForwardPrimer + " @ " + chart.ReversePrimer + " with " + chart.Enzyme);
    out += "</title>";
}

void AppendWindow(std::string& out, const ProfileChartInput& chart, const Frame& frame)
{
    if (!chart.Window.Shown) return;
    const double x0 = frame.X(chart.Window.Minimum);
    // Taking the larger of Minimum and Maximum keeps a window whose Maximum is below its Minimum
    // at zero width instead of a negative one.
    const double x1 = frame.X(std::max(chart.Window.Minimum, chart.Window.Maximum));
    out += "<g class=\"window\"><title>Detection window ";
    AppendWhole(out, chart.Window.Minimum);
    out += "&#8211;";
    AppendWhole(out, chart.Window.Maximum);
    out += " bp</title>";
    // The band spans the whole plot area vertically, from Top down to Height − Bottom.
    AppendRect(out, x0, Top, x1 - x0, Height - Bottom - Top);
    out += "</g>";
}

void AppendStack(std::string& out, const ProfilePeak& peak, const ProfileChartInput& chart, const Frame& frame,
                 double x)
{
    // The result has one sum per group colour, built from the peak's taxon parts through GroupOf.
    const std::vector<std::uint32_t> sums = PartsByGroup(peak, chart.Groups->GroupOf, chart.Groups->Colours.size());
    // Strokes stack from the x axis up, each starting at the running total. Groups of 200 and 100
    // sequences draw 0–200, then 200–300.
    std::uint32_t below = 0;
    for (std::size_t group = 0; group < sums.size(); ++group) {
        if (sums[group] == 0) continue;
        AppendStroke(out, x, frame.Y(below), frame.Y(below + sums[group]), chart.Groups->Colours[group]);
        below += sums[group];
    }
    // Sequences the taxa did not account for stay visible, uncoloured.
    if (below < peak.Sequences) AppendStroke(out, x, frame.Y(below), frame.Y(peak.Sequences), "");
}

void AppendPeak(std::string& out, const ProfilePeak& peak, const ProfileChartInput& chart, const Frame& frame)
{
    out += "<g class=\"peak\" data-length=\"";
    AppendWhole(out, peak.Length);
    out += "\" data-sequences=\"";
    AppendWhole(out, peak.Sequences);
    out += "\"><title>";
    AppendEscaped(out, PeakTitle(peak, chart.TaxonNames));
    out += "</title>";
    const double x = frame.X(peak.Length);
    if (chart.Groups != nullptr)
        AppendStack(out, peak, chart, frame, x);
    else
        AppendStroke(out, x, frame.Y(0), frame.Y(peak.Sequences), "");
    out += "</g>";
}

}  // namespace

std::string PeakTitle(const ProfilePeak& peak, const std::vector<std::string>* taxonNames)
{
    std::string title = std::to_string(peak.Length) + " bp: " + std::to_string(peak.Sequences) +
                        (peak.Sequences == 1 ? " sequence" : " sequences");
    if (taxonNames == nullptr) return title;
    // The parts are copied so that sorting leaves the peak's own order untouched. stable_sort
    // keeps taxa with equal counts in their original order.
    std::vector<PeakPart> parts = peak.Parts;
    std::stable_sort(parts.begin(), parts.end(),
                     [](const PeakPart& a, const PeakPart& b) { return a.Sequences > b.Sequences; });
    const std::size_t listed = std::min(parts.size(), PeakTitleTaxa);
    for (std::size_t i = 0; i < listed; ++i) {
        const PeakPart& part = parts[i];
        // A taxon id past the end of the name list is shown as "?".
        const std::string name = part.Taxon < taxonNames->size() ? (*taxonNames)[part.Taxon] : "?";
        title += "\n" + name + ": " + std::to_string(part.Sequences) + " (" +
                 PercentLabel(part.Sequences, peak.Sequences) + "%)";
    }
    // Example: 15 parts list the top 12, then "3 more taxa" with the sum of the remaining three,
    // which is also given as a percentage of the peak.
    if (listed == parts.size()) return title;
    std::uint64_t rest = 0;
    for (std::size_t i = listed; i < parts.size(); ++i) rest += parts[i].Sequences;
    title += "\n" + std::to_string(parts.size() - listed) + " more taxa: " + std::to_string(rest) + " (" +
             PercentLabel(rest, peak.Sequences) + "%)";
    return title;
}

void AppendProfileChart(std::string& out, const ProfileChartInput& chart)
{
    const Frame frame = FrameOf(chart);
    AppendOpening(out, chart);
    AppendWindow(out, chart, frame);
    AppendChartAxes(out, frame, "fragment length (bp)", "sequences");
    // The colour and width set on this group apply to every stroke that sets no colour of its own.
    out += "<g class=\"peaks\" stroke=\"#222\" stroke-width=\"2.5\">";
    for (const ProfilePeak& peak : chart.Peaks) AppendPeak(out, peak, chart, frame);
    out += "</g></svg>";
}
