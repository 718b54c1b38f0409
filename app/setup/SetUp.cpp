#include "app/setup/SetUp.h"

#include "app/enzyme_sets/EnzymeSetSettings.h"
#include "app/setup/Run.h"
#include "app/setup/InputFiles.h"
#include "app/setup/MatchSettings.h"
#include "app/setup/OutputNames.h"
#include "app/setup/PrimersAndEnzymes.h"
#include "app/setup/ProfileSetUp.h"
#include "app/setup/ResultsDirectory.h"
#include "app/setup/RunTaxonomy.h"
#include "params/TxtParamExcept.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* SetupSeparator = "\n-------------------------------------------------\n";

// Nothing is written yet when the file is wrong: no results directory.
ParameterFileInput ReadParameterFile(TxtParamChain& chain, const ParameterFileChoice& choice)
{
    try {
        return {choice.FileName, chain.ReadFromFile(choice.FileName), choice.Interactive};
    } catch (const TxtParamExcept& error) {
        std::ostringstream text;
        error.Print(text);
        throw RunError(text.str(), RunError::Form::Verbatim);
    }
}

// A merge reads statistics files instead of sequences: DNA_File_Names is
// then not required, and a list of sequence files beside it would be read
// by no one.
void CheckRequiredParameters(TxtParamChain& chain, const RunParameters& parameters)
{
    if (!parameters.ScaleOut.Merge_Statistics_Files.empty()) {
        if (!parameters.Input.DNA_File_Names.empty())
            throw RunError("ERROR: DNA_File_Names is given with Merge_Statistics_Files: a merge reads no sequence; "
                           "leave DNA_File_Names out or empty.");
        // Waived, so that the merge's listings do not name it as missing.
        chain.FindParam("DNA_File_Names")->Waive();
    }
    if (chain.CountRequiredNonSet() == 0) return;
    chain.WriteToStream(std::cout);
    std::cout << '\n';
    throw RunError("ERROR: At least one REQUIRED parameter is not set.");
}

void RaiseTo(std::int32_t& value, std::int32_t lowest) { value = std::max(value, lowest); }

void KeepDegeneration(std::int32_t& value) { value = std::clamp(value, 1, 4); }

// Out-of-range values are corrected silently, here and nowhere else. The
// listings show the corrected values, except for the matching rules: they
// keep showing those as written, and the run counts what this returns.
PrimerEnzymeParameters NormaliseParameters(RunParameters& p)
{
    KeepDegeneration(p.Input.Max_DNA_Degeneration);
    KeepDegeneration(p.Primers.Max_Primer_Degeneration);
    RaiseTo(p.Primers.Max_Degeneration_Between_Primers, -1);
    RaiseTo(p.Outputs.Number_of_Best_Primer_Histograms, -1);
    RaiseTo(p.Outputs.Minimal_Primer_Histogram_Entries, 0);
    RaiseTo(p.Enzymes.Max_Fragment_Degeneration, -1);
    RaiseTo(p.Outputs.Number_of_Best_Results, 0);
    RaiseTo(p.Outputs.Number_of_Best_Histograms, -1);
    RaiseTo(p.Outputs.Minimal_Histogram_Entries, 0);
    KeepDegeneration(p.Enzymes.Max_Enzyme_Degeneration);
    RaiseTo(p.HtmlReport.Html_Report_Combinations, 0);
    RaiseTo(p.Taxonomy.Taxonomy_Rank, 1);
    RaiseTo(p.Performance.Threads, 0);
    RaiseTo(p.PrimerRules.Min_Amplicon_Length, 0);
    RaiseTo(p.PrimerRules.Max_Amplicon_Length, 0);
    RaiseTo(p.InputLimits.Max_Record_Length, 0);
    RaiseTo(p.EnzymeSets.Enzyme_Sets_Per_Pair, 0);
    return CountedMatchSettings(p.Matching);
}

// Limits that leave no length would silently count nothing at all.
void CheckAmpliconLengthLimits(const PrimerRuleParameters& rules)
{
    if (rules.Max_Amplicon_Length == 0 || rules.Min_Amplicon_Length <= rules.Max_Amplicon_Length) return;
    throw RunError("ERROR: Min_Amplicon_Length " + std::to_string(rules.Min_Amplicon_Length) +
                   " is above Max_Amplicon_Length " + std::to_string(rules.Max_Amplicon_Length) +
                   ": no amplicon length is allowed.");
}

// Grouped amplicon files are named after the accepted file.
void CheckAcceptedGrouping(const OutputParameters& outputs)
{
    if (outputs.Group_Accepted_Into_Files && outputs.Accepted_File_Name.empty())
        throw RunError("ERROR: Accepted_File_Name not set but Group_Accepted_Into_Files is true");
}

// The instrument only matters to the resolution report and the page's
// shaded window; a run without either is not stopped for settings it never
// reads.
void CheckResolvingPowerSettings(const RunParameters& p)
{
    if (p.ResolvingPower.Resolution_Output_File_Name.empty() && p.HtmlReport.Html_Report_File_Name.empty() &&
        p.EnzymeSets.Enzyme_Sets_Output_File_Name.empty())
        return;
    CheckResolutionSettings(RunResolutionSettings(p.ResolvingPower));
}

