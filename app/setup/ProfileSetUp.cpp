/*
 * Checks the observed-profile parameters, reads the peak tables and the calibration members, and
 * resolves the profiles' primer and enzyme names against the run's items.
 * CheckObservedProfileSettings validates combinations and numbers before any file is read,
 * converting sizes and percentages to millionths through MillionthsOf. LoadObservedProfiles builds
 * read options from the sample sheet and dye ends. LoadCalibrationMembers needs those loaded
 * profiles, because every member's sample must have one. ResolveObservedProfiles and
 * RunProfileMatchSettings need the defined PrimersAndEnzymes, and RunProfileMatchSettings relies
 * on CheckNumbers having rejected unconvertible numbers.
 */
#include "app/setup/ProfileSetUp.h"

#include "app/calibration/CalibrationMembers.h"
#include "app/profiles/DyeEnds.h"
#include "app/profiles/ProfileDecimal.h"
#include "app/profiles/ProfileFile.h"
#include "app/profiles/ProfileRunItems.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <set>
#include <stdexcept>

#include <sstream>

namespace {

// Formats a number for an error message with the stream's default precision of six significant
// digits, so 0.1234567 shows as 0.123457.
std::string Shown(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

void CheckOutputsHaveProfiles(const ObservedProfileParameters& p)
{
    // Both output names need profiles to report on; the first one set, in list order, names itself
    // in the error.
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"Profile_Matches_File_Name",
                                                                                  &p.Profile_Matches_File_Name},
                                      {"Profile_Summary_File_Name", &p.Profile_Summary_File_Name}})
        if (!value->empty() && !RunMatchesProfiles(p))
            throw RunError(std::string("ERROR: ") + name + " is set, but Observed_Profile_File_Names names no file.");
}

// The export-reading and calibration parameters only serve profiles; a
// merge has no sequence whose T-RFs a mock community could be paired with.
void CheckExportAndCalibration(const RunParameters& parameters)
{
    const ObservedProfileParameters& p = parameters.ObservedProfiles;
    for (const auto& [name, value] :
         {std::pair<const char*, const std::string*>{"Observed_Sample_Sheet", &p.Observed_Sample_Sheet},
          {"Observed_Dye_Ends", &p.Observed_Dye_Ends},
          {"Observed_Calibration_File", &p.Observed_Calibration_File}})
        if (!value->empty() && !RunMatchesProfiles(p))
            throw RunError(std::string("ERROR: ") + name + " is set, but Observed_Profile_File_Names names no file.");
    // A calibration output has nothing to write without members to calibrate with.
    if (!p.Calibration_Output_File_Name.empty() && p.Observed_Calibration_File.empty())
        throw RunError("ERROR: Calibration_Output_File_Name is set, but Observed_Calibration_File names no file.");
    if (!p.Observed_Calibration_File.empty() && !parameters.ScaleOut.Merge_Statistics_Files.empty())
        throw RunError("ERROR: Observed_Calibration_File cannot calibrate a merge: the statistics files carry no "
                       "sequence's T-RFs. Calibrate in a run that reads the DNA files.");
    // An empty dye-ends text needs no parsing.
    if (p.Observed_Dye_Ends.empty()) return;
    try {
        // Parsed here only to validate and the result is dropped; LoadObservedProfiles parses it
        // again, and this check ensures that second parse cannot throw a bare invalid_argument.
        ParseDyeEnds(p.Observed_Dye_Ends);
    } catch (const std::invalid_argument& reason) {
        throw RunError("ERROR: Observed_Dye_Ends " + p.Observed_Dye_Ends + ": " + reason.what() +
                       " (write dye letters and ends, e.g. B:forward G:reverse).");
    }
}

void CheckProfilesHaveUse(const ObservedProfileParameters& p, const std::string& htmlReportFileName)
{
    // Profiles that no output reads are refused, so at least one of the three outputs must be
    // named.
    if (p.Profile_Matches_File_Name.empty() && p.Profile_Summary_File_Name.empty() && htmlReportFileName.empty())
        throw RunError("ERROR: Observed_Profile_File_Names is set, but nothing reads the profiles: set "
                       "Profile_Matches_File_Name, Profile_Summary_File_Name or Html_Report_File_Name.");
    if (p.Observed_Forward_Primer.empty() || p.Observed_Reverse_Primer.empty())
        throw RunError("ERROR: Observed_Profile_File_Names needs Observed_Forward_Primer and Observed_Reverse_Primer: "
                       "the primer pair of the profiles.");
}

void CheckNumbers(const ObservedProfileParameters& p)
{
    // An empty optional means the value cannot be held as millionths; any sign is allowed for a
    // shift.
    if (!MillionthsOf(p.Observed_Size_Shift))
        throw RunError("ERROR: Observed_Size_Shift " + Shown(p.Observed_Size_Shift) + " is not a size in bp.");
    const std::optional<std::int64_t> tolerance = MillionthsOf(p.Observed_Size_Tolerance);
    if (!tolerance || *tolerance < 0)
        throw RunError("ERROR: Observed_Size_Tolerance " + Shown(p.Observed_Size_Tolerance) +
                       " is not a size of 0 bp or more.");
    const std::optional<std::int64_t> minimum = MillionthsOf(p.Observed_Min_Relative_Area);
    // The percentage is compared in millionths too, so its upper bound is 100 * MillionthsPerUnit
    // rather than 100.
    if (!minimum || *minimum < 0 || *minimum > 100 * MillionthsPerUnit)
        throw RunError("ERROR: Observed_Min_Relative_Area " + Shown(p.Observed_Min_Relative_Area) +
                       " is not a percentage from 0 to 100.");
}

