/*
 * Connects the enzyme-set table to the run. It makes the settings from run parameters and creates
 * the per-sequence bin collector only when the table is requested. After the loop it ranks the
 * sets and writes the report. The collector and the settings both take their resolution settings
 * from the same ResolvingPower parameters.
 */
#include "app/outputs/RunEnzymeSets.h"

#include "app/enzyme_sets/EnzymeSetTable.h"
#include "app/sequence/parallel/EvaluationPool.h"
#include "app/setup/SetUp.h"

EnzymeSetSettings RunEnzymeSetSettings(const Run& run)
{
    const EnzymeSetParameters& parameters = run.Parameters.EnzymeSets;
    EnzymeSetSettings settings;
    settings.Directory = run.ResultsDirectory;
    settings.FileName = parameters.Enzyme_Sets_Output_File_Name;
    settings.Instrument = RunResolutionSettings(run.Parameters.ResolvingPower);
    settings.MaxSize = static_cast<std::size_t>(parameters.Enzyme_Set_Max_Size);
    settings.PerPair = static_cast<std::size_t>(parameters.Enzyme_Sets_Per_Pair);
    // The thread count goes through EvaluationThreads, the same helper the sequence evaluation
    // uses.
    settings.Threads = EvaluationThreads(run.Parameters.Performance.Threads);
    return settings;
}

std::unique_ptr<SequenceBinCollector> CreateSequenceBinCollector(const Run& run)
{
    // An empty table name means no collector, so RankRunEnzymeSets later returns no rows.
    if (run.Parameters.EnzymeSets.Enzyme_Sets_Output_File_Name.empty()) return nullptr;
    return std::make_unique<SequenceBinCollector>(run.Items.Forward.size(), run.Items.Reverse.size(),
                                                  run.Items.Enzymes.size(),
                                                  RunResolutionSettings(run.Parameters.ResolvingPower));
}

std::vector<EnzymeSetRow> RankRunEnzymeSets(const Run& run, const ReportModel& model,
                                            std::unique_ptr<SequenceBinCollector> collector)
{
    if (!collector) return {};
    // The peaks are taken out and the collector is released before ranking, so its memory is freed
    // while the ranking runs.
    const SequenceBins bins = collector->TakePeaks();
    collector.reset();
    return RankEnzymeSets(model, bins, RunEnzymeSetSettings(run));
}

void WriteRunEnzymeSets(const Run& run, const ReportModel& model, const std::vector<EnzymeSetRow>& rows)
{
    // The settings are rebuilt from the run, with the same values the ranking used.
    WriteEnzymeSetReport(model, rows, RunEnzymeSetSettings(run));
}
