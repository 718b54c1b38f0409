#pragma once
// Column layout shared by the dictionary and record listings.

#include <cstddef>
#include <ostream>
#include <string>

// Pads on the left to `width` columns; a longer text is written whole.
// Does not touch the stream's format flags.
inline void WriteRightAligned(std::ostream& out, const std::string& text, std::size_t width)
{
    if (text.size() < width) out << std::string(width - text.size(), ' ');
    out << text;
}
