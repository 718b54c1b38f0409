#pragma once
// Axes of the page's charts. Both quantities on them are whole numbers
// (lengths in bp, numbers of sequences), so ticks are whole numbers too,
// spaced 1, 2 or 5 times a power of ten, and always start at 0: an
// electropherogram read against a shifted origin misleads.

#include <cstdint>
#include <vector>

struct AxisTicks {
    std::uint32_t Step = 1;  // between neighbouring ticks, >= 1
    std::uint32_t End = 1;   // last tick: a multiple of Step, >= the maximum and >= Step
};

// The smallest 1/2/5 step that covers [0, maximum] with at most
// `maxTicks` intervals (at least 1).
AxisTicks NiceAxis(std::uint64_t maximum, int maxTicks);
// 0, Step, 2 Step, ..., End.
std::vector<std::uint32_t> TickValues(const AxisTicks& axis);

// Maps the domain [domainLow, domainHigh] linearly onto [rangeLow,
// rangeHigh]; the range may run backwards (SVG's y grows downwards). An
// empty domain maps everything to rangeLow.
class LinearScale {
public:
    LinearScale(double domainLow, double domainHigh, double rangeLow, double rangeHigh);
    double operator()(double value) const;

private:
    double domainLow_;
    double rangeLow_;
    double factor_;
};
