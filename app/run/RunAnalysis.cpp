#include "app/run/RunAnalysis.h"

#include "util/OutputCheck.h"
#include "app/outputs/RunCalibration.h"
#include "app/outputs/RunEnzymeSets.h"
#include "app/outputs/RunReports.h"
#include "app/outputs/RunStatisticsFile.h"
#include "app/run/MergeRun.h"
#include "app/setup/Run.h"
#include "app/run/RunFinish.h"
#include "app/sequence/GroupedAmpliconFiles.h"
#include "app/sequence/MatchingEngine.h"
#include "app/sequence/RunStatistics.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceLoop.h"
#include "app/sequence/parallel/EvaluationPool.h"
#include "app/setup/RunTaxonomy.h"

#include <chrono>
#include <memory>
#include <utility>

namespace {

std::ostream* IfOpen(std::ofstream& stream) { return stream.is_open() ? &stream : nullptr; }

SequenceOutputs RunOutputs(Run& run)
{
    const OutputParameters& parameters = run.Parameters.Outputs;
    SequenceOutputs outputs;
    outputs.Accepted = IfOpen(run.Sequences.Accepted);
    outputs.RejectedNoPrimers = IfOpen(run.Sequences.RejectedNoPrimers);
    outputs.RejectedNoEnzymes = IfOpen(run.Sequences.RejectedNoEnzymes);
    outputs.AcceptedFormat = RoutedSequenceFormat(parameters.Drop_Blanks_From_Accepted);
    outputs.RejectedFormat = RoutedSequenceFormat(parameters.Drop_Blanks_From_Rejected);
    return outputs;
}

EvaluationSettings RunEvaluationSettings(const Run& run)
{
    const RunParameters& p = run.Parameters;
    EvaluationSettings settings;
    settings.MaxDegenerationBetweenPrimers = p.Primers.Max_Degeneration_Between_Primers;
    settings.MaxFragmentDegeneration = p.Enzymes.Max_Fragment_Degeneration;
    settings.RevertWhenNoMatch = p.Primers.Revert_DNA_When_No_Match;
    settings.MinAmpliconLength = static_cast<std::uint32_t>(p.PrimerRules.Min_Amplicon_Length);
    settings.MaxAmpliconLength = static_cast<std::uint32_t>(p.PrimerRules.Max_Amplicon_Length);
    settings.MismatchPositions = !p.Taxonomy.Sequence_Table_File_Name.empty();
    // A primers-only run has no enzyme to ask for: the pair alone accepts,
    // or every amplicon would be rejected for want of a cut.
    settings.AcceptedRequiresEnzymeMatch = p.Outputs.Accepted_Requires_Enzyme_Match && !run.Items.Enzymes.empty();
    return settings;
}

SequenceReading RunSequenceReading(const Run& run)
{
    SequenceReading reading;
    reading.MaxDegeneration = run.Parameters.Input.Max_DNA_Degeneration;
    reading.UAsT = run.Parameters.InputFormats.Read_U_As_T;
    reading.MaxRecordLength = static_cast<std::uint64_t>(run.Parameters.InputLimits.Max_Record_Length);
    reading.Interactive = run.ParameterFile.Interactive;
    return reading;
}

// The grouped amplicon files of every pair, emptied; null when not wanted.
std::unique_ptr<GroupedAmpliconFiles> CreateGroupFiles(const Run& run)
{
    const OutputParameters& outputs = run.Parameters.Outputs;
    if (!outputs.Group_Accepted_Into_Files) return nullptr;
    std::vector<std::string> names;
    names.reserve(run.Items.Forward.size() * run.Items.Reverse.size());
    for (const ForwardPrimer& forward : run.Items.Forward)
        for (const ReversePrimer& reverse : run.Items.Reverse)
            names.push_back(GroupedFileName(outputs.Accepted_File_Name, forward.Name, reverse.Name));
    auto files = std::make_unique<GroupedAmpliconFiles>(run.Sequences.AcceptedDirectory, names,
                                                        outputs.Use_Locale_Settings);
    files->CreateAll();
    return files;
}

// The sequence table, opened; null when not wanted.
std::unique_ptr<SequenceTable> CreateSequenceTable(const Run& run)
{
    const std::string& fileName = run.Parameters.Taxonomy.Sequence_Table_File_Name;
    if (fileName.empty()) return nullptr;
    return std::make_unique<SequenceTable>(OutputPath(run.ResultsDirectory, StagedName(fileName)),
                                           OutputPath(run.ResultsDirectory, fileName),
                                           SequenceTableNames{ReportNamesOf(run.Items.Forward),
                                                              ReportNamesOf(run.Items.Reverse),
                                                              ReportNamesOf(run.Items.Enzymes)});
}

// What the loop leaves for the reports and the page.
struct CollectedInput {
    InputOutcome outcome;
    std::vector<InputFileRecords> files;
    TaxonCounts taxa;  // empty unless the run tallies taxa
    std::uint64_t missingTaxonomyIds = 0;
    std::unique_ptr<MemberFragments> members;  // null unless the run calibrates sizes
    std::unique_ptr<SequenceBinCollector> sets;  // null unless the run writes the enzyme-set table
};

// The lineages of the taxonomy files, when the run names any.
const TaxonomyTable* RunLineages(const Run& run)
{
    return run.Parameters.Taxonomy.Taxonomy_File_Names.empty() ? nullptr : &run.Lineages;
}

// What the commit writes besides the statistics and the routed sequences,
// owned for the length of the loop; each is null when not wanted.
struct CommitSinks {
    CommitSinks(Run& run, const RunStatistics& statistics)
        : run_(run),
          grouped(CreateGroupFiles(run)),
          lineage(RunLineages(run), static_cast<std::size_t>(run.Parameters.Taxonomy.Taxonomy_Rank)),
          tally(RunTalliesTaxa(run.Parameters)
                    ? std::make_unique<TaxonTally>(statistics.nF, statistics.nR, statistics.nE)
                    : nullptr),
          table(CreateSequenceTable(run)),
          members(CreateMemberFragments(run)),
          sets(CreateSequenceBinCollector(run))
    {
    }

