#include "app/run/RunAnalysis.h"

#include "app/sequence/GroupedAmpliconFiles.h"
#include "app/sequence/MatchingEngine.h"
#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"
#include "app/run/RunFinish.h"
#include "app/outputs/RunReports.h"
#include "app/sequence/RunStatistics.h"
#include "app/setup/RunTaxonomy.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceLoop.h"
#include "app/sequence/parallel/EvaluationPool.h"
#include "app/run/MergeRun.h"
#include "app/outputs/RunStatisticsFile.h"

#include <chrono>
#include <memory>
#include <utility>

namespace {

std::ostream* IfOpen(std::ofstream& stream) { return stream.is_open() ? &stream : nullptr; }

SequenceOutputs RunOutputs()
{
    SequenceOutputs outputs;
    outputs.Accepted = IfOpen(AcceptedStream);
    outputs.RejectedNoPrimers = IfOpen(Rejected_No_Primers_Stream);
    outputs.RejectedNoEnzymes = IfOpen(Rejected_No_Enzymes_Stream);
    outputs.AcceptedFormat = RoutedSequenceFormat(Drop_Blanks_From_Accepted);
    outputs.RejectedFormat = RoutedSequenceFormat(Drop_Blanks_From_Rejected);
    return outputs;
}

EvaluationSettings RunEvaluationSettings()
{
    EvaluationSettings settings;
    settings.MaxDegenerationBetweenPrimers = Max_Degeneration_Between_Primers;
    settings.MaxFragmentDegeneration = Max_Fragment_Degeneration;
    settings.RevertWhenNoMatch = Revert_DNA_When_No_Match;
    settings.MinAmpliconLength = static_cast<std::uint32_t>(Min_Amplicon_Length);
    settings.MaxAmpliconLength = static_cast<std::uint32_t>(Max_Amplicon_Length);
    settings.MismatchPositions = !Sequence_Table_File_Name.empty();
    // A primers-only run has no enzyme to ask for: the pair alone accepts,
    // or every amplicon would be rejected for want of a cut.
    settings.AcceptedRequiresEnzymeMatch = Accepted_Requires_Enzyme_Match && !Enzymes.empty();
    return settings;
}

// The grouped amplicon files of every pair, emptied; null when not wanted.
std::unique_ptr<GroupedAmpliconFiles> CreateGroupFiles()
{
    if (!GroupAcceptedIntoFiles) return nullptr;
    std::vector<std::string> names;
    names.reserve(ForwardPrimers.size() * ReversePrimers.size());
    for (const ForwardPrimer& forward : ForwardPrimers)
        for (const ReversePrimer& reverse : ReversePrimers)
            names.push_back(GroupedFileName(Accepted_File_Name, forward.Name, reverse.Name));
    auto files = std::make_unique<GroupedAmpliconFiles>(AcceptedDirectoryRoot, names, UseLocaleSettings);
    files->CreateAll();
    return files;
}

// The sequence table, opened; null when not wanted.
std::unique_ptr<SequenceTable> CreateSequenceTable()
{
    if (Sequence_Table_File_Name.empty()) return nullptr;
    const std::string path = OutputPath(OutputDirectoryRoot, Sequence_Table_File_Name);
    return std::make_unique<SequenceTable>(
        path, path,
        SequenceTableNames{ReportNamesOf(ForwardPrimers), ReportNamesOf(ReversePrimers), ReportNamesOf(Enzymes)});
}

// What the loop leaves for the reports and the page.
struct CollectedInput {
    InputOutcome outcome;
    std::vector<InputFileRecords> files;
    TaxonCounts taxa;  // empty unless the run tallies taxa
    std::uint64_t missingTaxonomyIds = 0;
};

// What the commit writes besides the statistics and the routed sequences,
// owned for the length of the loop; each is null when not wanted.
struct CommitSinks {
    explicit CommitSinks(const RunStatistics& statistics)
        : grouped(CreateGroupFiles()),
          lineage(Taxonomy_File_Names.empty() ? nullptr : &TaxonomyLineages, static_cast<std::size_t>(Taxonomy_Rank)),
          tally(RunTalliesTaxa() ? std::make_unique<TaxonTally>(statistics.nF, statistics.nR, statistics.nE) : nullptr),
          table(CreateSequenceTable())
    {
    }

    SequenceOutputs Outputs()
    {
        SequenceOutputs outputs = RunOutputs();
        outputs.Grouped = grouped.get();
        outputs.Lineage = RunNeedsLineages() ? &lineage : nullptr;
        outputs.Taxa = tally.get();
        outputs.Table = table.get();
        return outputs;
    }

    // Flushes and closes the files; the taxa move out.
    TaxonCounts Finish()
    {
        if (grouped) grouped->FlushAll();
        if (table) table->Close();
        TellMissingTaxonomyIds(lineage.MissingIds());
        return tally ? tally->TakeCounts() : TaxonCounts{};
    }

    std::unique_ptr<GroupedAmpliconFiles> grouped;
    RecordLineage lineage;
    std::unique_ptr<TaxonTally> tally;
    std::unique_ptr<SequenceTable> table;
};

CollectedInput CollectStatistics(RunStatistics& statistics)
{
    CommitSinks sinks(statistics);
    SequenceOutputs outputs = sinks.Outputs();
    const RunItems items{ForwardPrimers, ReversePrimers, Enzymes};
    const EvaluationSettings settings = RunEvaluationSettings();
    SequenceMatcher matcher = MakeSequenceMatcher(CountedPrimerEnzymeParams, items, RequestedEngine());
    SequenceEvaluator evaluator(items, settings, matcher);
    SequenceCommit commit(outputs, statistics);
    SequenceReading reading;
    reading.MaxDegeneration = Max_DNA_Degeneration;
    reading.UAsT = Read_U_As_T;
    SequenceLoop loop(evaluator, commit, reading, ScreenStream);
    // One thread keeps the loop as it always was: no batches, no hand-over.
    const std::size_t threads = EvaluationThreads(Threads);
    std::unique_ptr<EvaluationPool> pool;
    if (threads > 1) {
        pool = MakeEvaluationPool(threads, CountedPrimerEnzymeParams, items, settings, RequestedEngine());
        loop.EvaluateInParallel(*pool);
    }
    loop.ProcessFiles(DNA_FileNames);
    TaxonCounts taxa = sinks.Finish();
    return {loop.Outcome(), loop.Files(), std::move(taxa), sinks.lineage.MissingIds()};
}

}  // namespace

int RunAnalysis()
{
    if (!Merge_Statistics_Files.empty()) return RunMergedAnalysis();
    const auto start = std::chrono::steady_clock::now();
    RunStatistics statistics(ForwardPrimers.size(), ReversePrimers.size(), Enzymes.size());
    CollectedInput input = CollectStatistics(statistics);
    StatisticsHeader header = RunStatisticsHeader();
    header.Files = input.files;
    header.MissingTaxonomyIds = input.missingTaxonomyIds;
    WriteRunStatisticsFile(header, statistics, input.taxa);
    // A statistics file always carries the taxa; the reports and the page
    // see them only when one of them asks.
    TaxonCounts taxa = RunCountsTaxa() ? std::move(input.taxa) : TaxonCounts{};
    const ReportModel model = BuildRunReportModel(std::move(statistics), std::move(taxa));
    return FinishRun(model, input.outcome, input.files, start);
}
