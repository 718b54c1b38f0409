#include "app/setup/SetUp.h"

#include "app/run/Quorin_globals.h"
#include "app/setup/MatchSettings.h"
#include "app/setup/ResultsDirectory.h"
#include "app/outputs/RunProfiles.h"
#include "app/setup/RunTaxonomy.h"
#include "params/TxtParamExcept.h"
#include "util/ConsoleUtils.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* SetupSeparator = "\n-------------------------------------------------\n";

// Nothing is written yet when the file is wrong: no results directory.
void ReadParameterFile()
{
    try {
        Parameters_FileText = EnzParams.ReadFromFile(Parameters_FileName);
    } catch (const TxtParamExcept& error) {
        std::ostringstream text;
        error.Print(text);
        throw RunError(text.str(), RunError::Form::Verbatim);
    }
}

// A merge reads statistics files instead of sequences: DNA_File_Names is
// then not required, and a list of sequence files beside it would be read
// by no one.
void CheckRequiredParameters()
{
    if (!Merge_Statistics_Files.empty()) {
        if (!DNA_FileNames.empty())
            throw RunError("ERROR: DNA_File_Names is given with Merge_Statistics_Files: a merge reads no sequence; "
                           "leave DNA_File_Names out or empty.");
        // Waived, so that the merge's listings do not name it as missing.
        EnzParams.FindParam("DNA_File_Names")->Waive();
    }
    if (EnzParams.CountRequiredNonSet() == 0) return;
    EnzParams.WriteToStream(std::cout);
    std::cout << '\n';
    throw RunError("ERROR: At least one REQUIRED parameter is not set.");
}

void RaiseTo(std::int32_t& value, std::int32_t lowest) { value = std::max(value, lowest); }

void KeepDegeneration(std::int32_t& value) { value = std::clamp(value, 1, 4); }

// Out-of-range values are corrected silently, here and nowhere else. The
// listings show the corrected values, except for the matching rules: they
// keep showing those as written.
void NormaliseParameters()
{
    CountedPrimerEnzymeParams = CountedMatchSettings(GlobalPrimerEnzymeParams);
    KeepDegeneration(Max_DNA_Degeneration);
    KeepDegeneration(Max_Primer_Degeneration);
    RaiseTo(Max_Degeneration_Between_Primers, -1);
    RaiseTo(Number_of_Best_Primer_Histograms, -1);
    RaiseTo(Minimal_Primer_Histogram_Entries, 0);
    RaiseTo(Max_Fragment_Degeneration, -1);
    RaiseTo(Number_of_Best_Results, 0);
    RaiseTo(Number_of_Best_Histograms, -1);
    RaiseTo(Minimal_Histogram_Entries, 0);
    KeepDegeneration(Max_Enzyme_Degeneration);
    RaiseTo(Html_Report_Combinations, 0);
    RaiseTo(Taxonomy_Rank, 1);
    RaiseTo(Threads, 0);
    RaiseTo(Min_Amplicon_Length, 0);
    RaiseTo(Max_Amplicon_Length, 0);
}

// Limits that leave no length would silently count nothing at all.
void CheckAmpliconLengthLimits()
{
    if (Max_Amplicon_Length == 0 || Min_Amplicon_Length <= Max_Amplicon_Length) return;
    throw RunError("ERROR: Min_Amplicon_Length " + std::to_string(Min_Amplicon_Length) + " is above Max_Amplicon_Length " +
                   std::to_string(Max_Amplicon_Length) + ": no amplicon length is allowed.");
}

// Grouped amplicon files are named after the accepted file.
void CheckAcceptedGrouping()
{
    if (GroupAcceptedIntoFiles && Accepted_File_Name.empty())
        throw RunError("ERROR: Accepted_File_Name not set but Group_Accepted_Into_Files is true");
}

// The instrument only matters to the resolution report and the page's
// shaded window; a run without either is not stopped for settings it never
// reads.
void CheckResolvingPowerSettings()
{
    if (Resolution_Output_File_Name.empty() && Html_Report_File_Name.empty()) return;
    CheckResolutionSettings(RunResolutionSettings());
}

}  // namespace

ResolutionSettings RunResolutionSettings()
{
    ResolutionSettings settings;
    settings.MinLength = Detection_Min_Length;
    settings.MaxLength = Detection_Max_Length;
    settings.Resolution = Size_Resolution;
    return settings;
}

void ProcessParams(int argc, const char* const* argv, CreatedDirectories& created)
{
    RegisterRunParameters(EnzParams);
    ObtainParameterFileName(argc, argv, Parameters_FileName, "Quorin_params.txt");
    ReadParameterFile();
    CheckRequiredParameters();
    NormaliseParameters();
    CheckAcceptedGrouping();
    CheckResolvingPowerSettings();
    CheckAmpliconLengthLimits();
    CheckObservedProfileSettings();
    LoadRunTaxonomy();
    LoadObservedProfiles();
    const std::string logDirectory = CreateResultsDirectoryAndLog(created);
    DefinePrimersAndEnzymes(logDirectory);
    ResolveObservedProfiles();
    std::cout << SetupSeparator;
    ScreenStream << SetupSeparator;
}
