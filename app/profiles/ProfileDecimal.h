#pragma once
// Decimal numbers of the peak tables and of the profile parameters as
// whole millionths, read and written without a binary fraction and
// without the locale: a size is "101.25" in every country's export.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The largest whole part a peak table may hold: sizes and areas stay
// below 10^9, so a sample's sum of millionths fits 64 bits.
constexpr std::uint64_t LargestProfileWhole = 999999999;

// "101", "101.25", ".5", "7." as millionths; nothing for anything else:
// signs, exponents, blanks inside, a comma, more than six decimals that
// are not zeros, or a whole part above LargestProfileWhole.
std::optional<std::uint64_t> ParseProfileDecimal(std::string_view text);

// The nearest millionths of a parameter value; nothing when it is not
// finite or its size exceeds LargestProfileWhole.
std::optional<std::int64_t> MillionthsOf(double value);

// Millionths as a decimal without trailing zeros: 101250000 is "101.25",
// 100000000 is "100", -500000 is "-0.5".
std::string ProfileDecimalText(std::int64_t millionths);
