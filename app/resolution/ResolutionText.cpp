/*
 * Renders a row's counts as text: each ratio is scaled to an integer by RoundedScaled and written
 * with fixed decimals by FixedText. FigureTexts builds the same string and splits it at the tabs,
 * so the page shows exactly the report's text.
 */
#include "app/resolution/ResolutionText.h"

#include "app/reports/FixedDecimal.h"

#include <algorithm>

namespace {

constexpr std::uint64_t SimpsonScale = 10000;  // four decimals
constexpr int SimpsonDecimals = 4;
// 100 % is 10000 hundredths of a percent, so 1 of 3 sequences gives 3333, written 33.33.
constexpr std::uint64_t PercentScale = 10000;  // 100 % with two decimals
constexpr int PercentDecimals = 2;

void AppendPercent(std::string& text, std::uint64_t part, std::uint64_t whole)
{
    text += '\t';
    text += FixedText(RoundedScaled(part, whole, PercentScale), PercentDecimals);
}

void AppendCount(std::string& text, std::uint64_t count)
{
    text += '\t';
    text += std::to_string(count);
}

}  // namespace

std::uint64_t SimpsonAsWritten(const ResolutionFigures& figures)
{
    return RoundedScaled(figures.PairsApart, figures.Pairs, SimpsonScale);
}

// The column names of AppendFigureColumns, in its order.
constexpr const char* FigureNames[] = {"sequences",       "percent_of_collection", "uncut_percent",
                                       "in_window_percent", "peaks",               "largest_peak_percent",
                                       "singleton_peaks",  "simpson",              "taxa",
                                       "resolved_taxa_percent"};

std::vector<std::pair<std::string, std::string>> FigureTexts(const ResolutionFigures& figures)
{
    std::string columns;
    AppendFigureColumns(columns, figures);
    std::vector<std::pair<std::string, std::string>> texts;
    std::size_t begin = 0;
    // FigureNames must match AppendFigureColumns column for column, because the split relies on
    // that count and order.
    for (const char* name : FigureNames) {
        // The last column has no tab after it: find returns npos, which is clamped to the string's
        // end.
        const std::size_t end = std::min(columns.find('\t', begin), columns.size());
        texts.emplace_back(name, columns.substr(begin, end - begin));
        begin = end + 1;
    }
    return texts;
}

void AppendFigureColumns(std::string& text, const ResolutionFigures& figures)
{
    // Only this column lacks a leading tab, so no tab ends the line.
    text += std::to_string(figures.Sequences);
    AppendPercent(text, figures.Sequences, figures.Collection);
    // The later percentages are of the row's sequences, not of the collection.
    AppendPercent(text, figures.Uncut, figures.Sequences);
    AppendPercent(text, figures.InWindow, figures.Sequences);
    AppendCount(text, figures.Peaks);
    AppendPercent(text, figures.LargestPeak, figures.Sequences);
    AppendCount(text, figures.SingletonPeaks);
    text += '\t';
    text += FixedText(SimpsonAsWritten(figures), SimpsonDecimals);
    AppendCount(text, figures.Taxa);
    AppendPercent(text, figures.ResolvedTaxa, figures.Taxa);
}
