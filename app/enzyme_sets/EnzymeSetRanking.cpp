/*
 * Ranks every enzyme set for each primer pair and end as CountEnzymeSets delivers that pair and
 * end's figures. PairEndRanker scores each set by its resolved taxa and by the share of sequence
 * pairs it keeps apart, scaled to four decimals. It keeps the best PerPair sets under a total
 * order and appends one row per kept set. Each row carries the set's gain over its best subset of
 * one enzyme fewer.
 */
#include "app/enzyme_sets/EnzymeSetRanking.h"

#include "app/enzyme_sets/SetCounting.h"
#include "app/reports/FixedDecimal.h"

#include <algorithm>

namespace {

constexpr std::uint64_t SimpsonScale = 10000;  // four decimals, as the resolution report

// Unordered pairs n(n-1)/2: 5 sequences give 10, and fewer than two give 0.
std::uint64_t PairsAmong(std::uint64_t sequences) { return sequences < 2 ? 0 : sequences * (sequences - 1) / 2; }

std::uint64_t DistinctTaxa(const PairBins& pair, std::size_t taxonCount)
{
    // Taxa may repeat an index; each index must be below taxonCount.
    std::vector<bool> seen(taxonCount, false);
    std::uint64_t taxa = 0;
    for (std::uint32_t taxon : pair.Taxa)
        if (!seen[taxon]) {
            seen[taxon] = true;
            ++taxa;
        }
    return taxa;
}

// The best resolved taxa among the subsets of one enzyme fewer.
std::uint64_t BestSubset(const EnzymeSetIndex& index, const EnzymeSet& set, const PairEndFigures& figures)
{
    // Each subset drops one member in turn and is looked up by number in the same pair and end's
    // figures: {A,B,C} checks {B,C}, {A,C} and {A,B}.
    std::uint64_t best = 0;
    for (std::size_t left = 0; left < set.Size; ++left) {
        EnzymeSet subset;
        for (std::size_t i = 0; i < set.Size; ++i)
            if (i != left) subset.Members[subset.Size++] = set.Members[i];
        best = std::max<std::uint64_t>(best, figures[index.Number(subset)].ResolvedTaxa);
    }
    return best;
}

// Byte order of the joined names, without joining them: -1, 0 or 1.
int CompareJoined(const ReportModel& model, const EnzymeSet& a, const EnzymeSet& b)
{
    // Reads the text "name1+name2" one character at a time without building it. Past a name's end
    // it yields '+' when another member follows, else -1, which sorts below every byte, so a
    // prefix ranks first.
    const auto charAt = [&model](const EnzymeSet& set, std::size_t member, std::size_t at) -> int {
        const std::string& name = model.EnzymeName(set.Members[member]).Shown;
        if (at < name.size()) return static_cast<unsigned char>(name[at]);
        return member + 1 < set.Size ? '+' : -1;  // -1: the text has ended
    };
    std::size_t memberA = 0, atA = 0, memberB = 0, atB = 0;
    for (;;) {
        const int x = charAt(a, memberA, atA);
        const int y = charAt(b, memberB, atB);
        if (x != y) return x < y ? -1 : 1;
        if (x < 0) return 0;
        // The position just past a name's end stands for its '+', so the next step moves on to the
        // first character of the next member.
        const auto advance = [&model](const EnzymeSet& set, std::size_t& member, std::size_t& at) {
            if (at < model.EnzymeName(set.Members[member]).Shown.size()) {
                ++at;
            } else {
                ++member;
                at = 0;
            }
        };
        advance(a, memberA, atA);
        advance(b, memberB, atB);
    }
}

struct Candidate {
    std::size_t Number = 0;
    EnzymeSet Set;
    std::uint64_t Resolved = 0;
    std::uint64_t Simpson = 0;
};

bool RanksBefore(const ReportModel& model, const Candidate& a, const Candidate& b)
{
    // Order: more resolved taxa, then a higher Simpson value, then fewer enzymes, then the joined
    // names by bytes.
    if (a.Resolved != b.Resolved) return a.Resolved > b.Resolved;
    if (a.Simpson != b.Simpson) return a.Simpson > b.Simpson;
    if (a.Set.Size != b.Set.Size) return a.Set.Size < b.Set.Size;
    const int text = CompareJoined(model, a.Set, b.Set);
    // Equal texts (an enzyme given twice) keep list order: a total order.
    return text != 0 ? text < 0 : a.Number < b.Number;
}

class PairEndRanker {
public:
    PairEndRanker(const ReportModel& model, const SequenceBins& bins, const EnzymeSetIndex& index,
                  std::size_t perPair, std::vector<EnzymeSetRow>& rows)
        : model_(model), bins_(bins), index_(index), perPair_(perPair), rows_(rows)
    {
    }

