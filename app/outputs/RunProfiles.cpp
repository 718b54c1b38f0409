/*
 * Matches the run's observed profiles against the report model and writes the matches and summary
 * tables from one shared result. RunProfileMatches builds the match settings from the parameters
 * and items, then puts in the calibrated end models before matching. WriteRunProfileTables matches
 * once and hands the same samples to both table writers.
 */
#include "app/outputs/RunProfiles.h"

#include "util/OutputCheck.h"
#include "app/profiles/ProfileTables.h"
#include "app/setup/ProfileSetUp.h"

namespace {

void WriteTable(const std::string& directory, const std::string& fileName, const std::vector<SampleMatch>& samples,
                const ReportModel& model,
                void (*write)(std::ostream&, const std::vector<SampleMatch>&, const ReportModel&))
{
    WriteOutputFile(directory, fileName, [&](std::ostream& out) { write(out, samples, model); });
}

}  // namespace

std::vector<SampleMatch> RunProfileMatches(const Run& run, const ReportModel& model, const EndSizeModels& models)
{
    const ObservedProfileParameters& parameters = run.Parameters.ObservedProfiles;
    if (!RunMatchesProfiles(parameters)) return {};
    ProfileMatchSettings settings = RunProfileMatchSettings(parameters, run.Items);
    // The calibrated ends replace whatever the settings carried, so this must follow
    // RunProfileMatchSettings.
    settings.Models = models;
    return MatchProfiles(run.Profiles, model, settings);
}

void WriteRunProfileTables(const Run& run, const ReportModel& model, const EndSizeModels& models)
{
    const ObservedProfileParameters& parameters = run.Parameters.ObservedProfiles;
    // With neither table named, matching is skipped entirely.
    if (parameters.Profile_Matches_File_Name.empty() && parameters.Profile_Summary_File_Name.empty()) return;
    const std::vector<SampleMatch> samples = RunProfileMatches(run, model, models);
    WriteTable(run.ResultsDirectory, parameters.Profile_Matches_File_Name, samples, model, WriteProfileMatchesTable);
    WriteTable(run.ResultsDirectory, parameters.Profile_Summary_File_Name, samples, model, WriteProfileSummaryTable);
}