std::size_t PrimerIndex(const char* parameter, const std::string& name, const std::vector<ReportItemName>& items,
                        const NucDuplicates& duplicates, const char* kind)
{
    // The lookup also receives the dictionary's duplicates; on failure the message lists the run's
    // primer names so the user can pick one.
    const std::optional<std::size_t> index = FindRunItem(name, items, duplicates);
    if (index) return *index;
    throw RunError(std::string("ERROR: ") + parameter + " " + name + " is not a " + kind + " primer of the run (" +
                   RunItemNames(items) + ").");
}

}  // namespace

bool RunMatchesProfiles(const ObservedProfileParameters& parameters)
{
    return !parameters.Observed_Profile_File_Names.empty();
}

ProfileMatchSettings RunProfileMatchSettings(const ObservedProfileParameters& p, const PrimersAndEnzymes& items)
{
    ProfileMatchSettings settings;
    // The index points into items.Forward, whose report names ReportNamesOf lists in the same
    // order.
    settings.ForwardIndex = PrimerIndex("Observed_Forward_Primer", p.Observed_Forward_Primer,
                                        ReportNamesOf(items.Forward), items.ForwardDictionary.Duplicates(), "forward");
    settings.ReverseIndex = PrimerIndex("Observed_Reverse_Primer", p.Observed_Reverse_Primer,
                                        ReportNamesOf(items.Reverse), items.ReverseDictionary.Duplicates(), "reverse");
    // value_or(0) is only a fallback: CheckObservedProfileSettings has already refused any value
    // MillionthsOf cannot convert.
    settings.Shift = MillionthsOf(p.Observed_Size_Shift).value_or(0);
    settings.Tolerance = MillionthsOf(p.Observed_Size_Tolerance).value_or(0);
    settings.MinRelativeArea = MillionthsOf(p.Observed_Min_Relative_Area).value_or(0);
    return settings;
}

void CheckObservedProfileSettings(const RunParameters& parameters)
{
    const ObservedProfileParameters& profiles = parameters.ObservedProfiles;
    // These two checks run even without profiles, since they catch parameters that need profiles;
    // the others apply only when files are named.
    CheckOutputsHaveProfiles(profiles);
    CheckExportAndCalibration(parameters);
    if (!RunMatchesProfiles(profiles)) return;
    CheckProfilesHaveUse(profiles, parameters.HtmlReport.Html_Report_File_Name);
    CheckNumbers(profiles);
}

ObservedProfiles LoadObservedProfiles(const ObservedProfileParameters& parameters)
{
    // Without profile files the result is empty and no file is touched.
    if (!RunMatchesProfiles(parameters)) return {};
    ProfileReadOptions options;
    SampleSheet sheet;
    if (!parameters.Observed_Sample_Sheet.empty()) {
        sheet = ReadSampleSheet(parameters.Observed_Sample_Sheet);
        // Options holds the address of the local sheet, so the files must be read before this
        // function returns.
        options.Sheet = &sheet;
    }
    if (!parameters.Observed_Dye_Ends.empty()) options.DyeEnds = ParseDyeEnds(parameters.Observed_Dye_Ends);
    return ReadObservedProfileFiles(parameters.Observed_Profile_File_Names, options);
}

std::vector<CalibrationMember> LoadCalibrationMembers(const ObservedProfileParameters& parameters,
                                                      const ObservedProfiles& profiles)
{
    if (parameters.Observed_Calibration_File.empty()) return {};
    std::vector<CalibrationMember> members = ReadCalibrationFile(parameters.Observed_Calibration_File);
    // Samples are collected from every profile, so a sample counts whichever enzyme its profiles
    // were measured with.
    std::set<std::string> samples;
    for (const ObservedProfile& profile : profiles.Profiles) samples.insert(profile.Sample);
    // The first member whose sample has no profile stops the run with its line in the calibration
    // file.
    for (const CalibrationMember& member : members)
        if (samples.count(member.Sample) == 0)
            throw RunError("ERROR: Observed_Calibration_File " + parameters.Observed_Calibration_File + ", line " +
                           std::to_string(member.Line) + ": sample " + member.Sample +
                           " has no observed profile.");
    return members;
}

void TellObservedProfileNotes(const ObservedProfiles& profiles, const PrimersAndEnzymes& items,
                              std::ostream& transcript)
{
    for (const SkippedPeaks& skipped : profiles.Skipped)
        TellConsoleAndTranscript(transcript, SkippedPeaksNote(skipped), '\n');
    // SamplesOfOneEnzyme yields enzyme indexes into items.Enzymes, read here through their report
    // names.
    const std::vector<ReportItemName> enzymes = ReportNamesOf(items.Enzymes);
    for (const auto& [sample, enzyme] : SamplesOfOneEnzyme(profiles))
        TellConsoleAndTranscript(transcript, "Note: sample " + sample + " has profiles of one enzyme only (" +
                                                 enzymes[enzyme].Shown +
                                                 "): consistency across enzymes cannot narrow its taxa.",
                                 '\n');
}

ObservedProfiles ResolveObservedProfiles(ObservedProfiles profiles, const ObservedProfileParameters& parameters,
                                         const PrimersAndEnzymes& items)
{
    if (!RunMatchesProfiles(parameters)) return profiles;
    // The returned settings are discarded; the call is made for its RunError on a primer the run
    // lacks.
    RunProfileMatchSettings(parameters, items);  // stops for a primer the run does not have
    // Resolves the enzymes in the by-value copy, which is then returned, leaving the caller's
    // profiles untouched.
    ResolveProfileEnzymes(profiles, ReportNamesOf(items.Enzymes), items.EnzymeDictionary.Duplicates());
    return profiles;
}
