/*
 * Ties size calibration into the run. Before the sequence loop it creates the collector for the
 * calibration members' T-RFs. After the loop it pairs those T-RFs with the observed profiles,
 * reports each end's fit on the console and in the transcript, and writes the calibration table.
 * Both steps take the primer pair from RunProfileMatchSettings, so the collector and the
 * calibration use the same pair.
 */
#include "app/outputs/RunCalibration.h"

#include "app/calibration/CalibrationTable.h"
#include "app/calibration/SizeCalibration.h"
#include "app/setup/ProfileSetUp.h"
#include "util/ConsoleUtils.h"
#include "util/OutputCheck.h"

namespace {

std::vector<std::string> EnzymeNames(const Run& run)
{
    std::vector<std::string> names;
    for (const ReportItemName& name : ReportNamesOf(run.Items.Enzymes)) names.push_back(name.Shown);
    return names;
}

}  // namespace

std::unique_ptr<MemberFragments> CreateMemberFragments(const Run& run)
{
    // Without calibration members there is no collector, and CalibrateRunSizes later returns empty
    // models.
    if (run.CalibrationMembers.empty()) return nullptr;
    const ProfileMatchSettings pair = RunProfileMatchSettings(run.Parameters.ObservedProfiles, run.Items);
    std::vector<std::string> ids;
    // The ids follow the order of CalibrationMembers.
    for (const CalibrationMember& member : run.CalibrationMembers) ids.push_back(member.SequenceId);
    return std::make_unique<MemberFragments>(ids, pair.ForwardIndex, pair.ReverseIndex, run.Items.Enzymes.size());
}

EndSizeModels CalibrateRunSizes(Run& run, const MemberFragments* members)
{
    if (members == nullptr) return {};
    const ProfileMatchSettings matching = RunProfileMatchSettings(run.Parameters.ObservedProfiles, run.Items);
    const SizeCalibration calibration = CalibrateSizes(run.Profiles, run.CalibrationMembers, *members,
                                                       {matching.Shift, matching.MinRelativeArea});
    // These are the shown names, indexed like the run's enzymes, as the notes and the table use
    // them.
    const std::vector<std::string> enzymes = EnzymeNames(run);
    for (const std::string& note : CalibrationNotes(calibration, enzymes))
        TellConsoleAndTranscript(run.TranscriptStream, note, '\n');
    for (const EndFit& fit : calibration.Fits)
        TellConsoleAndTranscript(run.TranscriptStream, CalibrationLine(fit), '\n');
    // WriteOutputFile writes nothing when the file name is empty; the console and transcript lines
    // above are written in any case.
    WriteOutputFile(run.ResultsDirectory, run.Parameters.ObservedProfiles.Calibration_Output_File_Name,
                    [&](std::ostream& out) { WriteCalibrationTable(out, calibration, enzymes); });
    return calibration.Models();
}
