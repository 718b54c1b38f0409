/*
 * Reads a delimited table with a header line into normalised column names and numbered rows.
 * Errors name the table's description, its file and the line. Read fixes the separator from the
 * first non-blank line, which becomes the header. Later lines become rows that keep their file
 * line numbers, so Column and Cell can name the line at fault.
 */
#include "app/profiles/HeaderTable.h"

#include "app/profiles/DelimitedLine.h"
#include "app/profiles/ProfileColumns.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Lines of only blanks, tabs and commas count as empty and are skipped.
bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t,") == std::string::npos; }

}  // namespace

HeaderTable::HeaderTable(std::string what, std::string fileName) : what_(std::move(what)), file_(std::move(fileName))
{
}

RunError HeaderTable::LineError(std::size_t line, const std::string& reason) const
{
    return RunError("ERROR: " + what_ + " " + file_ + ", line " + std::to_string(line) + ": " + reason + ".");
}

void HeaderTable::Read(std::istream& in)
{
    std::string line;
    std::size_t lineNumber = 0;
    char separator = '\t';
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The byte order mark is stripped only until the header is found, so it is removed even
        // when blank lines come first.
        if (headerLine_ == 0 && line.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0)
            line.erase(0, ByteOrderMark.size());
        if (IsBlankLine(line)) continue;
        // A header of one field keeps the tab separator.
        if (headerLine_ == 0) separator = DetectSeparator(line).value_or('\t');
        std::optional<std::vector<std::string>> fields = SplitFields(line, separator);
        if (!fields) throw LineError(lineNumber, "a quoted field does not end where its field ends");
        if (headerLine_ == 0) {
            headerLine_ = lineNumber;
            for (const std::string& name : *fields) header_.push_back(NormalisedColumnName(name));
        } else {
            rows_.push_back({lineNumber, std::move(*fields)});
        }
    }
    if (in.bad()) throw RunError("ERROR: " + what_ + " " + file_ + " could not be read to its end.");
    if (headerLine_ == 0) throw RunError("ERROR: " + what_ + " " + file_ + " has no header line.");
}

void HeaderTable::ReadFile()
{
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open())
        throw RunError("ERROR: " + what_ + " " + file_ + " could not be opened: " + std::strerror(errno) + ".");
    Read(in);
}

std::size_t HeaderTable::Column(const std::vector<const char*>& names) const
{
    // Names are tried in order and the first present wins; the error names only the first.
    for (const char* name : names) {
        const auto found = std::find(header_.begin(), header_.end(), name);
        if (found != header_.end()) return static_cast<std::size_t>(found - header_.begin());
    }
    throw LineError(headerLine_, std::string("no column ") + names.front());
}

const std::string& HeaderTable::Cell(const HeaderTableRow& row, std::size_t column, const char* name) const
{
    // A missing trailing field counts as empty, as does a blank one, since fields arrive trimmed.
    if (column >= row.Fields.size() || row.Fields[column].empty())
        throw LineError(row.Line, std::string("the ") + name + " is empty");
    return row.Fields[column];
}
