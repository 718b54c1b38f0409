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
#include "app/sequence/SequenceTally.h"
#include "app/sequence/parallel/EvaluationPool.h"
#include "app/setup/RunTaxonomy.h"

#include <chrono>
#include <memory>
#include <optional>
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
    RunStatistics statistics;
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

// What every evaluating thread counts.
TallySettings RunTallySettings(const Run& run)
{
    TallySettings settings;
    settings.ForwardCount = run.Items.Forward.size();
    settings.ReverseCount = run.Items.Reverse.size();
    settings.EnzymeCount = run.Items.Enzymes.size();
    settings.CountTaxa = RunTalliesTaxa(run.Parameters);
    settings.Taxonomy = RunLineages(run);
    settings.Rank = static_cast<std::size_t>(run.Parameters.Taxonomy.Taxonomy_Rank);
    return settings;
}

// What the commit writes besides the routed sequences, owned for the
// length of the loop; each is null when not wanted.
struct CommitSinks {
    explicit CommitSinks(Run& run)
        : run_(run),
          grouped(CreateGroupFiles(run)),
          lineage(RunLineages(run), static_cast<std::size_t>(run.Parameters.Taxonomy.Taxonomy_Rank)),
          table(CreateSequenceTable(run)),
          members(CreateMemberFragments(run)),
          sets(CreateSequenceBinCollector(run))
    {
    }

    SequenceOutputs Outputs()
    {
        SequenceOutputs outputs = RunOutputs(run_);
        outputs.Grouped = grouped.get();
        // Calibration members are kept only when the run reads lineages.
        outputs.Members = RunNeedsLineages(run_.Parameters) ? members.get() : nullptr;
        outputs.Table = table.get();
        outputs.Sets = RunNeedsLineages(run_.Parameters) ? sets.get() : nullptr;
        outputs.Lineage = outputs.Table != nullptr || outputs.Members != nullptr || outputs.Sets != nullptr
                              ? &lineage
                              : nullptr;
        return outputs;
    }

    // Flushes and closes the files, and tells what the lineages of the
    // records showed: the tallies' when they read them, else the commit's.
    void Finish(const std::optional<RecordLineage>& tallied)
    {
        if (grouped) grouped->FlushAll();
        if (table) table->Close();
        const RecordLineage& read = tallied ? *tallied : lineage;
        TellMissingTaxonomyIds(run_.TranscriptStream, read.MissingIds());
        if (RunTellsUnclassifiedShare(run_.Parameters))
            TellUnclassifiedShare(run_.TranscriptStream,
                                  {read.Records(), read.Unclassified(), read.UnclassifiedExamples()},
                                  static_cast<std::size_t>(run_.Parameters.Taxonomy.Taxonomy_Rank));
        missingIds = read.MissingIds();
    }

    Run& run_;
    std::unique_ptr<GroupedAmpliconFiles> grouped;
    RecordLineage lineage;
    std::unique_ptr<SequenceTable> table;
    std::unique_ptr<MemberFragments> members;
    std::unique_ptr<SequenceBinCollector> sets;
    std::uint64_t missingIds = 0;
};

// Runs the loop; the statistics and taxa are counted by each evaluating
// thread and added up once, here, in a fixed order.
CollectedInput CollectStatistics(Run& run)
{
    CommitSinks sinks(run);
    SequenceOutputs outputs = sinks.Outputs();
    const RunItems items{run.Items.Forward, run.Items.Reverse, run.Items.Enzymes};
    const EvaluationSettings settings = RunEvaluationSettings(run);
    const TallySettings tallying = RunTallySettings(run);
    SequenceMatcher matcher = MakeSequenceMatcher(run.CountedMatching, items, RequestedEngine());
    SequenceEvaluator evaluator(items, settings, matcher);
    SequenceTally tally(tallying);
    SequenceCommit commit(outputs, run.Items.Reverse.size());
    SequenceLoop loop(evaluator, tally, commit, RunSequenceReading(run), run.TranscriptStream);
    // One thread keeps the loop as it always was: no batches, no hand-over.
    const std::size_t threads = EvaluationThreads(run.Parameters.Performance.Threads);
    std::unique_ptr<EvaluationPool> pool;
    if (threads > 1) {
        pool = MakeEvaluationPool(threads, run.CountedMatching, items, settings, RequestedEngine(), tallying);
        loop.EvaluateInParallel(*pool);
    }
    loop.ProcessFiles(run.Parameters.Input.DNA_File_Names);
    std::vector<SequenceTally*> tallies{&tally};
    if (pool) {
        const std::vector<SequenceTally*> workers = WorkerTallies(*pool);
        tallies.insert(tallies.end(), workers.begin(), workers.end());
    }
    TallySum sum = AddTallies(tallies);
    sinks.Finish(sum.Lineages);
    return {loop.Outcome(),  loop.Files(), std::move(sum.Statistics), std::move(sum.Taxa), sinks.missingIds,
            std::move(sinks.members), std::move(sinks.sets)};
}

}  // namespace

int RunAnalysis(Run& run)
{
    if (!run.Parameters.ScaleOut.Merge_Statistics_Files.empty()) return RunMergedAnalysis(run);
    const auto start = std::chrono::steady_clock::now();
    CollectedInput input = CollectStatistics(run);
    const EndSizeModels models = CalibrateRunSizes(run, input.members.get());
    StatisticsHeader header = RunStatisticsHeader(run);
    header.Files = input.files;
    header.MissingTaxonomyIds = input.missingTaxonomyIds;
    WriteRunStatisticsFile(run, header, input.statistics, input.taxa);
    // A statistics file always carries the taxa; the reports and the page
    // see them only when one of them asks.
    TaxonCounts taxa = RunCountsTaxa(run.Parameters) ? std::move(input.taxa) : TaxonCounts{};
    const ReportModel model = BuildRunReportModel(run.Items, std::move(input.statistics), std::move(taxa));
    const std::vector<EnzymeSetRow> sets = RankRunEnzymeSets(run, model, std::move(input.sets));
    return FinishRun(run, model, models, sets, input.outcome, input.files, start);
}
