#pragma once
// The longest amplicon or T-RF the reports and the page handle: Histo's
// first and last values, and the page's scales, are 32-bit signed. A
// statistics file holding a longer length is refused on reading, and the
// page refuses to draw one.

#include <cstdint>

constexpr std::uint32_t MaxCountedLength = 2147483647;
