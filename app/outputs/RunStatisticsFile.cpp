#include "app/outputs/RunStatisticsFile.h"

#include "app/outputs/OutputCheck.h"
#include "app/run/Quorin_globals.h"

namespace {

template <typename Item>
std::vector<PatternEntry> EntriesOf(const std::vector<Item>& items)
{
    std::vector<PatternEntry> entries;
    entries.reserve(items.size());
    for (const Item& item : items) entries.push_back({item.Name, item.InternalFasta});
    return entries;
}

}  // namespace

StatisticsHeader RunStatisticsHeader()
{
    StatisticsHeader header;
    header.Items = {EntriesOf(ForwardPrimers), EntriesOf(ReversePrimers), EntriesOf(Enzymes)};
    header.Settings = RunCountingSettings();
    return header;
}

void WriteRunStatisticsFile(const StatisticsHeader& header, const RunStatistics& statistics, const TaxonCounts& taxa)
{
    WriteOutputFile(OutputDirectoryRoot, Statistics_Output_File_Name,
                    [&](std::ostream& out) { WriteStatistics(out, header, statistics, taxa); });
}
