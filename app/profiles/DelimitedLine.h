#pragma once
// One line of a tab- or comma-separated export, as spreadsheet programs and
// fragment analysis software write them: a field may stand in double
// quotes (holding the separator, or "" for a quote), blanks around a field
// are not part of it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The separator of a table, told by its header line: a tab when the line
// holds one, else a comma when it holds one; nothing for a line of one
// field.
std::optional<char> DetectSeparator(std::string_view headerLine);

// The fields of `line`, trimmed of blanks, quotes removed. Nothing when a
// quoted field does not end on the line or text follows its closing quote.
std::optional<std::vector<std::string>> SplitFields(std::string_view line, char separator);
