#pragma once
// The enzyme-set table: a tidy table (tab-separated, one header line, one
// row per primer pair, end and set of enzymes) of RankEnzymeSets' rows,
// numbers with a point whatever the locale, for R and pandas.

#include "app/enzyme_sets/EnzymeSetRanking.h"
#include "app/reports/ReportModel.h"

#include <ostream>
#include <string>
#include <vector>

// The column names, and a row's cells as the table writes them.
std::vector<std::string> EnzymeSetColumns();
std::vector<std::string> EnzymeSetCells(const ReportModel& model, const EnzymeSetRow& row);

// The header line and one line per row, in the order given.
void WriteEnzymeSetTable(std::ostream& out, const ReportModel& model, const std::vector<EnzymeSetRow>& rows);

// The table into settings.Directory/settings.FileName; nothing without a
// name. A failed write ends the run naming the file.
void WriteEnzymeSetReport(const ReportModel& model, const std::vector<EnzymeSetRow>& rows,
                          const EnzymeSetSettings& settings);