    void Rank(std::size_t pair, std::size_t end, const PairEndFigures& figures)
    {
        const PairBins& bins = bins_.Pairs[pair];
        const std::uint64_t pairs = PairsAmong(bins.Sequences());
        candidates_.clear();
        for (std::size_t number = 0; number < figures.size(); ++number) {
            const SetFigures& set = figures[number];
            // The figures are indexed by set number, so index_.Set decodes each number into its
            // members.
            candidates_.push_back({number, index_.Set(number), set.ResolvedTaxa,
                                   RoundedScaled(pairs - set.PairsTogether, pairs, SimpsonScale)});
        }
        // A PerPair of 0 keeps every candidate. partial_sort orders only the first `kept`: with 15
        // sets and a PerPair of 5, just the top 5 are sorted.
        const std::size_t kept = perPair_ == 0 ? candidates_.size() : std::min(perPair_, candidates_.size());
        const auto before = [this](const Candidate& a, const Candidate& b) { return RanksBefore(model_, a, b); };
        std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(kept),
                          candidates_.end(), before);
        // Distinct taxa are counted once per pair and shared by every row of it.
        const std::uint64_t taxa = DistinctTaxa(bins, bins_.TaxonNames.size());
        for (std::size_t i = 0; i < kept; ++i) rows_.push_back(RowOf(pair, end, candidates_[i], figures, taxa));
    }

private:
    EnzymeSetRow RowOf(std::size_t pair, std::size_t end, const Candidate& candidate, const PairEndFigures& figures,
                       std::uint64_t taxa) const
    {
        EnzymeSetRow row;
        // Pair numbers run forward-major: with 3 reverse primers, pair 7 is forward 2, reverse 1.
        row.ForwardIndex = pair / model_.ReverseCount();
        row.ReverseIndex = pair % model_.ReverseCount();
        row.End = end == 0 ? TRFDirection::Forward : TRFDirection::Reverse;
        row.Set = candidate.Set;
        row.Figures = figures[candidate.Number];
        row.Sequences = bins_.Pairs[pair].Sequences();
        row.Taxa = taxa;
        // The gain is what the set resolves beyond its best subset of one enzyme fewer; a single
        // enzyme gains everything it resolves.
        row.Gain = row.Set.Size == 1 ? candidate.Resolved
                                     : candidate.Resolved - BestSubset(index_, row.Set, figures);
        return row;
    }

    const ReportModel& model_;
    const SequenceBins& bins_;
    const EnzymeSetIndex& index_;
    std::size_t perPair_;
    std::vector<EnzymeSetRow>& rows_;
    std::vector<Candidate> candidates_;
};

}  // namespace

std::uint64_t SetSimpsonScaled(const EnzymeSetRow& row)
{
    // Recomputes a row's Simpson value from its stored figures, in the same way as the ranking.
    const std::uint64_t pairs = PairsAmong(row.Sequences);
    return RoundedScaled(pairs - row.Figures.PairsTogether, pairs, SimpsonScale);
}

std::string SetEnzymesText(const ReportModel& model, const EnzymeSet& set)
{
    std::string text;
    for (std::size_t i = 0; i < set.Size; ++i) {
        if (i > 0) text += '+';
        text += model.EnzymeName(set.Members[i]).Shown;
    }
    return text;
}

std::vector<EnzymeSetRow> RankEnzymeSets(const ReportModel& model, const SequenceBins& bins,
                                         const EnzymeSetSettings& settings)
{
    std::vector<EnzymeSetRow> rows;
    const EnzymeSetIndex index(model.EnzymeCount(), settings.MaxSize);
    // With no enzymes maxSize_ becomes 0, Count is first_[1] = 0, and no rows are made.
    if (index.Count() == 0) return rows;
    PairEndRanker ranker(model, bins, index, settings.PerPair, rows);
    // The callback receives one pair and end's figures at a time; the ranker holds `rows` by
    // reference, so rows accumulate across calls.
    CountEnzymeSets(bins, model.PairRanking(), index, settings.Threads,
                    [&ranker](std::size_t pair, std::size_t end, const PairEndFigures& figures) {
                        ranker.Rank(pair, end, figures);
                    });
    return rows;
}
