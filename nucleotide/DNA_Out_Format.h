#pragma once

#include <cstdint>

// How a sequence is written back: line width, the character written when a
// line is full, and whether blank columns are dropped, letters upper-cased
// and blank runs written as decimal counts.
struct DNA_Out_Format {
    static constexpr std::uint32_t NoLineBreaks = 0xFFFFFFFF;

    std::uint32_t LineWidth = NoLineBreaks;
    char LineSeparator = '\n';
    bool DropBlanks = true;
    bool Uppercase = false;
    bool NumericBlanks = false;
};
