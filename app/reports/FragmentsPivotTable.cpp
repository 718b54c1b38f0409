#include "app/reports/FragmentsPivotTable.h"

#include "app/reports/ReportText.h"
#include "app/reports/ReportsNumberText.h"

#include <cstdint>
#include <string>

namespace {

// The T-RF histograms of one enzyme, one per pair in pair-index order.
using EnzymeColumn = std::vector<const LengthHisto*>;

EnzymeColumn ColumnOf(const ReportModel& model, TRFDirection direction, std::size_t e)
{
    const std::vector<PrimerEnzymeStat>& stats = model.PairEnzymes(direction);
    EnzymeColumn column;
    column.reserve(model.ForwardCount() * model.ReverseCount());
    for (std::size_t f = 0; f < model.ForwardCount(); ++f)
        for (std::size_t r = 0; r < model.ReverseCount(); ++r)
            column.push_back(&model.FragmentHisto(direction, stats[model.PairEnzymeIndex(f, r, e)]));
    return column;
}

std::uint64_t EventCount(const LengthHisto& histogram)
{
    std::uint64_t events = 0;
    histogram.ForEachCount([&](std::uint32_t, std::uint64_t count) { events += count; });
    return events;
}

void WritePairHeader(std::ostream& out, const ReportModel& model)
{
    for (std::size_t f = 0; f < model.ForwardCount(); ++f)
        for (std::size_t r = 0; r < model.ReverseCount(); ++r)
            out << "Primers: " << model.ForwardName(f).Name << " - " << model.ReverseName(r).Name << "\t\t\t\t";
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
        const std::uint32_t count = column[p]->Count(length);
        if (count == 0) {
            text += emptyCell;
            continue;
        }
        text += cellStart;
        filled.Append(text, p, count);
    }
    text += '\n';
}

void WriteEnzymeLines(std::ostream& out, const std::string& enzymeName, const EnzymeColumn& column, const LengthHisto& pool,
                      const std::vector<std::uint64_t>& totals)
{
    if (pool.FirstValue() < 0) {
        out << enzymeName << "\tNo matches\n";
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
        AppendLine(text, length == first ? enzymeName : noName, length, column, numbers, filled);
        WriteWhenFull(out, text);
    }
    WriteAll(out, text);
}

// The T-RFs of every pair pooled, and each pair's number of T-RFs.
void PoolEnzyme(const EnzymeColumn& column, LengthHisto& pool, std::vector<std::uint64_t>& totals)
{
    pool = LengthHisto(RunStatistics::InitialHistoBins);
    totals.clear();
    for (const LengthHisto* histogram : column) {
        pool.AddFrom(*histogram);
        totals.push_back(EventCount(*histogram));
    }
}

}  // namespace

void FragmentsPivotTable(std::ostream& out, const ReportModel& model, TRFDirection direction,
                         std::ostream& console, std::ostream& transcript)
{
    console << '\n' << std::flush;
    LengthHisto pool;
    std::vector<std::uint64_t> totals;
    WritePairHeader(out, model);
    for (std::size_t e = 0; e < model.EnzymeCount(); ++e) {
        console << '.' << std::flush;
        const EnzymeColumn column = ColumnOf(model, direction, e);
        PoolEnzyme(column, pool, totals);
        if (e == 0) WriteColumnHeader(out, column.size());
        WriteEnzymeLines(out, model.EnzymeName(e).Name, column, pool, totals);
    }
    out << std::flush;
    console << " done\n" << std::flush;
    transcript << " done\n";
}
