#pragma once
// Readable, unique names for table rows whose only label is their text.

#include <cctype>
#include <string>

// The row's index, then the letters and digits of its text ('_' for others).
inline std::string CaseName(std::size_t index, const std::string& text)
{
    std::string name = std::to_string(index) + "_";
    for (unsigned char c : text) name += std::isalnum(c) ? static_cast<char>(c) : '_';
    return name;
}
