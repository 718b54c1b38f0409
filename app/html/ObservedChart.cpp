/*
 * Draws one observed profile as SVG. FrameOf sizes both axes from the furthest peak position (or
 * XMaximum, whichever is larger) and the tallest peak. Each peak then becomes a vertical stroke
 * from the baseline up to its height, drawn in a colour and dash chosen by whether it is
 * explained. Peaks follow the axes in input order.
 */
#include "app/html/ObservedChart.h"

#include "app/html/ChartAxis.h"
#include "app/html/ChartMarks.h"
#include "app/html/HtmlText.h"

#include <algorithm>
#include <cmath>

namespace {

// Neutral tones, so that no observed peak reads as a taxon of the predicted
// chart below it; unexplained peaks are also dashed, which survives a
// print in grey.
constexpr const char* ExplainedColour = ObservedExplainedColour;
constexpr const char* UnexplainedColour = ObservedUnexplainedColour;

using Frame = ChartScales;

Frame FrameOf(const ObservedChartInput& chart)
{
    double longest = chart.XMaximum;
    double highest = 0;
    for (const ObservedChartPeak& peak : chart.Peaks) {
        longest = std::max(longest, peak.Position);
        highest = std::max(highest, peak.Height);
    }
    // Rounds up so a fractional position still fits: 437.2 bp gives an axis reaching at least 438.
    const auto shown = [](double value) { return static_cast<std::uint64_t>(std::ceil(value)); };
    // ChartScalesFor throws when the longest position is above MaxCountedLength.
    return ChartScalesFor(shown(longest), shown(highest));
}

void AppendPeak(std::string& out, const ObservedChartPeak& peak, const Frame& frame)
{
    out += "<g class=\"observed-peak\"";
    AppendTextAttribute(out, "data-size", peak.SizeText);
    AppendTextAttribute(out, "data-relative-area", peak.RelativeArea);
    out += peak.Explained ? " data-explained=\"yes\"><title>" : " data-explained=\"no\"><title>";
    AppendEscaped(out, peak.Title);
    out += "</title><path d=\"M";
    // Each path moves to the peak's x at the baseline (y of 0), then draws a vertical line up to
    // the peak's height.
    const double x = frame.X(peak.Position);
    AppendFixed(out, x, 1);
    out += ' ';
    AppendFixed(out, frame.Y(0), 1);
    out += 'V';
    AppendFixed(out, frame.Y(peak.Height), 1);
    out += "\" stroke=\"";
    out += peak.Explained ? ExplainedColour : UnexplainedColour;
    out += peak.Explained ? "\"/></g>" : "\" stroke-dasharray=\"4 2\"/></g>";
}

}  // namespace

void AppendObservedChart(std::string& out, const ObservedChartInput& chart)
{
    const Frame frame = FrameOf(chart);
    const char* end = chart.End == TRFDirection::Forward ? "forward" : "reverse";
    out += "<svg class=\"observed-profile\"";
    AppendTextAttribute(out, "data-sample", chart.Sample);
    AppendTextAttribute(out, "data-enzyme", chart.Enzyme);
    out += " data-end=\"";
    out += end;
    // The viewBox matches ChartFrame's Width and Height, so the scales' coordinates land inside
    // it.
    out += "\" viewBox=\"0 0 520 200\" width=\"520\" height=\"200\" role=\"img\"><title>";
    // The title is built from raw names and escaped as a whole.
    AppendEscaped(out, "Observed " + std::string(end) + " profile of " + chart.Sample + " with " + chart.Enzyme);
    out += "</title>";
    AppendChartAxes(out, frame, "observed size minus shift (bp)", "% of area");
    out += "<g class=\"peaks\" stroke-width=\"2.5\">";
    for (const ObservedChartPeak& peak : chart.Peaks) AppendPeak(out, peak, frame);
    out += "</g></svg>";
}
