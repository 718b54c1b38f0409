/*
 * Builds the statistics file's header from the run's primers, enzymes and counting settings. It
 * then writes the file with a copy of that header adjusted for recording.
 */
#include "app/outputs/RunStatisticsFile.h"

#include "util/OutputCheck.h"
#include "app/setup/CountingSettings.h"
#include "app/setup/RunTaxonomy.h"

namespace {

// Pairs each item's name with its InternalFasta, keeping the items' order.
template <typename Item>
std::vector<PatternEntry> EntriesOf(const std::vector<Item>& items)
{
    std::vector<PatternEntry> entries;
    entries.reserve(items.size());
    for (const Item& item : items) entries.push_back({item.Name, item.InternalFasta});
    return entries;
}

}  // namespace

StatisticsHeader RunStatisticsHeader(const Run& run)
{
    StatisticsHeader header;
    header.Items = {EntriesOf(run.Items.Forward), EntriesOf(run.Items.Reverse), EntriesOf(run.Items.Enzymes)};
    header.Settings = RunCountingSettings(run.Parameters, run.CountedMatching);
    return header;
}

void WriteRunStatisticsFile(const Run& run, const StatisticsHeader& header, const RunStatistics& statistics,
                            const TaxonCounts& taxa)
{
    WriteOutputFile(run.ResultsDirectory, run.Parameters.ScaleOut.Statistics_Output_File_Name,
                    [&](std::ostream& out) {
                        // A copy, so the caller's header keeps its settings. The file records
                        // RecordedCountingSettings and carries taxa only when the header does and
                        // RunTalliesTaxa holds.
                        StatisticsHeader recorded = header;
                        recorded.Settings = RecordedCountingSettings(header.Settings);
                        recorded.CarriesTaxa = header.CarriesTaxa && RunTalliesTaxa(run.Parameters);
                        WriteStatistics(out, recorded, statistics, taxa);
                    });
}
