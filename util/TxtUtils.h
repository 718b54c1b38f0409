#pragma once
// Small text routines of the parameter engine and the UTC time stamp of
// results directories.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// Where the current calendar time comes from; tests pass a fixed instant.
using TimeSource = std::time_t (*)();
// The calendar clock of the system.
std::time_t SystemTime();

// Appends the current UTC time as UTC_2009_04Apr_30_Time_09_05_07.
void AppendCurrentDateTime(std::string& text, TimeSource now = SystemTime);
// The same stamp for a given calendar time (seconds since the epoch).
void AppendDateTime(std::string& text, std::time_t when);

// Removes one trailing carriage return or line feed, if present.
void RemoveTrailing_CR_NL(char* text);
void RemoveTrailing_CR_NL(std::string& text);

// Upper-cases a NUL-terminated text in place (only a..z change).
void CharArrayToUpper(char* text);
void CharArrayToUpper(std::string& text);

// Lower-cases A..Z only, whatever the locale (names read from files made
// elsewhere: column names, enzyme names, "Forward").
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string AsciiLowered(std::string text);
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

// Levenshtein distance (insertions, deletions, substitutions of one
// character each), ASCII letters compared ignoring case.
std::size_t CaseInsensitiveEditDistance(std::string_view a, std::string_view b);
// The `names` nearest to `name` by the distance above, in their order;
// empty when none is near enough to be a likely typo (a quarter of the
// name, and at least two characters).
std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& names);

// Exact, case-sensitive: "Y", "T", "YES", "TRUE" / "N", "F", "NO", "FALSE".
bool CheckYes(std::string_view text);
bool CheckNo(std::string_view text);
// Non-empty and only '0' / only '0', '.' and ','.
bool CheckAllZeros(std::string_view text);
bool CheckAllZerosDouble(std::string_view text);
