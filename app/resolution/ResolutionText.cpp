#include "app/resolution/ResolutionText.h"

#include "app/resolution/FixedDecimal.h"

namespace {

constexpr std::uint64_t SimpsonScale = 10000;  // four decimals
constexpr int SimpsonDecimals = 4;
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

void AppendFigureColumns(std::string& text, const ResolutionFigures& figures)
{
    text += std::to_string(figures.Sequences);
    AppendPercent(text, figures.Sequences, figures.Collection);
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
