/*
 * Builds one resolution row for each pair-enzyme record and each end, forward records first, then
 * sorts all rows best first. A row's figures come from ResolvingPower. Its inputs are the end's
 * fragment histogram, its uncut count, its taxon entries and the run's sequence count. Without
 * counted taxa, every sequence of a histogram forms one taxon and counts as unclassified. The sort
 * compares the Simpson value SimpsonAsWritten returns and then the sequence count, both larger
 * first. It then compares the shown names and finally the end and positions, so the order is
 * total.
 */
#include "app/resolution/ResolutionRanking.h"

#include "app/resolution/ResolutionText.h"
#include "app/taxonomy/Lineage.h"
#include "util/RunError.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

std::size_t Slot(TRFDirection end) { return end == TRFDirection::Forward ? 0 : 1; }

// The taxon entries of one pair-enzyme index and end; without taxa, the
// histogram's sequences as one taxon.
std::vector<TaxonLengthCount> TaxonEntries(const ReportModel& model, TRFDirection end, std::size_t q,
                                           const LengthHisto& lengths)
{
    const TaxonCounts& taxa = model.Taxa();
    // Without taxa, the histogram's sequences form a single taxon, so ResolvingPower still gets
    // entries to work on.
    if (taxa.Empty()) return OneTaxonEntries(lengths);
    const std::vector<std::vector<TaxonLengthCount>>& byIndex = taxa.Fragments[Slot(end)];
    // The index must exist in the taxon counts; a shorter vector means the counts were built for
    // other statistics.
    if (q >= byIndex.size())
        throw RunError("Internal error: taxon counts do not match the run statistics. Please report the issue to "
                       "the authors.");
    return byIndex[q];
}

// The taxon id the counts gave Unclassified; none when no sequence was.
std::optional<std::uint32_t> UnclassifiedId(const TaxonCounts& taxa)
{
    // This is a linear scan over the names; the first matching name gives the id.
    for (std::size_t id = 0; id < taxa.Names.size(); ++id)
        if (taxa.Names[id] == UnclassifiedTaxon) return static_cast<std::uint32_t>(id);
    return std::nullopt;
}

std::uint64_t UnclassifiedAmong(const std::vector<TaxonLengthCount>& entries, std::optional<std::uint32_t> id)
{
    std::uint64_t sequences = 0;
    // When no sequence was unclassified, no entry can match, so the count is 0.
    if (!id) return sequences;
    for (const TaxonLengthCount& entry : entries)
        if (entry.Taxon == *id) sequences += entry.Sequences;
    return sequences;
}

ResolutionRow RowOf(const ReportModel& model, const PrimerEnzymeStat& stat, TRFDirection end,
                    const ResolutionSettings& settings)
{
    const RunStatistics& statistics = model.Statistics();
    const std::size_t q = model.PairEnzymeIndex(stat.ForwardIndex, stat.ReverseIndex, stat.EnzymeIndex);
    const bool forward = end == TRFDirection::Forward;
    const LengthHisto& lengths = forward ? statistics.ForwardFragmentHistos[q] : statistics.ReverseFragmentHistos[q];
    const std::uint32_t uncut = forward ? statistics.ForwardUncut[q] : statistics.ReverseUncut[q];
    ResolutionRow row;
    row.ForwardIndex = stat.ForwardIndex;
    row.ReverseIndex = stat.ReverseIndex;
    row.EnzymeIndex = stat.EnzymeIndex;
    row.End = end;
    const std::vector<TaxonLengthCount> entries = TaxonEntries(model, end, q, lengths);
    row.Figures = ResolvingPower(lengths, uncut, entries, statistics.Sequences, settings);
    // Without taxa, every sequence of the row is counted as unclassified.
    row.UnclassifiedSequences = model.Taxa().Empty() ? row.Figures.Sequences
                                                     : UnclassifiedAmong(entries, UnclassifiedId(model.Taxa()));
    return row;
}

bool RanksBefore(const ReportModel& model, const ResolutionRow& a, const ResolutionRow& b)
{
    const std::uint64_t simpsonA = SimpsonAsWritten(a.Figures);
    const std::uint64_t simpsonB = SimpsonAsWritten(b.Figures);
    // The rank compares the values SimpsonAsWritten returns, larger first, before anything else.
    if (simpsonA != simpsonB) return simpsonA > simpsonB;
    if (a.Figures.Sequences != b.Figures.Sequences) return a.Figures.Sequences > b.Figures.Sequences;
    // std::tie binds references to the three shown names, so the comparison is lexicographic
    // without copying strings.
    const auto names = [&model](const ResolutionRow& row) {
        return std::tie(model.ForwardName(row.ForwardIndex).Shown, model.ReverseName(row.ReverseIndex).Shown,
                        model.EnzymeName(row.EnzymeIndex).Shown);
    };
    // Names rank in ascending order: forward name first, then reverse, then enzyme.
    if (names(a) != names(b)) return names(a) < names(b);
    // Equal shown names (a pattern given twice) keep list order: a total order.
    return std::make_tuple(Slot(a.End), a.ForwardIndex, a.ReverseIndex, a.EnzymeIndex) <
           std::make_tuple(Slot(b.End), b.ForwardIndex, b.ReverseIndex, b.EnzymeIndex);
}

}  // namespace

std::vector<ResolutionRow> RankResolution(const ReportModel& model, const ResolutionSettings& settings)
{
    std::vector<ResolutionRow> rows;
    for (TRFDirection end : {TRFDirection::Forward, TRFDirection::Reverse})
        for (const PrimerEnzymeStat& stat : model.PairEnzymes(end)) rows.push_back(RowOf(model, stat, end, settings));
    // The comparator is a total order, so the sorted result is the same on every run even though
    // std::sort is not stable.
    std::sort(rows.begin(), rows.end(),
              [&model](const ResolutionRow& a, const ResolutionRow& b) { return RanksBefore(model, a, b); });
    return rows;
}
