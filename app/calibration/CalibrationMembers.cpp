/*
 * Reads the calibration file through a HeaderTable into members in file order, one per row. A map
 * from each sample and id pair to the line it first appeared on catches a pair listed twice.
 * CalibrationSamples then gives the distinct samples in the order first seen.
 */
#include "app/calibration/CalibrationMembers.h"

#include "app/profiles/HeaderTable.h"

#include <algorithm>
#include <map>
#include <utility>

std::vector<CalibrationMember> ReadCalibrationFile(const std::string& fileName)
{
    HeaderTable table("Observed_Calibration_File", fileName);
    table.ReadFile();
    const std::size_t sampleColumn = table.Column({"sample"});
    const std::size_t idColumn = table.Column({"sequence id"});
    std::vector<CalibrationMember> members;
    std::map<std::pair<std::string, std::string>, std::size_t> lines;
    for (const HeaderTableRow& row : table.Rows()) {
        CalibrationMember member{table.Cell(row, sampleColumn, "sample"), table.Cell(row, idColumn, "sequence_id"),
                                 row.Line};
        const auto [first, added] = lines.try_emplace({member.Sample, member.SequenceId}, row.Line);
        if (!added)
            throw table.LineError(row.Line, "sequence " + member.SequenceId + " of sample " + member.Sample +
                                                " is listed twice (first on line " + std::to_string(first->second) +
                                                ")");
        members.push_back(std::move(member));
    }
    // A header with no rows is an error, not an empty calibration.
    if (members.empty()) throw RunError("ERROR: Observed_Calibration_File " + fileName + " lists no member.");
    return members;
}

std::vector<std::string> CalibrationSamples(const std::vector<CalibrationMember>& members)
{
    std::vector<std::string> samples;
    for (const CalibrationMember& member : members)
        if (std::find(samples.begin(), samples.end(), member.Sample) == samples.end()) samples.push_back(member.Sample);
    return samples;
}
