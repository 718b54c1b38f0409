#include "app/outputs/RunProfiles.h"

#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"
#include "app/profiles/ProfileDecimal.h"
#include "app/profiles/ProfileFile.h"
#include "app/profiles/ProfileRunItems.h"
#include "app/profiles/ProfileTables.h"
#include "util/RunError.h"

#include <sstream>

namespace {

std::string Shown(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

void CheckOutputsHaveProfiles()
{
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"Profile_Matches_File_Name",
                                                                                  &Profile_Matches_File_Name},
                                      {"Profile_Summary_File_Name", &Profile_Summary_File_Name}})
        if (!value->empty() && !RunMatchesProfiles())
            throw RunError(std::string("ERROR: ") + name + " is set, but Observed_Profile_File_Names names no file.");
}

void CheckProfilesHaveUse()
{
    if (Profile_Matches_File_Name.empty() && Profile_Summary_File_Name.empty() && Html_Report_File_Name.empty())
        throw RunError("ERROR: Observed_Profile_File_Names is set, but nothing reads the profiles: set "
                       "Profile_Matches_File_Name, Profile_Summary_File_Name or Html_Report_File_Name.");
    if (Observed_Forward_Primer.empty() || Observed_Reverse_Primer.empty())
        throw RunError("ERROR: Observed_Profile_File_Names needs Observed_Forward_Primer and Observed_Reverse_Primer: "
                       "the primer pair of the profiles.");
}

void CheckNumbers()
{
    if (!MillionthsOf(Observed_Size_Shift))
        throw RunError("ERROR: Observed_Size_Shift " + Shown(Observed_Size_Shift) + " is not a size in bp.");
    const std::optional<std::int64_t> tolerance = MillionthsOf(Observed_Size_Tolerance);
    if (!tolerance || *tolerance < 0)
        throw RunError("ERROR: Observed_Size_Tolerance " + Shown(Observed_Size_Tolerance) +
                       " is not a size of 0 bp or more.");
    const std::optional<std::int64_t> minimum = MillionthsOf(Observed_Min_Relative_Area);
    if (!minimum || *minimum < 0 || *minimum > 100 * MillionthsPerUnit)
        throw RunError("ERROR: Observed_Min_Relative_Area " + Shown(Observed_Min_Relative_Area) +
                       " is not a percentage from 0 to 100.");
}

std::size_t PrimerIndex(const char* parameter, const std::string& name, const std::vector<ReportItemName>& items,
                        const NucDuplicates& duplicates, const char* kind)
{
    const std::optional<std::size_t> index = FindRunItem(name, items, duplicates);
    if (index) return *index;
    throw RunError(std::string("ERROR: ") + parameter + " " + name + " is not a " + kind + " primer of the run (" +
                   RunItemNames(items) + ").");
}

void WriteTable(const std::string& fileName, const std::vector<SampleMatch>& samples, const ReportModel& model,
                void (*write)(std::ostream&, const std::vector<SampleMatch>&, const ReportModel&))
{
    WriteOutputFile(OutputDirectoryRoot, fileName, [&](std::ostream& out) { write(out, samples, model); });
}

}  // namespace

bool RunMatchesProfiles() { return !Observed_Profile_File_Names.empty(); }

ProfileMatchSettings RunProfileMatchSettings()
{
    ProfileMatchSettings settings;
    settings.ForwardIndex = PrimerIndex("Observed_Forward_Primer", Observed_Forward_Primer,
                                        ReportNamesOf(ForwardPrimers), DefaultForwardPrimerDictionary.Duplicates(),
                                        "forward");
    settings.ReverseIndex = PrimerIndex("Observed_Reverse_Primer", Observed_Reverse_Primer,
                                        ReportNamesOf(ReversePrimers), DefaultReversePrimerDictionary.Duplicates(),
                                        "reverse");
    settings.Shift = MillionthsOf(Observed_Size_Shift).value_or(0);
    settings.Tolerance = MillionthsOf(Observed_Size_Tolerance).value_or(0);
    settings.MinRelativeArea = MillionthsOf(Observed_Min_Relative_Area).value_or(0);
    return settings;
}

void CheckObservedProfileSettings()
{
    CheckOutputsHaveProfiles();
    if (!RunMatchesProfiles()) return;
    CheckProfilesHaveUse();
    CheckNumbers();
}

void LoadObservedProfiles()
{
    if (RunMatchesProfiles()) RunObservedProfiles = ReadObservedProfileFiles(Observed_Profile_File_Names);
}

void ResolveObservedProfiles()
{
    if (!RunMatchesProfiles()) return;
    RunProfileMatchSettings();  // stops for a primer the run does not have
    ResolveProfileEnzymes(RunObservedProfiles, ReportNamesOf(Enzymes), DefaultEnzymeDictionary.Duplicates());
}

std::vector<SampleMatch> RunProfileMatches(const ReportModel& model)
{
    if (!RunMatchesProfiles()) return {};
    return MatchProfiles(RunObservedProfiles, model, RunProfileMatchSettings());
}

void WriteRunProfileTables(const ReportModel& model)
{
    if (Profile_Matches_File_Name.empty() && Profile_Summary_File_Name.empty()) return;
    const std::vector<SampleMatch> samples = RunProfileMatches(model);
    WriteTable(Profile_Matches_File_Name, samples, model, WriteProfileMatchesTable);
    WriteTable(Profile_Summary_File_Name, samples, model, WriteProfileSummaryTable);
}
