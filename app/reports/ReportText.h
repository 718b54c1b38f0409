#pragma once
// Report text assembled in a string and written in large blocks: a stream
// insertion per field, and a write per line, cost more than the text.

#include "app/reports/PrimerStat.h"
#include "app/reports/ReportsNumberText.h"
#include "app/sequence/RunStatistics.h"

#include <ostream>
#include <string>

// "\tmin\tmax\tmax-min\taverage\tstd.dev." of a length distribution.
void AppendLengthColumns(std::string& text, const LengthSummary& lengths, ReportsNumberText& numbers);

// What LengthHisto::Output writes, with the numbers of `numbers`.
void AppendHistogramLines(std::string& text, const LengthHisto& histogram, char separator,
                          ReportsNumberText& numbers);

// Writes and empties `text` once it holds a block's worth.
inline void WriteWhenFull(std::ostream& out, std::string& text)
{
    constexpr std::size_t Block = std::size_t(1) << 16;
    if (text.size() < Block) return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}

inline void WriteAll(std::ostream& out, std::string& text)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}
