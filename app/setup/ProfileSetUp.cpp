#include "app/setup/ProfileSetUp.h"

#include "app/profiles/ProfileDecimal.h"
#include "app/profiles/ProfileFile.h"
#include "app/profiles/ProfileRunItems.h"
#include "util/RunError.h"

#include <sstream>

namespace {

std::string Shown(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

void CheckOutputsHaveProfiles(const ObservedProfileParameters& p)
{
    for (const auto& [name, value] : {std::pair<const char*, const std::string*>{"Profile_Matches_File_Name",
                                                                                  &p.Profile_Matches_File_Name},
                                      {"Profile_Summary_File_Name", &p.Profile_Summary_File_Name}})
        if (!value->empty() && !RunMatchesProfiles(p))
            throw RunError(std::string("ERROR: ") + name + " is set, but Observed_Profile_File_Names names no file.");
}

void CheckProfilesHaveUse(const ObservedProfileParameters& p, const std::string& htmlReportFileName)
{
    if (p.Profile_Matches_File_Name.empty() && p.Profile_Summary_File_Name.empty() && htmlReportFileName.empty())
        throw RunError("ERROR: Observed_Profile_File_Names is set, but nothing reads the profiles: set "
                       "Profile_Matches_File_Name, Profile_Summary_File_Name or Html_Report_File_Name.");
    if (p.Observed_Forward_Primer.empty() || p.Observed_Reverse_Primer.empty())
        throw RunError("ERROR: Observed_Profile_File_Names needs Observed_Forward_Primer and Observed_Reverse_Primer: "
                       "the primer pair of the profiles.");
}

void CheckNumbers(const ObservedProfileParameters& p)
{
    if (!MillionthsOf(p.Observed_Size_Shift))
        throw RunError("ERROR: Observed_Size_Shift " + Shown(p.Observed_Size_Shift) + " is not a size in bp.");
    const std::optional<std::int64_t> tolerance = MillionthsOf(p.Observed_Size_Tolerance);
    if (!tolerance || *tolerance < 0)
        throw RunError("ERROR: Observed_Size_Tolerance " + Shown(p.Observed_Size_Tolerance) +
                       " is not a size of 0 bp or more.");
    const std::optional<std::int64_t> minimum = MillionthsOf(p.Observed_Min_Relative_Area);
    if (!minimum || *minimum < 0 || *minimum > 100 * MillionthsPerUnit)
        throw RunError("ERROR: Observed_Min_Relative_Area " + Shown(p.Observed_Min_Relative_Area) +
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

}  // namespace

bool RunMatchesProfiles(const ObservedProfileParameters& parameters)
{
    return !parameters.Observed_Profile_File_Names.empty();
}

ProfileMatchSettings RunProfileMatchSettings(const ObservedProfileParameters& p, const PrimersAndEnzymes& items)
{
    ProfileMatchSettings settings;
    settings.ForwardIndex = PrimerIndex("Observed_Forward_Primer", p.Observed_Forward_Primer,
                                        ReportNamesOf(items.Forward), items.ForwardDictionary.Duplicates(), "forward");
    settings.ReverseIndex = PrimerIndex("Observed_Reverse_Primer", p.Observed_Reverse_Primer,
                                        ReportNamesOf(items.Reverse), items.ReverseDictionary.Duplicates(), "reverse");
    settings.Shift = MillionthsOf(p.Observed_Size_Shift).value_or(0);
    settings.Tolerance = MillionthsOf(p.Observed_Size_Tolerance).value_or(0);
    settings.MinRelativeArea = MillionthsOf(p.Observed_Min_Relative_Area).value_or(0);
    return settings;
}

void CheckObservedProfileSettings(const RunParameters& parameters)
{
    const ObservedProfileParameters& profiles = parameters.ObservedProfiles;
    CheckOutputsHaveProfiles(profiles);
    if (!RunMatchesProfiles(profiles)) return;
    CheckProfilesHaveUse(profiles, parameters.HtmlReport.Html_Report_File_Name);
    CheckNumbers(profiles);
}

ObservedProfiles LoadObservedProfiles(const ObservedProfileParameters& parameters)
{
    if (!RunMatchesProfiles(parameters)) return {};
    return ReadObservedProfileFiles(parameters.Observed_Profile_File_Names);
}

ObservedProfiles ResolveObservedProfiles(ObservedProfiles profiles, const ObservedProfileParameters& parameters,
                                         const PrimersAndEnzymes& items)
{
    if (!RunMatchesProfiles(parameters)) return profiles;
    RunProfileMatchSettings(parameters, items);  // stops for a primer the run does not have
    ResolveProfileEnzymes(profiles, ReportNamesOf(items.Enzymes), items.EnzymeDictionary.Duplicates());
    return profiles;
}
