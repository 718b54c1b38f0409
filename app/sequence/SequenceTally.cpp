#include "app/sequence/SequenceTally.h"

SequenceTally::SequenceTally(const TallySettings& settings)
    : statistics_(settings.ForwardCount, settings.ReverseCount, settings.EnzymeCount)
{
    if (!settings.CountTaxa) return;
    lineage_.emplace(settings.Taxonomy, settings.Rank);
    taxa_.emplace(settings.ForwardCount, settings.ReverseCount, settings.EnzymeCount);
}

void SequenceTally::Count(const NucDNA& record, const SequenceResult& result, std::uint64_t ordinal)
{
    CountStatistics(result);
    if (!lineage_) return;
    // The lineage is read from the record as read: a reverse complement's
    // title carries a mark in front of the id.
    lineage_->Read(record.Title(), ordinal);
    taxa_->Add(lineage_->Taxon(), result, ordinal);
}

// The run's T-RF histograms are far larger than the cache and each addition
// of a sequence hits another one: made back to back here, after the
// searches rather than between them, the additions overlap their misses.
void SequenceTally::CountStatistics(const SequenceResult& result)
{
    RunStatistics& s = statistics_;
    ++s.Sequences;
    for (const AmpliconResult& amplicon : result.Amplicons) {
        if (!amplicon.Counted) continue;
        const std::size_t pair = s.PairIndex(amplicon.Forward, amplicon.Reverse);
        ++s.PairMatches[pair];
        s.AmpliconHistos[pair].Add(amplicon.Length);
        for (std::size_t e = 0; e < s.nE; ++e) {
            const FragmentResult& fragments = result.FragmentsOf(amplicon, e);
            const std::size_t q = s.PairEnzymeIndex(amplicon.Forward, amplicon.Reverse, e);
            if (fragments.Forward >= 0) s.ForwardFragmentHistos[q].Add(static_cast<unsigned>(fragments.Forward));
            if (fragments.Reverse >= 0) s.ReverseFragmentHistos[q].Add(static_cast<unsigned>(fragments.Reverse));
            // A cut lies strictly inside the amplicon, so only an uncut
            // amplicon (Treat_No_Enzyme_As_Full_Hit) gives a T-RF this long.
            const auto whole = static_cast<std::int64_t>(amplicon.Length);
            if (fragments.Forward == whole) ++s.ForwardUncut[q];
            if (fragments.Reverse == whole) ++s.ReverseUncut[q];
            if (fragments.Any()) ++s.PairEnzymeMatches[q];
        }
    }
}

TallySum AddTallies(const std::vector<SequenceTally*>& tallies)
{
    TallySum sum{std::move(tallies.front()->Statistics()), {}, {}};
    for (std::size_t t = 1; t < tallies.size(); ++t) sum.Statistics.Add(tallies[t]->Statistics());
    if (tallies.front()->Taxa() == nullptr) return sum;
    std::vector<TaxonTally*> taxa;
    for (SequenceTally* tally : tallies) taxa.push_back(tally->Taxa());
    sum.Taxa = TaxonTally::TakeMerged(taxa);
    sum.Lineages = std::move(*tallies.front()->Lineage());
    for (std::size_t t = 1; t < tallies.size(); ++t) sum.Lineages->AddCounts(*tallies[t]->Lineage());
    return sum;
}
