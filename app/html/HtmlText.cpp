/*
 * Escapes text for HTML and writes numbers with std::to_chars, which ignores the locale.
 */
#include "app/html/HtmlText.h"

#include "app/reports/FixedDecimal.h"

#include <array>
#include <charconv>
#include <cmath>

void AppendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        // The single quote is replaced as well, so a value stays inside either kind of attribute
        // quotes.
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
}

std::string Escaped(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text);
    return out;
}

void AppendWhole(std::string& out, std::uint64_t value)
{
    // 24 characters are more than enough for the 20 digits of the largest 64-bit value.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), result.ptr);
}

void AppendFixed(std::string& out, double value, int decimals)
{
    // -0.0 would read as a negative coordinate or share.
    if (value == 0.0 || !std::isfinite(value)) value = 0.0;
    std::array<char, 64> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    out.append(digits.data(), result.ptr);
}

std::string FixedText(double value, int decimals)
{
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

// Delegates to PercentText so the page rounds exactly like the tables.
std::string PercentLabel(std::uint64_t part, std::uint64_t whole)
{
    return PercentText(part, whole);
}
