#pragma once
// The marks every chart of the page draws alike: coordinates to a tenth of
// a unit and the two axes with their ticks and titles, in the shared
// ChartFrame.

#include "app/html/ChartAxis.h"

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
ChartScales ChartScalesFor(std::uint64_t longest, std::uint64_t highest);

// <g class="axis">: both axes, their ticks and tick labels, and the titles.
void AppendChartAxes(std::string& out, const ChartScales& scales, const char* xTitle, const char* yTitle);
