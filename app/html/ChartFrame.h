#pragma once
// The frame every electropherogram of the page shares, in SVG user units
// (CSS pixels at 100 %): an observed profile drawn above its predicted
// one lines up length for length only when both use the same frame.

namespace ChartFrame {
constexpr double Width = 520;
constexpr double Height = 200;
constexpr double Left = 52;
constexpr double Right = 12;
constexpr double Top = 12;
constexpr double Bottom = 36;
constexpr int XTicks = 10;
constexpr int YTicks = 5;
}  // namespace ChartFrame