    SequenceOutputs Outputs()
    {
        SequenceOutputs outputs = RunOutputs(run_);
        outputs.Grouped = grouped.get();
        outputs.Lineage = RunNeedsLineages(run_.Parameters) ? &lineage : nullptr;
        outputs.Taxa = tally.get();
        outputs.Table = table.get();
        outputs.Members = outputs.Lineage != nullptr ? members.get() : nullptr;
        outputs.Sets = outputs.Lineage != nullptr ? sets.get() : nullptr;
        return outputs;
    }

    // Flushes and closes the files; the taxa move out.
    TaxonCounts Finish()
    {
        if (grouped) grouped->FlushAll();
        if (table) table->Close();
        TellMissingTaxonomyIds(run_.TranscriptStream, lineage.MissingIds());
        if (RunTellsUnclassifiedShare(run_.Parameters))
            TellUnclassifiedShare(run_.TranscriptStream,
                                  {lineage.Records(), lineage.Unclassified(), lineage.UnclassifiedExamples()},
                                  static_cast<std::size_t>(run_.Parameters.Taxonomy.Taxonomy_Rank));
        return tally ? tally->TakeCounts() : TaxonCounts{};
    }

    Run& run_;
    std::unique_ptr<GroupedAmpliconFiles> grouped;
    RecordLineage lineage;
    std::unique_ptr<TaxonTally> tally;
    std::unique_ptr<SequenceTable> table;
    std::unique_ptr<MemberFragments> members;
    std::unique_ptr<SequenceBinCollector> sets;
};

CollectedInput CollectStatistics(Run& run, RunStatistics& statistics)
{
    CommitSinks sinks(run, statistics);
    SequenceOutputs outputs = sinks.Outputs();
    const RunItems items{run.Items.Forward, run.Items.Reverse, run.Items.Enzymes};
    const EvaluationSettings settings = RunEvaluationSettings(run);
    SequenceMatcher matcher = MakeSequenceMatcher(run.CountedMatching, items, RequestedEngine());
    SequenceEvaluator evaluator(items, settings, matcher);
    SequenceCommit commit(outputs, statistics);
    SequenceLoop loop(evaluator, commit, RunSequenceReading(run), run.TranscriptStream);
    // One thread keeps the loop as it always was: no batches, no hand-over.
    const std::size_t threads = EvaluationThreads(run.Parameters.Performance.Threads);
    std::unique_ptr<EvaluationPool> pool;
    if (threads > 1) {
        pool = MakeEvaluationPool(threads, run.CountedMatching, items, settings, RequestedEngine());
        loop.EvaluateInParallel(*pool);
    }
    loop.ProcessFiles(run.Parameters.Input.DNA_File_Names);
    TaxonCounts taxa = sinks.Finish();
    return {loop.Outcome(), loop.Files(), std::move(taxa), sinks.lineage.MissingIds(), std::move(sinks.members),
            std::move(sinks.sets)};
}

}  // namespace

int RunAnalysis(Run& run)
{
    if (!run.Parameters.ScaleOut.Merge_Statistics_Files.empty()) return RunMergedAnalysis(run);
    const auto start = std::chrono::steady_clock::now();
    RunStatistics statistics(run.Items.Forward.size(), run.Items.Reverse.size(), run.Items.Enzymes.size());
    CollectedInput input = CollectStatistics(run, statistics);
    const EndSizeModels models = CalibrateRunSizes(run, input.members.get());
    StatisticsHeader header = RunStatisticsHeader(run);
    header.Files = input.files;
    header.MissingTaxonomyIds = input.missingTaxonomyIds;
    WriteRunStatisticsFile(run, header, statistics, input.taxa);
    // A statistics file always carries the taxa; the reports and the page
    // see them only when one of them asks.
    TaxonCounts taxa = RunCountsTaxa(run.Parameters) ? std::move(input.taxa) : TaxonCounts{};
    const ReportModel model = BuildRunReportModel(run.Items, std::move(statistics), std::move(taxa));
    const std::vector<EnzymeSetRow> sets = RankRunEnzymeSets(run, model, std::move(input.sets));
    return FinishRun(run, model, models, sets, input.outcome, input.files, start);
}
