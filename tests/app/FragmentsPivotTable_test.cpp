/*
 * Tests the forward-end fragments pivot table two ways: one hand-made run against a golden file,
 * and a randomly filled run against ReferencePivot, which builds the same text by looking up every
 * cell directly. ForwardPivot renders the fixture's model through FragmentsPivotTable and keeps
 * only the table. ReferencePivot holds references to the fixture's statistics and items, so the
 * fixture must outlive it.
 */
#include "ReportFixture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

// The console and transcript streams are dropped; only the table text is compared.
std::string ForwardPivot(const ReportFixture& run)
{
    std::ostringstream out;
    std::ostringstream console;
    std::ostringstream transcript;
    FragmentsPivotTable(out, run.Model(), TRFDirection::Forward, console, transcript);
    return out.str();
}

// Pair 1 has forward T-RFs of 101 bp three times and 150 bp once, pair 2
// one of 101 bp: 75 % and 25 % against 100 % and nothing.
TEST(FragmentsPivotTable, SetsThePairsSideBySide)
{
    ReportFixture run({{"F1", "ACGT"}}, {{"R1", "AAGG"}, {"R2", "CCTT"}}, {{"E1", "G^AATTC"}});
    run.AddAmplicons(0, 0, {500, 500, 500, 500});
    run.AddAmplicons(0, 1, {480});
    run.AddTRFs(0, 0, 0, {{101, 0}, {150, 0}, {101, 0}, {101, 0}});
    run.AddTRFs(0, 1, 0, {{101, 0}});
    ExpectMatchesGolden(ForwardPivot(run), "app/reports/pivot_example.txt");
}

// The table as its definition reads: every cell looked up in the run
// statistics by its items, the slow reference of the indexed table.
class ReferencePivot {
public:
    ReferencePivot(const RunStatistics& statistics, const ReportItems& items) : statistics_(statistics), items_(items)
    {
    }

    // First a header row with one "Primers:" cell per pair, forward primers outer and reverse
    // inner. Then the column headings once, before the first enzyme, as one group of four per
    // pair. Then each enzyme's rows.
    std::string Table() const
    {
        std::ostringstream out;
        for (const ForwardPrimer& f : items_.Forward)
            for (const ReversePrimer& r : items_.Reverse) out << "Primers: " << f.Name << " - " << r.Name << "\t\t\t\t";
        out << '\n';
        for (std::size_t e = 0; e < items_.Enzymes.size(); ++e) {
            if (e == 0) {
                for (std::size_t p = 0; p < items_.Forward.size() * items_.Reverse.size(); ++p)
                    out << "Enzyme\tFragment Size\tFragment Relative Abundance (%)\tFragment Abundance (no.of.seg.)\t";
                out << '\n';
            }
            Enzyme(out, items_.Enzymes[e]);
        }
        return out.str();
    }

private:
    template <typename Item>
    static std::size_t PositionOf(const Item& item, const std::vector<Item>& items)
    {
        // A pointer difference, so `item` must refer into `items` itself; a copy of an item would
        // give a meaningless position.
        return static_cast<std::size_t>(&item - items.data());
    }

    const LengthHisto& Find(const ForwardPrimer& f, const ReversePrimer& r, const ::Enzyme& e) const
    {
        // The three positions go through PairEnzymeIndex into the forward histograms, as the
        // indexed table must do.
        return statistics_.ForwardFragmentHistos[statistics_.PairEnzymeIndex(
            PositionOf(f, items_.Forward), PositionOf(r, items_.Reverse), PositionOf(e, items_.Enzymes))];
    }

    static unsigned Total(const LengthHisto& h)
    {
        unsigned total = 0;
        for (unsigned v = 0; v < h.Size(); ++v) total += h.Count(v);
        return total;
    }

    void Enzyme(std::ostream& out, const ::Enzyme& enzyme) const
    {
        // Every pair's histogram for this enzyme is merged so that a length found in any pair gets
        // a row. A negative FirstValue means the merged histogram is empty.
        LengthHisto pool(100);
        for (const ForwardPrimer& f : items_.Forward)
            for (const ReversePrimer& r : items_.Reverse) pool.AddFrom(Find(f, r, enzyme));
        if (pool.FirstValue() < 0) {
            out << enzyme.Name << "\tNo matches\n";
            return;
        }
        // Each row holds one group per pair, with the enzyme name only on the first row. In the
        // first test, pair 1 has t = 4: 101 gives 3 → 75 % and 150 gives 1 → 25 %. Pair 2 has t =
        // 1: 101 gives 100 %, and 150 gives 0 → 0 %.
        for (int length = pool.FirstValue(); length <= pool.LastValue(); ++length) {
            if (pool.Count(length) == 0) continue;
            for (const ForwardPrimer& f : items_.Forward)
                for (const ReversePrimer& r : items_.Reverse) {
                    const LengthHisto& h = Find(f, r, enzyme);
                    const unsigned c = h.Count(length);
                    const unsigned t = Total(h);
                    out << (length == pool.FirstValue() ? enzyme.Name : "") << '\t' << length << '\t'
                        << (t == 0 ? 0.0 : c * 100.0 / t) << '\t' << c << '\t';
                }
            out << '\n';
        }
    }

    const RunStatistics& statistics_;
    const ReportItems& items_;
};

TEST(FragmentsPivotTable, EqualsTheTableOfLinearLookUps)
{
    ReportFixture run({{"F1", "ACGT"}, {"", "GGCA"}}, {{"R1", "AAGG"}, {"R2", "CCTT"}, {"R3", "TTAA"}},
                      {{"E1", "G^AATTC"}, {"E2", "GATC"}, {"", "CC^GG"}, {"E4", "T^TAA"}});
    // The fixed seed makes every run fill the same histograms.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<unsigned> length(1, 400);
    // 2 × 3 × 4 = 24 histograms. The skipped ones stay empty, so the table must handle empty pairs
    // (t == 0) as well as a whole empty enzyme.
    for (std::size_t q = 0; q < run.Statistics.ForwardFragmentHistos.size(); ++q) {
        if (q % 4 == 1 || q % 7 == 3) continue;  // E2 never cuts; some pairs miss others
        // Each histogram gets 0 to 29 lengths between 1 and 400.
        for (unsigned events = random() % 30; events > 0; --events)
            run.Statistics.ForwardFragmentHistos[q].Add(length(random));
    }
    const std::string table = ForwardPivot(run);
    EXPECT_EQ(table, ReferencePivot(run.Statistics, run.Items()).Table());
    // All of E2's histograms were skipped, so its merged pool is empty.
    EXPECT_NE(table.find("E2\tNo matches\n"), std::string::npos);
}

}  // namespace
