/*
 * Writes the per-taxon coverage table. Taxa are ordered once by TaxaByFrequency and reused for
 * every pair. Pairs follow the model's PairRanking. Every pair gets one row per taxon, so a taxon
 * the pair never matched still appears with a count of zero.
 */
#include "app/taxonomy/TaxaCoverageReport.h"

#include "app/reports/FixedDecimal.h"

#include <algorithm>
#include <numeric>

std::vector<std::uint32_t> TaxaByFrequency(const TaxonCounts& taxa)
{
    std::vector<std::uint32_t> order(taxa.Names.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&taxa](std::uint32_t a, std::uint32_t b) {
        // Larger sequence counts come first. Names break ties, so equal counts still give a fixed
        // order.
        if (taxa.Sequences[a] != taxa.Sequences[b]) return taxa.Sequences[a] > taxa.Sequences[b];
        return taxa.Names[a] < taxa.Names[b];
    });
    return order;
}

void WriteTaxaCoverageTable(std::ostream& out, const ReportModel& model)
{
    const TaxonCounts& taxa = model.Taxa();
    const std::vector<std::uint32_t> order = TaxaByFrequency(taxa);
    out << "forward_primer\treverse_primer\ttaxon\tsequences\tmatched\tpercent\n";
    for (std::size_t pair : model.PairRanking()) {
        const PrimerStat& stat = model.Pairs()[pair];
        const std::string names =
            model.ForwardName(stat.ForwardIndex).Shown + '\t' + model.ReverseName(stat.ReverseIndex).Shown + '\t';
        for (std::uint32_t taxon : order) {
            // This reads PairMatched[pair] at every taxon id, so each pair's list must already
            // hold one entry per name.
            const std::uint32_t matched = taxa.PairMatched[pair][taxon];
            out << names << taxa.Names[taxon] << '\t' << taxa.Sequences[taxon] << '\t' << matched << '\t'
                << PercentText(matched, taxa.Sequences[taxon]) << '\n';
        }
    }
}
