/*
 * Renders length summaries and histograms into a report string through ReportsNumberText, so every
 * number matches the target stream's own formatting.
 */
#include "app/reports/ReportText.h"

void AppendHistogramLines(std::string& text, const LengthHisto& histogram, char separator,
                          ReportsNumberText& numbers)
{
    histogram.AppendLines(text, separator,
                          [&numbers](std::string& line, auto value) { numbers.Append(line, value); });
}

void AppendLengthColumns(std::string& text, const LengthSummary& lengths, ReportsNumberText& numbers)
{
    text += '\t';
    numbers.Append(text, lengths.Minimum);
    text += '\t';
    numbers.Append(text, lengths.Maximum);
    text += '\t';
    // The span is computed on the signed values, so it goes through the signed path of Append.
    numbers.Append(text, lengths.Maximum - lengths.Minimum);
    text += '\t';
    numbers.AppendReal(text, lengths.Average);
    text += '\t';
    numbers.AppendReal(text, lengths.StandardDeviation);
}
