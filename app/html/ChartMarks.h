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
// <g class="axis">: both axes, their ticks and tick labels, and the titles.
void AppendChartAxes(std::string& out, const LinearScale& x, const AxisTicks& xAxis, const LinearScale& y,
                     const AxisTicks& yAxis, const char* xTitle, const char* yTitle);
