/*
 * Writes a histogram's lines into report text, formatting every number through the report's number
 * writer.
 */
#include "app/ReportText.h"

void AppendHistogramLines(std::string& text, const LengthHisto& histogram, char separator,
                          ReportsNumberText& numbers)
{
    histogram.AppendLines(text, separator,
                          [&numbers](std::string& line, auto value) { numbers.Append(line, value); });
}
