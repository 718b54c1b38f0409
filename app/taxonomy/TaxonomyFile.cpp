/*
 * Reads taxonomy files into one table that maps a sequence id to the lineage text of its second
 * tab-separated field. Lines are read one at a time: a trailing CR is dropped, blank lines and
 * QIIME 2 heading lines are skipped, and every other line must split at a tab. A repeated id is
 * accepted only with the same lineage. Each error stops the read with a RunError naming the file
 * and line.
 */
#include "app/taxonomy/TaxonomyFile.h"

#include "util/RunError.h"
#include "util/TxtUtils.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

namespace {

[[noreturn]] void StopAtLine(const std::string& fileName, std::size_t line, const std::string& reason)
{
    throw RunError("ERROR: Taxonomy file " + fileName + ", line " + std::to_string(line) + ": " + reason + ".");
}

bool IsBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// QIIME 2 writes `Feature ID<TAB>Taxon<TAB>Confidence` above its lines, and
// its metadata may carry `#q2:types` directives; neither names a sequence.
bool IsQiimeHeading(const std::string& line, bool firstLine)
{
    // This is a prefix test, and it applies on every line, not just the first.
    if (line.rfind("#q2:", 0) == 0) return true;
    if (!firstLine) return false;
    const std::string_view text(line);
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos) return false;
    // With no second tab the length overflows past the end, and substr clamps it to the rest of
    // the line.
    const std::string_view second = text.substr(tab + 1, text.find('\t', tab + 1) - tab - 1);
    return SameIgnoringAsciiCase(second, "Taxon");
}

void AddLine(const std::string& line, const std::string& fileName, std::size_t lineNumber, TaxonomyTable& table)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) StopAtLine(fileName, lineNumber, "no tab separates a sequence id from its lineage");
    if (tab == 0) StopAtLine(fileName, lineNumber, "the sequence id is empty");
    const std::size_t end = line.find('\t', tab + 1);
    const std::string_view lineage =
        std::string_view(line).substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
    // The first lineage stays. A later line with the same id and the same lineage is accepted
    // silently.
    const auto [entry, added] = table.try_emplace(line.substr(0, tab), lineage);
    if (!added && entry->second != lineage)
        StopAtLine(fileName, lineNumber, "sequence id " + entry->first + " was given another lineage before");
}

}  // namespace

void ReadTaxonomy(std::istream& in, const std::string& fileName, TaxonomyTable& table)
{
    std::string line;
    std::size_t lineNumber = 0;
    bool firstLine = true;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlankLine(line)) continue;
        const bool heading = IsQiimeHeading(line, firstLine);
        // Only the first non-blank line can be the heading.
        firstLine = false;
        if (heading) continue;
        AddLine(line, fileName, lineNumber, table);
    }
    // End of file sets eof and fail but not bad, so only a real read failure reaches this throw.
    if (in.bad()) throw RunError("ERROR: Taxonomy file " + fileName + " could not be read to its end.");
}

TaxonomyTable ReadTaxonomyFiles(const std::vector<std::string>& fileNames)
{
    TaxonomyTable table;
    for (const std::string& name : fileNames) {
        std::ifstream in(name, std::ios::binary);
        if (!in.is_open())
            throw RunError("ERROR: Taxonomy file " + name + " could not be opened: " + std::strerror(errno) + ".");
        ReadTaxonomy(in, name, table);
    }
    return table;
}
