#pragma once
// The small side tables of the profile parameters (a sample sheet, a mock
// community's members): a header line naming the columns, then one line
// per row, tab- or comma-separated as DelimitedLine reads them. Columns
// are found by their normalised names (ProfileColumns.h).
//
// Every fault throws a RunError "ERROR: <what> <file>, line <n>: <reason>.".

#include "util/RunError.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct HeaderTableRow {
    std::size_t Line = 0;  // 1-based
    std::vector<std::string> Fields;
};

class HeaderTable {
public:
    // `what` names the kind of file in messages ("Sample sheet").
    HeaderTable(std::string what, std::string fileName);

    // Reads `in`; a file without a header line stops.
    void Read(std::istream& in);
    // Opens and reads the file.
    void ReadFile();

    // The column of one of `names` (normalised, the first present wins);
    // a table without any stops, naming the first.
    std::size_t Column(const std::vector<const char*>& names) const;
    const std::vector<HeaderTableRow>& Rows() const { return rows_; }
    // The cell of `row` in `column`; a row too short, or an empty cell, stops.
    const std::string& Cell(const HeaderTableRow& row, std::size_t column, const char* name) const;

    RunError LineError(std::size_t line, const std::string& reason) const;

private:
    std::string what_;
    std::string file_;
    std::size_t headerLine_ = 0;
    std::vector<std::string> header_;  // normalised
    std::vector<HeaderTableRow> rows_;
};
