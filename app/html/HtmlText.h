#pragma once
// Text pieces of the HTML page: every name, title, lineage and file name
// that reaches the page passes through AppendEscaped, so a primer called
// "<b>" or a taxon "Smith & Jones" can neither break the markup nor an
// attribute. Numbers are written locale-free: the page is read by a
// browser and by scripts, never through the run's locale.

#include <cstdint>
#include <string>
#include <string_view>

// `text` with <, >, &, " and ' replaced by character references; fit for
// element content and for attribute values in either kind of quotes.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);

void AppendWhole(std::string& out, std::uint64_t value);
// `value` rounded to `decimals` places, fixed notation ("12.5").
void AppendFixed(std::string& out, double value, int decimals);
std::string FixedText(double value, int decimals);
// `part` of `whole` in percent with two decimals, rounded exactly as the
// tidy tables round them; 0 of 0 is "0.00".
std::string PercentLabel(std::uint64_t part, std::uint64_t whole);
