#pragma once
// The marks every chart of the page draws alike: coordinates to a tenth of
// a unit and the two axes with their ticks and titles, in the shared
// ChartFrame.

#include "app/html/ChartAxis.h"
#include "app/sequence/RunStatistics.h"

#include <cstdint>
#include <string>

// ` name="12.5"`.
void AppendCoordinate(std::string& out, const char* name, double value);
// ` name="value"`, the value escaped for an attribute.
void AppendTextAttribute(std::string& out, const char* name, const std::string& value);
void AppendChartLine(std::string& out, double x1, double y1, double x2, double y2);

// The axes and scales of a chart that shows 0 to `longest` along x and 0
// to `highest` up, in the shared frame.
struct ChartScales {
    LinearScale X;
    LinearScale Y;
    AxisTicks XAxis;
    AxisTicks YAxis;
};
// Throws a RunError naming `longest` when it is above MaxCountedLength.
ChartScales ChartScalesFor(std::uint64_t longest, std::uint64_t highest);

// Throws the page's RunError naming `length` when it is longer than any
// chart draws (MaxCountedLength): refused before drawing, since the
// scales and the histograms' first and last values are 32-bit signed.
void CheckDrawnLength(std::uint64_t length);

// The shortest and longest length with a count, found from the counts
// alone; refused by CheckDrawnLength when the longest cannot be drawn.
struct LengthRange {
    std::uint64_t First = 1;
    std::uint64_t Last = 0;
    bool Empty() const { return Last < First; }
};
LengthRange DrawnRange(const LengthHisto& histogram);

// <g class="axis">: both axes, their ticks and tick labels, and the titles.
void AppendChartAxes(std::string& out, const ChartScales& scales, const char* xTitle, const char* yTitle);
