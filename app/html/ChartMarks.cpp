/*
 * Writes the SVG pieces every chart shares: attributes and lines with coordinates to one decimal,
 * range checks on drawn lengths, scales built from the ChartFrame constants, and the axis group
 * with its ticks and labels. ChartScalesFor checks the longest length, then fits both axes with
 * NiceAxis. AppendChartAxes reads those scales and tick sets, so it must be given what
 * ChartScalesFor returned.
 */
#include "app/html/ChartMarks.h"

#include "app/html/ChartFrame.h"
#include "app/html/HtmlText.h"
#include "app/sequence/CountedLength.h"
#include "util/RunError.h"

namespace {

using namespace ChartFrame;

// A tick label; `anchor` is "middle" under the x axis and "end" left of the y axis.
void AppendLabel(std::string& out, double x, double y, const char* anchor, std::uint32_t value)
{
    out += "<text";
    AppendCoordinate(out, "x", x);
    AppendCoordinate(out, "y", y);
    out += " text-anchor=\"";
    out += anchor;
    out += "\">";
    AppendWhole(out, value);
    out += "</text>";
}

}  // namespace

void AppendCoordinate(std::string& out, const char* name, double value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendFixed(out, value, 1);
    out += '"';
}

void AppendTextAttribute(std::string& out, const char* name, const std::string& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
}

void AppendChartLine(std::string& out, double x1, double y1, double x2, double y2)
{
    out += "<line";
    AppendCoordinate(out, "x1", x1);
    AppendCoordinate(out, "y1", y1);
    AppendCoordinate(out, "x2", x2);
    AppendCoordinate(out, "y2", y2);
    out += "/>";
}

void CheckDrawnLength(std::uint64_t length)
{
    if (length > MaxCountedLength)
        throw RunError("ERROR: The HTML page cannot draw a length of " + std::to_string(length) +
                       " bp: its charts reach " + std::to_string(MaxCountedLength) + " bp.");
}

LengthRange DrawnRange(const LengthHisto& histogram)
{
    LengthRange range;
    // The first length visited becomes First and every later one overwrites Last. Until the first
    // visit, First 1 above Last 0 keeps the range empty.
    histogram.ForEachCount([&](std::uint32_t length, std::uint32_t) {
        if (range.Empty()) range.First = length;
        range.Last = length;
    });
    // An empty histogram is returned without a check.
    if (!range.Empty()) CheckDrawnLength(range.Last);
    return range;
}

ChartScales ChartScalesFor(std::uint64_t longest, std::uint64_t highest)
{
    CheckDrawnLength(longest);
    const AxisTicks xAxis = NiceAxis(longest, XTicks);
    const AxisTicks yAxis = NiceAxis(highest, YTicks);
    // X maps 0 to 52 and xAxis.End to 508. Y maps 0 to the baseline at 164 and yAxis.End to 12, so
    // larger counts stand higher.
    return {LinearScale(0, xAxis.End, Left, Width - Right), LinearScale(0, yAxis.End, Height - Bottom, Top), xAxis,
            yAxis};
}

void AppendChartAxes(std::string& out, const ChartScales& scales, const char* xTitle, const char* yTitle)
{
    const double base = Height - Bottom;
    out += "<g class=\"axis\">";
    AppendChartLine(out, Left, base, Width - Right, base);
    AppendChartLine(out, Left, Top, Left, base);
    for (std::uint32_t value : TickValues(scales.XAxis)) {
        const double at = scales.X(value);
        // Each x tick is a 4-unit mark below the baseline, with its label 15 units down.
        AppendChartLine(out, at, base, at, base + 4);
        AppendLabel(out, at, base + 15, "middle", value);
    }
    for (std::uint32_t value : TickValues(scales.YAxis)) {
        const double at = scales.Y(value);
        AppendChartLine(out, Left - 4, at, Left, at);
        AppendLabel(out, Left - 6, at + 3.5, "end", value);
    }
    // Fixed title positions: x 280 is the middle of 52 to 508, and the y title is rotated about
    // (12, 88), near the middle of 12 to 164.
    out += "<text x=\"280\" y=\"194\" text-anchor=\"middle\">";
    AppendEscaped(out, xTitle);
    out += "</text><text transform=\"translate(12 88) rotate(-90)\" text-anchor=\"middle\">";
    AppendEscaped(out, yTitle);
    out += "</text></g>";
}
