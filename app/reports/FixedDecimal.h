#pragma once
// Ratios written with a fixed number of decimals, rounded exactly from the
// integer counts they come from. A double would round the same count pair
// differently whenever its binary value lies just below a half, and the
// resolution report ranks by the figures as written: two rows that show
// the same figure must compare equal.

#include <cstdint>
#include <string>

// numerator * scale / denominator rounded half up, exactly (128-bit
// intermediate); 0 when the denominator is 0.
std::uint64_t RoundedScaled(std::uint64_t numerator, std::uint64_t denominator, std::uint64_t scale);

// A value scaled by 10^decimals written with that many decimals and a
// point: FixedText(3313, 2) is "33.13", FixedText(5, 4) is "0.0005".
std::string FixedText(std::uint64_t scaled, int decimals);

// 100 * part / whole rounded half up to two decimals ("12.35"), the
// percentages of the tidy tables; "0.00" when whole is 0.
std::string PercentText(std::uint64_t part, std::uint64_t whole);
