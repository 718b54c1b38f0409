/*
 * Converts between decimal text and whole millionths using only integer digits.
 * ParseProfileDecimal splits at the first '.', reads the whole part with WholePart and the
 * fraction with FractionPart, and combines them as whole·10^6 + fraction. MillionthsOf rounds
 * parameter doubles to the same scale, and ProfileDecimalText writes millionths back as text.
 */
#include "app/profiles/ProfileDecimal.h"

#include "app/profiles/ObservedProfile.h"

#include <cmath>

namespace {

constexpr int Decimals = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits alone; nothing when the text holds anything else or the value
// leaves the range.
std::optional<std::uint64_t> WholePart(std::string_view digits)
{
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The limit is checked after each digit, so the value stops long before it could wrap.
        if (value > LargestProfileWhole) return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> FractionPart(std::string_view digits)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!IsDigit(digits[i])) return std::nullopt;
        // Digits past the sixth may only be zeros: "1.2500000" is read, "1.0000001" is refused.
        if (i >= Decimals) {
            if (digits[i] != '0') return std::nullopt;
            continue;
        }
        value = value * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    }
    // Scales a short fraction up to six digits: ".25" gives 25, then 250000.
    for (std::size_t i = digits.size(); i < Decimals; ++i) value *= 10;
    return value;
}

}  // namespace

std::optional<std::uint64_t> ParseProfileDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Refuses only empty text and a lone ".". "7." and ".5" pass, with the missing part read as 0.
    // A second '.' lands in the fraction and fails its digit test.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    const std::optional<std::uint64_t> wholeValue = WholePart(whole);
    const std::optional<std::uint64_t> fractionValue = FractionPart(fraction);
    if (!wholeValue || !fractionValue) return std::nullopt;
    return *wholeValue * MillionthsPerUnit + *fractionValue;
}

std::optional<std::int64_t> MillionthsOf(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(LargestProfileWhole)) return std::nullopt;
    // With the magnitude at most 999999999, the product stays near 10^15, well within int64.
    return static_cast<std::int64_t>(std::llround(value * MillionthsPerUnit));
}

std::string ProfileDecimalText(std::int64_t millionths)
{
    const bool negative = millionths < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(millionths + 1)) + 1 : static_cast<std::uint64_t>(millionths);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / MillionthsPerUnit);
    std::string fraction = std::to_string(magnitude % MillionthsPerUnit);
    // Pads the remainder back to six digits. 100050000 leaves 50000, which becomes "050000", is
    // trimmed to "05", and gives "100.05".
    fraction.insert(0, Decimals - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}
