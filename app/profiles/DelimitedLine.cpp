/*
 * Splits one delimited line into fields. DetectSeparator picks a tab or comma from the header.
 * SplitFields walks the line once with a shared position, reading quoted fields through
 * QuotedField and unquoted ones up to the next separator.
 */
#include "app/profiles/DelimitedLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A quoted field from just after its opening quote; `at` ends past the
// closing quote. Nothing when the quote never closes.
std::optional<std::string> QuotedField(std::string_view line, std::size_t& at)
{
    std::string field;
    while (at < line.size()) {
        const char c = line[at++];
        if (c != '"') {
            field += c;
        } else if (at < line.size() && line[at] == '"') {
            field += '"';
            ++at;
        } else {
            return field;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<char> DetectSeparator(std::string_view headerLine)
{
    if (headerLine.find('\t') != std::string_view::npos) return '\t';
    if (headerLine.find(',') != std::string_view::npos) return ',';
    return std::nullopt;
}

std::optional<std::vector<std::string>> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && line[at] != separator && IsBlank(line[at])) ++at;
        if (at < line.size() && line[at] == '"') {
            ++at;
            std::optional<std::string> field = QuotedField(line, at);
            if (!field) return std::nullopt;
            fields.push_back(std::move(*field));
            while (at < line.size() && line[at] != separator && IsBlank(line[at])) ++at;
            // After the closing quote only blanks may come before the separator, so "ab"x fails.
            if (at < line.size() && line[at] != separator) return std::nullopt;
        } else {
            const std::size_t end = line.find(separator, at);
            // Without another separator the field runs to the line's end, with npos as the length.
            fields.emplace_back(Trimmed(line.substr(at, end == std::string_view::npos ? end : end - at)));
            at = end == std::string_view::npos ? line.size() : end;
        }
        // A trailing separator adds an empty last field: "a," gives a and an empty field. An empty
        // line gives one empty field.
        if (at >= line.size()) return fields;
        ++at;  // past the separator
    }
}
