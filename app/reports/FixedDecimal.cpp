/*
 * Formats ratios exactly. RoundedScaled rounds numerator·scale/denominator half up in 128-bit
 * arithmetic, FixedText places the decimal point, and PercentText combines them at scale 10000.
 */
#include "app/reports/FixedDecimal.h"

namespace {

// GCC and Clang provide the type on every 64-bit target; __extension__
// keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 Wide;

}  // namespace

std::uint64_t RoundedScaled(std::uint64_t numerator, std::uint64_t denominator, std::uint64_t scale)
{
    if (denominator == 0) return 0;
    // Adding the denominator before dividing by twice the denominator rounds half up. For 1 of 3
    // at scale 10000: (20000+3)/6 = 3333, written "33.33"; for 2 of 3: (40000+3)/6 = 6667.
    const Wide twice = Wide(numerator) * scale * 2 + denominator;
    return static_cast<std::uint64_t>(twice / (Wide(denominator) * 2));
}

std::string PercentText(std::uint64_t part, std::uint64_t whole)
{
    constexpr std::uint64_t HundredPercentInHundredths = 10000;
    return FixedText(RoundedScaled(part, whole, HundredPercentInHundredths), 2);
}

std::string FixedText(std::uint64_t scaled, int decimals)
{
    std::string digits = std::to_string(scaled);
    const auto fraction = static_cast<std::size_t>(decimals);
    // Pads with zeros so a digit precedes the point: 5 with 4 decimals becomes "00005", then
    // "0.0005".
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    if (fraction > 0) digits.insert(digits.size() - fraction, 1, '.');
    return digits;
}
