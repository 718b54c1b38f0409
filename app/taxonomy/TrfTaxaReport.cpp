/*
 * Writes one row per T-RF length for each pair, enzyme and end. WriteEndRows cuts each
 * length-ordered counts list into runs of one length. WriteLengthRow re-sorts a copy of each run
 * by count descending, then name, and prints its total, its taxon count and its composition.
 */
#include "app/taxonomy/TrfTaxaReport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* EndNames[2] = {"forward", "reverse"};

// The entries of one length, in the composition's order.
void SortComposition(std::vector<TaxonLengthCount>& entries, const TaxonCounts& taxa)
{
    std::sort(entries.begin(), entries.end(), [&taxa](const TaxonLengthCount& a, const TaxonLengthCount& b) {
        if (a.Sequences != b.Sequences) return a.Sequences > b.Sequences;
        return taxa.Names[a.Taxon] < taxa.Names[b.Taxon];
    });
}

void WriteLengthRow(std::ostream& out, const std::string& head, std::vector<TaxonLengthCount>& entries,
                    const TaxonCounts& taxa)
{
    SortComposition(entries, taxa);
    std::uint64_t sequences = 0;
    for (const TaxonLengthCount& entry : entries) sequences += entry.Sequences;
    // entries is never empty, since each run holds at least one entry; all its entries share one
    // length.
    out << head << entries.front().Length << '\t' << sequences << '\t' << entries.size() << '\t';
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << (i > 0 ? "; " : "") << taxa.Names[entries[i].Taxon] << " (" << entries[i].Sequences << ')';
    out << '\n';
}

// The rows of one pair, enzyme and end: the counts come ordered by length,
// so each run of one length is a row.
void WriteEndRows(std::ostream& out, const std::string& head, const std::vector<TaxonLengthCount>& counts,
                  const TaxonCounts& taxa)
{
    std::vector<TaxonLengthCount> entries;
    for (std::size_t i = 0; i < counts.size();) {
        std::size_t j = i;
        while (j < counts.size() && counts[j].Length == counts[i].Length) ++j;
        // Each run is copied because sorting by count must leave the length order of counts
        // intact.
        entries.assign(counts.begin() + static_cast<std::ptrdiff_t>(i), counts.begin() + static_cast<std::ptrdiff_t>(j));
        WriteLengthRow(out, head, entries, taxa);
        i = j;
    }
}

}  // namespace

void WriteTrfTaxaTable(std::ostream& out, const ReportModel& model)
{
    const TaxonCounts& taxa = model.Taxa();
    out << "forward_primer\treverse_primer\tenzyme\tend\ttrf_length\tsequences\ttaxa\tcomposition\n";
    // Without taxonomy only the header is written.
    if (taxa.Empty()) return;
    for (std::size_t pair : model.PairRanking()) {
        const PrimerStat& stat = model.Pairs()[pair];
        const std::string pairNames =
            model.ForwardName(stat.ForwardIndex).Shown + '\t' + model.ReverseName(stat.ReverseIndex).Shown + '\t';
        for (std::size_t e = 0; e < model.EnzymeCount(); ++e) {
            const std::size_t q = model.PairEnzymeIndex(stat.ForwardIndex, stat.ReverseIndex, e);
            for (std::size_t end = 0; end < 2; ++end)
                WriteEndRows(out, pairNames + model.EnzymeName(e).Shown + '\t' + EndNames[end] + '\t',
                             taxa.Fragments[end][q], taxa);
        }
    }
}
