/*
 * Text helpers for the parameter engine and a UTC time stamp. They trim and upper-case C strings
 * and std::strings in place, fold and compare case for ASCII letters only, and run exact yes/no
 * and all-zero checks. A case-insensitive edit distance lets ClosestNames suggest likely intended
 * names. AppendDateTime builds the stamp field by field from gmtime_r and zero-pads each two-digit
 * part.
 */
#include "util/TxtUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace {

// Indexed by tm_mon, which runs from 0 for January to 11.
constexpr std::array<const char*, 12> MonthNames = {"01Jan", "02Feb", "03Mar", "04Apr", "05May", "06Jun",
                                                    "07Jul", "08Aug", "09Sep", "10Oct", "11Nov", "12Dec"};

void AppendTwoDigits(std::string& text, int value)
{
    // Pads a single digit, so 7 becomes "07".
    if (value < 10) text += '0';
    text += std::to_string(value);
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

std::time_t SystemTime() { return std::time(nullptr); }

void AppendCurrentDateTime(std::string& text, TimeSource now) { AppendDateTime(text, now()); }

void AppendDateTime(std::string& text, std::time_t when)
{
    std::tm utc{};
    // gmtime_r is the reentrant POSIX form and fills utc rather than shared static storage.
    gmtime_r(&when, &utc);
    text += "UTC_";
    // tm_year counts from 1900, so 109 gives 2009.
    text += std::to_string(utc.tm_year + 1900);
    text += '_';
    text += MonthNames[static_cast<std::size_t>(utc.tm_mon)];
    text += '_';
    AppendTwoDigits(text, utc.tm_mday);
    text += "_Time_";
    AppendTwoDigits(text, utc.tm_hour);
    text += '_';
    AppendTwoDigits(text, utc.tm_min);
    text += '_';
    AppendTwoDigits(text, utc.tm_sec);
}

void RemoveTrailing_CR_NL(char* text)
{
    if (text == nullptr || *text == '\0') return;
    // Walks to the last character and clears only that one, so "ab\r\n" becomes "ab\r".
    char* last = text;
    while (last[1] != '\0') ++last;
    if (IsLineEnd(*last)) *last = '\0';
}

void RemoveTrailing_CR_NL(std::string& text)
{
    if (!text.empty() && IsLineEnd(text.back())) text.pop_back();
}

void CharArrayToUpper(char* text)
{
    for (; text != nullptr && *text != '\0'; ++text)
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

void CharArrayToUpper(std::string& text)
{
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string AsciiLowered(std::string text)
{
    for (char& c : text) c = AsciiLower(c);
    return text;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

bool CheckYes(std::string_view text)
{
    return text == "Y" || text == "T" || text == "YES" || text == "TRUE";
}

bool CheckNo(std::string_view text)
{
    return text == "N" || text == "F" || text == "NO" || text == "FALSE";
}

bool CheckAllZeros(std::string_view text)
{
    // An empty text is not all zeros; "000" passes and "0a" fails.
    return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

bool CheckAllZerosDouble(std::string_view text)
{
    // Any mix of the three characters passes, so "0.0", "0,00" and even "." count as zero.
    return !text.empty() && text.find_first_not_of("0.,") == std::string_view::npos;
}

std::size_t CaseInsensitiveEditDistance(std::string_view a, std::string_view b)
{
    const auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    // One row of the table at a time: row[j] is the distance between the
    // first i characters of a and the first j of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal keeps the previous row's value at j-1, the substitution cell, before this row
        // overwrites it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three terms are deletion, insertion and substitution; "Forward" against "forwrd"
            // gives 1, a single deletion, because case is ignored.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string> ClosestNames(std::string_view name, const std::vector<std::string>& names)
{
    // A swapped pair or a dropped letter in a short name is still a typo.
    const std::size_t nearEnough = std::max<std::size_t>(2, name.size() / 4);
    std::size_t best = nearEnough;
    std::vector<std::string> closest;
    for (const std::string& candidate : names) {
        const std::size_t distance = CaseInsensitiveEditDistance(name, candidate);
        // A candidate tying the best so far is kept in order, while a strictly closer one clears
        // the earlier ones, so only the minimum distance at or below the threshold survives.
        if (distance > best) continue;
        if (distance < best) closest.clear();
        best = distance;
        closest.push_back(candidate);
    }
    return closest;
}
