/*
 * Writes the two tab-separated tables of a matching from the SampleMatch records: one row per kept
 * peak and candidate, and one summary row per sample. Enzyme names and taxon names by id come from
 * the report model. Percentages come from PercentText, so a zero total prints 0.00.
 */
#include "app/profiles/ProfileTables.h"

#include "app/profiles/ProfileDecimal.h"
#include "app/reports/FixedDecimal.h"

#include <string>

namespace {

// Indexed by the profile's End: 0 is forward, 1 is reverse.
constexpr const char* EndNames[2] = {"forward", "reverse"};

void WritePeakRows(std::ostream& out, const std::string& head, const MatchedPeak& peak, std::uint64_t total,
                   const TaxonCounts& taxa)
{
    // The head, size and relative-area cells are the same for every candidate row of the peak, so
    // they are built once.
    const std::string shown =
        head + ProfileDecimalText(peak.Peak.Size) + '\t' + PercentText(peak.Peak.Area, total) + '\t';
    // A peak without candidates still gets one row, whose three candidate cells stay empty: two
    // tabs and the line break.
    if (peak.Candidates.empty()) out << shown << "\t\t\n";
    for (const PeakCandidate& candidate : peak.Candidates)
        out << shown << candidate.Length << '\t' << taxa.Names[candidate.Taxon] << '\t' << candidate.Sequences << '\n';
}

// Each consistent taxon's share of the sample's kept area, in their order.
std::string ConsistentTaxaAreaText(const SampleMatch& sample)
{
    std::string text;
    for (std::uint64_t area : sample.ConsistentTaxaArea)
        text += (text.empty() ? "" : "; ") + PercentText(area, sample.KeptArea);
    return text;
}

}  // namespace

void WriteProfileMatchesTable(std::ostream& out, const std::vector<SampleMatch>& samples, const ReportModel& model)
{
    out << "sample\tenzyme\tend\tsize\trelative_area\tpredicted_length\ttaxon\tsequences\n";
    for (const SampleMatch& sample : samples)
        for (const MatchedProfile& profile : sample.Profiles) {
            const ObservedProfile& observed = *profile.Profile;
            // The head ends with a tab, so the size cell follows it directly.
            const std::string head = sample.Sample + '\t' + model.EnzymeName(observed.EnzymeIndex).Shown + '\t' +
                                     EndNames[observed.End] + '\t';
            for (const MatchedPeak& peak : profile.Kept)
                WritePeakRows(out, head, peak, observed.TotalArea, model.Taxa());
        }
}

void WriteProfileSummaryTable(std::ostream& out, const std::vector<SampleMatch>& samples, const ReportModel& model)
{
    out << "sample\tpeaks\texplained_peaks\tunexplained_peaks\texplained_area_percent\tconsistent_taxa\t"
           "consistent_taxa_area_percent\n";
    for (const SampleMatch& sample : samples) {
        out << sample.Sample << '\t' << sample.Peaks << '\t' << sample.ExplainedPeaks << '\t'
            << sample.Peaks - sample.ExplainedPeaks << '\t' << PercentText(sample.ExplainedArea, sample.KeptArea)
            << '\t' << ConsistentTaxaText(sample, model.Taxa()) << '\t' << ConsistentTaxaAreaText(sample) << '\n';
    }
}
