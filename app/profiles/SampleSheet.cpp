/*
 * Reads a sample sheet through HeaderTable into a map from each sample file to its sample, enzyme
 * and line. The enzyme stays as written, to be resolved with the profiles.
 */
#include "app/profiles/SampleSheet.h"

#include "app/profiles/HeaderTable.h"

SampleSheet ReadSampleSheet(const std::string& fileName)
{
    HeaderTable table("Sample sheet", fileName);
    table.ReadFile();
    // Either header name is accepted for the file column.
    const std::size_t fileColumn = table.Column({"sample file", "sample file name"});
    const std::size_t sampleColumn = table.Column({"sample"});
    const std::size_t enzymeColumn = table.Column({"enzyme"});
    SampleSheet sheet;
    sheet.File = fileName;
    for (const HeaderTableRow& row : table.Rows()) {
        const std::string& sampleFile = table.Cell(row, fileColumn, "sample file");
        SampleSheetEntry entry{table.Cell(row, sampleColumn, "sample"), table.Cell(row, enzymeColumn, "enzyme"),
                               row.Line};
        // A quoted tab or line break would split the rows of the tidy tables.
        if (entry.Sample.find_first_of("\t\r\n") != std::string::npos)
            throw table.LineError(row.Line, "the sample holds a tab");
        // The key is the file name exactly as written, so names differing only in case are
        // separate entries. On a repeat the first entry is kept, and the error names its line.
        const auto [first, added] = sheet.SampleFiles.try_emplace(sampleFile, std::move(entry));
        if (!added)
            throw table.LineError(row.Line, "sample file " + sampleFile + " is listed twice (first on line " +
                                                std::to_string(first->second.Line) + ")");
    }
    return sheet;
}