// The enzyme sets count every sequence's T-RFs under all enzymes at once: a
// statistics file keeps only their histograms, one enzyme at a time.
void CheckEnzymeSetSettings(const RunParameters& p)
{
    if (p.EnzymeSets.Enzyme_Sets_Output_File_Name.empty()) return;
    if (!p.ScaleOut.Merge_Statistics_Files.empty())
        throw RunError("ERROR: Enzyme_Sets_Output_File_Name is given with Merge_Statistics_Files: the enzyme-set "
                       "table needs the sequences (each one's T-RFs under every enzyme), which statistics files do "
                       "not keep; name it in a run over the DNA files.");
    CheckEnzymeSetMaxSize(p.EnzymeSets.Enzyme_Set_Max_Size);
    CheckEnzymeSetWindow(RunResolutionSettings(p.ResolvingPower));
}

// Every combination of values, before anything is read or created.
void CheckParameterCombinations(const RunParameters& parameters)
{
    CheckAcceptedGrouping(parameters.Outputs);
    CheckResolvingPowerSettings(parameters);
    CheckAmpliconLengthLimits(parameters.PrimerRules);
    CheckObservedProfileSettings(parameters);
    CheckEnzymeSetSettings(parameters);
    CheckOutputNames(parameters);
}

// What the run reads opens, and no output would overwrite it. A dated
// results directory is new: it holds no input.
void CheckFiles(const RunParameters& parameters, const std::string& parameterFileName)
{
    CheckInputsOpen(parameters);
    if (!parameters.Outputs.Output_Directory_Append_Date)
        CheckOutputsAreNotInputs(parameters, parameterFileName, parameters.Outputs.Output_Directory_Root);
}

// Grouped amplicon files are named after the primers of each pair.
void CheckGroupedFileNames(const OutputParameters& outputs, const PrimersAndEnzymes& items)
{
    if (!outputs.Group_Accepted_Into_Files) return;
    for (const ForwardPrimer& primer : items.Forward) CheckGroupedFileNamePart("Forward primer", primer.Name);
    for (const ReversePrimer& primer : items.Reverse) CheckGroupedFileNamePart("Reverse primer", primer.Name);
}

}  // namespace

ResolutionSettings RunResolutionSettings(const ResolvingPowerParameters& parameters)
{
    ResolutionSettings settings;
    settings.MinLength = parameters.Detection_Min_Length;
    settings.MaxLength = parameters.Detection_Max_Length;
    settings.Resolution = parameters.Size_Resolution;
    return settings;
}

void ProcessParams(Run& run, int argc, const char* const* argv, CreatedDirectories& created)
{
    run.ParameterFile =
        ReadParameterFile(run.ParameterChain, ObtainParameterFileName(argc, argv, "Quorin_params.txt"));
    CheckRequiredParameters(run.ParameterChain, run.Parameters);
    run.CountedMatching = NormaliseParameters(run.Parameters);
    CheckParameterCombinations(run.Parameters);
    CheckFiles(run.Parameters, run.ParameterFile.Name);
    run.Lineages = LoadRunTaxonomy(run.Parameters);
    run.Profiles = LoadObservedProfiles(run.Parameters.ObservedProfiles);
    run.CalibrationMembers = LoadCalibrationMembers(run.Parameters.ObservedProfiles, run.Profiles);
    run.ResultsDirectory = CreateResultsDirectory(run.Parameters.Outputs, created);
    ClaimResultsDirectory(run.ResultsDirectory, run.ResultsLock, created);
    // The listings name the directory the run writes into, dated as made.
    run.Parameters.Outputs.Output_Directory_Root = run.ResultsDirectory;
    const std::string logDirectory = CreateAnalysisLog(run.ResultsDirectory, created);
    CopyParameterFile(run.ParameterFile, logDirectory);
    run.TranscriptStream = OpenTranscriptAndShowTitle(logDirectory, run.Parameters.Outputs.Use_Locale_Settings);
    WriteAnalysisLog(run.ParameterChain, logDirectory, run.Parameters.Outputs.Use_Locale_Settings);
    // A merge writes no sequence: the shards wrote theirs.
    if (run.Parameters.ScaleOut.Merge_Statistics_Files.empty())
        run.Sequences = OpenSequenceOutputs(run.Parameters.Outputs, run.ResultsDirectory, created);
    run.Items = DefinePrimersAndEnzymes(run.Parameters, run.TranscriptStream, logDirectory);
    CheckGroupedFileNames(run.Parameters.Outputs, run.Items);
    if (!run.Parameters.EnzymeSets.Enzyme_Sets_Output_File_Name.empty())
        CheckEnzymeSetCount(static_cast<std::size_t>(run.Parameters.EnzymeSets.Enzyme_Set_Max_Size),
                            run.Items.Enzymes.size());
    run.Profiles = ResolveObservedProfiles(std::move(run.Profiles), run.Parameters.ObservedProfiles, run.Items);
    TellObservedProfileNotes(run.Profiles, run.Items, run.TranscriptStream);
    std::cout << SetupSeparator;
    run.TranscriptStream << SetupSeparator;
}
