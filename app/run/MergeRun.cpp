/*
 * Builds a run's results from shard statistics files instead of sequences. Each file is read, its
 * counting settings are completed, it is added to a StatisticsMerge seeded with this run's header,
 * and it is checked for taxa when this run counts them. The merged sum is written as this run's
 * statistics file, turned into the report model and passed to FinishRun with an input outcome
 * assembled from the shards' file records.
 */
#include "app/run/MergeRun.h"

#include "app/outputs/RunReports.h"
#include "app/outputs/RunStatisticsFile.h"
#include "app/setup/CountingSettings.h"
#include "app/setup/Run.h"
#include "app/run/RunFinish.h"
#include "app/setup/RunTaxonomy.h"
#include "app/shards/StatisticsMerge.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

ShardStatistics ReadStatisticsFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in.is_open())
        throw RunError("ERROR: Statistics file \"" + fileName + "\" cannot be opened: " + std::strerror(errno) + ".");
    ShardStatistics shard = ReadStatistics(in, fileName);
    // The settings are completed before merge.Add receives the shard.
    CompleteCountingSettings(shard.Header.Settings);
    return shard;
}

// What the shards' sequence loops saw, as one loop over all their files.
InputOutcome MergedOutcome(const std::vector<InputFileRecords>& files, std::uint64_t sequences)
{
    InputOutcome outcome;
    outcome.fileCount = files.size();
    for (const InputFileRecords& file : files)
        if (!file.opened) outcome.unreadFiles.push_back(file.name);
    outcome.analysedSequences = static_cast<unsigned>(sequences);
    return outcome;
}

}  // namespace

int RunMergedAnalysis(Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    std::ostream& transcript = run.TranscriptStream;
    StatisticsMerge merge(RunStatisticsHeader(run));
    for (const std::string& fileName : run.Parameters.ScaleOut.Merge_Statistics_Files) {
        TellConsoleAndTranscript(transcript, "\nReading statistics file: ", fileName, "... ");
        const ShardStatistics shard = ReadStatisticsFile(fileName);
        merge.Add(shard, fileName);
        // A shard without taxa fails only when this run counts taxa; a run that counts none merges
        // it.
        if (!shard.Header.CarriesTaxa && RunCountsTaxa(run.Parameters))
            throw RunError("ERROR: Statistics file \"" + fileName +
                           "\" carries no taxa (its run set Statistics_Taxa NO and asked for no taxa output); "
                           "the taxa tables, the resolution report, observed profiles and the page's taxa need "
                           "them. Merge files of shards run with Statistics_Taxa YES.");
        TellConsoleAndTranscript(transcript, "OK.\n", "Valid DNA sequences in file:          ",
                                 shard.Statistics.Sequences, "\n");
    }
    TellConsoleAndTranscript(transcript, "Total merged valid DNA sequences:     ", merge.Statistics().Sequences, "\n");
    TellMissingTaxonomyIds(transcript, merge.MissingTaxonomyIds());
    if (RunTellsUnclassifiedShare(run.Parameters))
        TellUnclassifiedShare(transcript, UnclassifiedShareOf(merge.Taxa()),
                              static_cast<std::size_t>(run.Parameters.Taxonomy.Taxonomy_Rank));
    // Written from the merge's own accessors, before the Take calls below hand its taxa and
    // statistics to the model.
    WriteRunStatisticsFile(run, merge.Header(), merge.Statistics(), merge.Taxa());
    const std::vector<InputFileRecords> files = merge.Files();
    const InputOutcome outcome = MergedOutcome(files, merge.Statistics().Sequences);
    // A run that counts no taxa gets empty taxon counts, even from shards that carried them.
    TaxonCounts taxa = RunCountsTaxa(run.Parameters) ? merge.TakeTaxa() : TaxonCounts{};
    const ReportModel model = BuildRunReportModel(run.Items, merge.TakeStatistics(), std::move(taxa));
    // start was taken before the first file was read, so the run's time covers both reading and
    // merging.
    return FinishRun(run, model, EndSizeModels{}, {}, outcome, files, start);
}
