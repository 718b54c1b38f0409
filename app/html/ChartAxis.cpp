/*
 * Picks whole-number tick spacing for a chart axis and maps values linearly onto SVG coordinates:
 * NiceAxis chooses a step and an end, TickValues lists the ticks from that pair, and LinearScale
 * turns a value into a position.
 */
#include "app/html/ChartAxis.h"

#include <algorithm>

AxisTicks NiceAxis(std::uint64_t maximum, int maxTicks)
{
    const std::uint64_t intervals = static_cast<std::uint64_t>(std::max(maxTicks, 1));
    std::uint64_t step = 1;
    // Powers of ten grow without bound, so the loop ends only through the return inside it.
    for (std::uint64_t power = 1;; power *= 10) {
        for (std::uint64_t mantissa : {1, 2, 5}) {
            step = mantissa * power;
            // Tries steps 1, 2, 5, 10, 20, 50 and so on. For maximum 437 and 10 ticks, steps 1
            // through 20 need 437, 219, 88, 44 and 22 intervals; 50 needs 9, so it wins with End
            // 450.
            if ((maximum + step - 1) / step <= intervals) {
                // The max keeps End at least Step when maximum is 0: step 1 is taken and End
                // becomes 1, not 0.
                const std::uint64_t end = std::max<std::uint64_t>(step, (maximum + step - 1) / step * step);
                return {static_cast<std::uint32_t>(step), static_cast<std::uint32_t>(end)};
            }
        }
    }
}

std::vector<std::uint32_t> TickValues(const AxisTicks& axis)
{
    std::vector<std::uint32_t> ticks;
    for (std::uint64_t value = 0; value <= axis.End; value += axis.Step)
        ticks.push_back(static_cast<std::uint32_t>(value));
    return ticks;
}

LinearScale::LinearScale(double domainLow, double domainHigh, double rangeLow, double rangeHigh)
    : domainLow_(domainLow),
      rangeLow_(rangeLow),
      factor_(domainHigh == domainLow ? 0.0 : (rangeHigh - rangeLow) / (domainHigh - domainLow))
{
}

double LinearScale::operator()(double value) const { return rangeLow_ + (value - domainLow_) * factor_; }
