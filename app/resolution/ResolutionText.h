#pragma once
// The figures of one row as the resolution report writes them: counts as
// integers, percentages with two decimals, Simpson with four, all rounded
// half up from the exact counts and written with a point whatever the
// locale, so R and pandas read the table as it stands.

#include "app/resolution/ResolvingPower.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The Simpson figure as written, in ten-thousandths: what the ranking
// compares, so that rows showing the same figure tie.
std::uint64_t SimpsonAsWritten(const ResolutionFigures& figures);

// "sequences<TAB>percent_of_collection<TAB>...<TAB>resolved_taxa_percent",
// without a line end.
void AppendFigureColumns(std::string& text, const ResolutionFigures& figures);

// The same figures as (column name, text) pairs, in column order, for
// pages that show them beside a chart.
std::vector<std::pair<std::string, std::string>> FigureTexts(const ResolutionFigures& figures);
