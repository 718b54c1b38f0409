#include "app/FragmentsPivotTable.h"

#include "app/ReportText.h"
#include "app/ReportsNumberText.h"
#include "util/RunError.h"

#include <cstdint>
#include <string>

namespace {

// Records of one enzyme, one per pair in pair-index order.
using EnzymeColumn = std::vector<const PrimerEnzymeStat*>;

// Records by enzyme, then pair, so that every table cell is one look-up
// instead of a search through the list. Among records of the same items
// the first in `stats` counts, as FindPrimerEnzymeStat would find it; a
// missing record stays null.
std::vector<EnzymeColumn> IndexRecords(const std::vector<PrimerEnzymeStat>& stats, const ReportItems& items)
{
    const std::size_t pairs = items.Forward.size() * items.Reverse.size();
    std::vector<EnzymeColumn> byEnzyme(items.Enzymes.size(), EnzymeColumn(pairs, nullptr));
    for (auto stat = stats.rbegin(); stat != stats.rend(); ++stat) {
        if (stat->ForwardIndex >= items.Forward.size() || stat->ReverseIndex >= items.Reverse.size() ||
            stat->EnzymeIndex >= items.Enzymes.size())
            continue;
        byEnzyme[stat->EnzymeIndex][stat->ForwardIndex * items.Reverse.size() + stat->ReverseIndex] = &*stat;
    }
    return byEnzyme;
}

std::uint64_t EventCount(const LengthHisto& histogram)
{
    std::uint64_t events = 0;
    for (unsigned v = 0; v < histogram.Size(); ++v) events += histogram.Count(v);
    return events;
}

void WritePairHeader(std::ostream& out, const ReportItems& items)
{
    for (const ForwardPrimer& forward : items.Forward)
        for (const ReversePrimer& reverse : items.Reverse)
            out << "Primers: " << forward.Name << " - " << reverse.Name << "\t\t\t\t";
    out << '\n';
}

void WriteColumnHeader(std::ostream& out, std::size_t pairs)
{
    for (std::size_t p = 0; p < pairs; ++p)
        out << "Enzyme\tFragment Size\tFragment Relative Abundance (%)\tFragment Abundance (no.of.seg.)\t";
    out << '\n';
}

// The "share<TAB>count<TAB>" text of a filled cell. Within an enzyme a
// pair's share depends on the count alone, and most counts are small, so
// the text of a small count is made once per pair and enzyme.
class FilledCellTexts {
public:
    FilledCellTexts(const std::vector<std::uint64_t>& totals, ReportsNumberText& numbers)
        : totals_(totals), numbers_(numbers), texts_(totals.size() * SmallCounts)
    {
    }

    void Append(std::string& text, std::size_t pair, std::uint32_t count)
    {
        if (count > SmallCounts) return AppendNew(text, pair, count);
        std::string& known = texts_[pair * SmallCounts + count - 1];
        if (known.empty()) AppendNew(known, pair, count);
        text += known;
    }

private:
    static constexpr std::uint32_t SmallCounts = 64;

    void AppendNew(std::string& text, std::size_t pair, std::uint32_t count)
    {
        numbers_.AppendReal(text, count * 100.0 / static_cast<double>(totals_[pair]));
        text += '\t';
        numbers_.AppendInteger(text, count);
        text += '\t';
    }

    const std::vector<std::uint64_t>& totals_;
    ReportsNumberText& numbers_;
    std::vector<std::string> texts_;
};

// Most cells of a wide table are empty; their text, the same for every
// pair on a line, is made once per line, and so is the start of a filled
// cell. A zero share and count read "0" under every locale. Lines gather
// in `text` and are written in blocks.
void AppendLine(std::string& text, const std::string& name, unsigned length, const EnzymeColumn& column,
                ReportsNumberText& numbers, FilledCellTexts& filled)
{
    std::string cellStart = name;
    cellStart += '\t';
    numbers.AppendInteger(cellStart, length);
    cellStart += '\t';
    const std::string emptyCell = cellStart + "0\t0\t";
    for (std::size_t p = 0; p < column.size(); ++p) {
        const std::uint32_t count = column[p]->Histogram->Count(length);
        if (count == 0) {
            text += emptyCell;
            continue;
        }
        text += cellStart;
        filled.Append(text, p, count);
    }
    text += '\n';
}

void WriteEnzymeLines(std::ostream& out, const Enzyme& enzyme, const EnzymeColumn& column, const LengthHisto& pool,
                      const std::vector<std::uint64_t>& totals)
{
    if (pool.FirstValue() < 0) {
        out << enzyme.Name << "\tNo matches\n";
        return;
    }
    const auto first = static_cast<unsigned>(pool.FirstValue());
    const auto last = static_cast<unsigned>(pool.LastValue());
    const std::string noName;
    ReportsNumberText numbers(out);
    FilledCellTexts filled(totals, numbers);
    std::string text;
    for (unsigned length = first; length <= last; ++length) {
        if (pool.Count(length) == 0) continue;
        AppendLine(text, length == first ? enzyme.Name : noName, length, column, numbers, filled);
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

// The T-RFs of every pair pooled, and each pair's number of T-RFs.
void PoolEnzyme(const EnzymeColumn& column, LengthHisto& pool, std::vector<std::uint64_t>& totals)
{
    pool = LengthHisto(RunStatistics::InitialHistoBins);
    totals.clear();
    for (const PrimerEnzymeStat* stat : column) {
        if (stat == nullptr)
            throw RunError("Internal error: invalid iterator returned by FindPrimerEnzymeStat. Please report "
                           "the issue to the authors.");
        pool.AddFrom(*stat->Histogram);
        totals.push_back(EventCount(*stat->Histogram));
    }
}

}  // namespace

void FragmentsPivotTable(std::ostream& out, const std::vector<PrimerEnzymeStat>& stats, const ReportItems& items,
                         std::ostream& console, std::ostream& transcript)
{
    console << '\n' << std::flush;
    const std::vector<EnzymeColumn> byEnzyme = IndexRecords(stats, items);
    LengthHisto pool;
    std::vector<std::uint64_t> totals;
    WritePairHeader(out, items);
    for (std::size_t e = 0; e < items.Enzymes.size(); ++e) {
        console << '.' << std::flush;
        PoolEnzyme(byEnzyme[e], pool, totals);
        if (e == 0) WriteColumnHeader(out, byEnzyme[e].size());
        WriteEnzymeLines(out, items.Enzymes[e], byEnzyme[e], pool, totals);
    }
    out << std::flush;
    console << " done\n" << std::flush;
    transcript << " done\n";
}
