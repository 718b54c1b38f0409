#pragma once
// Which labelled end each dye marks, as Observed_Dye_Ends writes it:
// "B:forward G:reverse". An export tells a peak's dye by the letter that
// opens its `Dye/Sample Peak` cell ("B,12"); the size standard's dye is
// simply not named.

#include <map>
#include <string>

// Upper-case dye letter to end (0 forward, 1 reverse).
using DyeEndMap = std::map<char, int>;

// Entries separated by blanks or commas, each a letter, ':' and forward or
// reverse (any letter case). Throws std::invalid_argument with the reason.
DyeEndMap ParseDyeEnds(const std::string& text);

// The dye of a dye cell: its text before the first comma, trimmed and
// upper-cased; 0 when that is not a single letter.
char DyeOfCell(const std::string& cell);
