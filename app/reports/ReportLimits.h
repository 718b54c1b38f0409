#pragma once
// The row and histogram limits shared by the ranked reports.

#include <cstddef>
#include <cstdint>

// Rows of a report of `records` ranked records: a limit of 0 (or one
// beyond the records) means all of them.
inline std::size_t ReportRowCount(std::int32_t limit, std::size_t records)
{
    if (limit <= 0 || static_cast<std::size_t>(limit) > records) return records;
    return static_cast<std::size_t>(limit);
}

// How many of the best `rows` may get a histogram: 0 means every row, a
// negative limit none.
inline std::size_t ReportHistogramCount(std::int32_t limit, std::size_t rows)
{
    if (limit < 0) return 0;
    if (limit == 0 || static_cast<std::size_t>(limit) >= rows) return rows;
    return static_cast<std::size_t>(limit);
}

// A histogram is written when it holds a length at all and at least
// `minimalEntries` different ones (0 or less: no minimum).
inline bool ReportWantsHistogram(std::uint32_t differentLengths, std::int32_t minimalEntries)
{
    if (differentLengths == 0) return false;
    return minimalEntries <= 0 || differentLengths >= static_cast<std::uint32_t>(minimalEntries);
}
