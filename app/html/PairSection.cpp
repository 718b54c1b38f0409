/*
 * Writes the page's second section: a table of every primer pair in ranked order, and after it a
 * heat map with a colour key when the model counted taxa. Each table row shows the pair's share of
 * valid sequences as a bar and a number, its amplicon length statistics and a sparkline. Table
 * rows and heat map rows both follow model.PairRanking(), so the heat map's rows are the table's
 * first rows. Everything is appended to one string, and text from the model passes through
 * AppendEscaped before it enters markup. The sparkline sums a length histogram into equal-width
 * buckets and scales them into a small SVG polyline.
 */
#include "app/html/ChartAxis.h"
#include "app/html/ChartMarks.h"
#include "app/html/HtmlText.h"
#include "app/html/PageSections.h"

#include <algorithm>
#include <locale>
#include <numeric>
#include <sstream>

namespace {

// Buckets uses at most this many buckets, but takes the smaller of this and the length span, so a
// pair whose amplicons span only 10 lengths gets 10 buckets.
constexpr std::size_t SparkPoints = 48;
// The <svg> tag in AppendSparkline repeats the literal width 96 and height 18, so these values and
// that tag must change together.
constexpr double SparkWidth = 96;
constexpr double SparkHeight = 18;
// The heat map stays readable on a screen: the best pairs against the
// most frequent taxa.
constexpr std::size_t HeatPairs = 30;
constexpr std::size_t HeatTaxa = 24;

// Taxon names longer than this are cut in the heat map's headers (the
// whole name stays in their title): a long name would push the cells out
// of view.
constexpr std::size_t HeatNameLength = 22;

// Amplicon averages as people read them: two decimals (the primer-pair
// report keeps its six significant digits).
std::string ReadableReal(double value) { return FixedText(value, 2); }

// `name` cut to at most HeatNameLength bytes, at a character boundary of
// UTF-8 text, with an ellipsis when cut.
std::string CutName(const std::string& name)
{
    // Example: a 30-byte ASCII name gives end 21, no continuation byte is found, and the result is
    // its first 21 bytes followed by the ellipsis.
    if (name.size() <= HeatNameLength) return name;
    std::size_t end = HeatNameLength - 1;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end) + "\u2026";
}

void AppendCell(std::string& out, const std::string& text)
{
    out += "<td>";
    AppendEscaped(out, text);
    out += "</td>";
}

// One PercentLabel string sets both the bar's CSS width and the number in the next cell, so the
// bar and the number always agree. This fills the two columns "share of valid sequences" and "%".
void AppendShareBar(std::string& out, std::uint32_t matches, std::uint64_t valid)
{
    const std::string percent = PercentLabel(matches, valid);
    out += "<td class=\"share\"><span class=\"bar\" style=\"width:";
    out += percent;
    out += "%\"></span></td><td>";
    out += percent;
    out += "</td>";
}

// The cells are appended in the column order of the header in AppendPairTable, and the two must be
// kept in step.
void AppendPairRow(std::string& out, const ReportModel& model, const PrimerStat& pair, std::size_t rank,
                   std::uint64_t valid)
{
    out += "<tr><td>";
    AppendWhole(out, rank);
    out += "</td>";
    AppendCell(out, model.ForwardName(pair.ForwardIndex).Shown);
    AppendCell(out, model.ReverseName(pair.ReverseIndex).Shown);
    AppendShareBar(out, pair.DNAMatches, valid);
    AppendCell(out, std::to_string(pair.DNAMatches));
    const LengthSummary& lengths = pair.Amplicons;
    AppendCell(out, std::to_string(lengths.DifferentLengths));
    AppendCell(out, std::to_string(lengths.Minimum));
    AppendCell(out, std::to_string(lengths.Maximum));
    AppendCell(out, ReadableReal(lengths.Average));
    AppendCell(out, ReadableReal(lengths.StandardDeviation));
    out += "<td>";
    // The sparkline cell is still opened and closed for a pair with no DNA match, so every row
    // keeps the same number of cells.
    if (pair.DNAMatches != 0) AppendSparkline(out, model.AmpliconHisto(pair), SparkPoints);
    out += "</td></tr>\n";
}

void AppendPairTable(std::string& out, const ReportModel& model, const RunSummary& run)
{
    out += "<table class=\"pairs\">\n<tr><th>rank</th><th>forward</th><th>reverse</th><th>share of valid "
           "sequences</th><th>%</th><th>DNA matches</th><th>distinct amplicon lengths</th><th>shortest (bp)</th>"
           "<th>longest (bp)</th><th>average (bp)</th><th>standard deviation (bp)</th><th>amplicon lengths</th>"
           "</tr>\n";
    std::size_t rank = 0;
    // PairRanking holds indices into model.Pairs(). The pre-increment numbers the first row 1.
    for (std::size_t p : model.PairRanking()) AppendPairRow(out, model, model.Pairs()[p], ++rank, run.ValidSequences);
    out += "</table>\n";
}

// Returns taxon ids sorted by sequence count, highest first, capped at HeatTaxa. An id with no
// entry in Sequences counts as 0. stable_sort keeps tied ids in id order, so counts {5, 9, 5} give
// the order 1, 0, 2.
std::vector<std::size_t> FrequentTaxa(const TaxonCounts& taxa)
{
    std::vector<std::size_t> order(taxa.Names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto count = [&taxa](std::size_t id) { return id < taxa.Sequences.size() ? taxa.Sequences[id] : 0U; };
    std::stable_sort(order.begin(), order.end(), [&count](std::size_t a, std::size_t b) { return count(a) > count(b); });
    if (order.size() > HeatTaxa) order.resize(HeatTaxa);
    return order;
}

// The opening of a heat map cell shaded for `share` (0 to 1).
void AppendHeatShade(std::string& out, double share)
{
    // The cell's alpha equals the share, written to two decimals. Above 0.55 the text turns white
    // so it stays readable on the darker blue. The tag is left open so the caller can add a title
    // before the closing '>'.
    out += "<td class=\"heat\" style=\"background:rgba(0,114,178,";
    AppendFixed(out, share, 2);
    out += share > 0.55 ? ");color:#fff\"" : ")\"";
}

void AppendHeatCell(std::string& out, std::uint32_t matched, std::uint32_t sequences, const std::string& what)
{
    // A taxon with zero sequences gets share 0, which avoids a division by zero. The cell shows
    // the share rounded to a whole percent, and the exact PercentLabel goes into the title.
    const double share = sequences == 0 ? 0.0 : static_cast<double>(matched) / sequences;
    const std::string percent = PercentLabel(matched, sequences);
    AppendHeatShade(out, share);
    out += " title=\"";
    AppendEscaped(out, what + ": " + std::to_string(matched) + " of " + std::to_string(sequences) + " sequences (" +
                           percent + "%)");
    out += "\">";
    AppendFixed(out, 100.0 * share, 0);
    out += "</td>";
}

// The heat map's colour key: the shades of 0, 25, 50, 75 and 100 %.
void AppendHeatKey(std::string& out)
{
    out += "<table class=\"heatmap heatkey\"><tr><th>colour key: share of the taxon's sequences reached</th>";
    // Five steps, 0, 25, 50, 75 and 100, each drawn through the same AppendHeatShade as the real
    // cells.
    for (std::uint32_t percent = 0; percent <= 100; percent += 25) {
        AppendHeatShade(out, percent / 100.0);
        out += '>';
        AppendWhole(out, percent);
        out += " %</td>";
    }
    out += "</tr></table>\n";
}

void AppendHeatRow(std::string& out, const ReportModel& model, std::size_t p, const std::vector<std::size_t>& taxa)
{
    const PrimerStat& pair = model.Pairs()[p];
    const std::string name =
        model.ForwardName(pair.ForwardIndex).Shown + " @ " + model.ReverseName(pair.ReverseIndex).Shown;
    out += "<tr><th>";
    AppendEscaped(out, name);
    out += "</th>";
    const TaxonCounts& counts = model.Taxa();
    // A pair with no row in PairMatched, or a taxon past the end of its row, is shown with 0 hits.
    const std::vector<std::uint32_t>* matched = p < counts.PairMatched.size() ? &counts.PairMatched[p] : nullptr;
    for (std::size_t taxon : taxa) {
        const std::uint32_t hits = matched != nullptr && taxon < matched->size() ? (*matched)[taxon] : 0;
        AppendHeatCell(out, hits, counts.Sequences[taxon], name + ", " + counts.Names[taxon]);
    }
    out += "</tr>\n";
}

void AppendHeatMap(std::string& out, const ReportModel& model)
{
    const TaxonCounts& counts = model.Taxa();
    const std::vector<std::size_t> taxa = FrequentTaxa(counts);
    // With fewer ranked pairs than HeatPairs, every pair gets a row.
    const std::size_t pairs = std::min(HeatPairs, model.PairRanking().size());
    out += "<h3>Coverage of the taxa (percent of each taxon's sequences)</h3>\n<p>The best ";
    AppendWhole(out, pairs);
    out += " pairs and the ";
    AppendWhole(out, taxa.size());
    out += " taxa with the most sequences.</p>\n<div class=\"scroll\"><table class=\"heatmap\">\n<tr><th>pair</th>";
    for (std::size_t taxon : taxa) {
        const std::string sequences = std::to_string(counts.Sequences[taxon]);
        out += "<th class=\"taxon\" title=\"";
        AppendEscaped(out, counts.Names[taxon] + ": " + sequences +
                               (counts.Sequences[taxon] == 1 ? " sequence" : " sequences"));
        out += "\"><span>";
        AppendEscaped(out, CutName(counts.Names[taxon]) + " (" + sequences + ")");
        out += "</span></th>";
    }
    out += "</tr>\n";
    for (std::size_t row = 0; row < pairs; ++row) AppendHeatRow(out, model, model.PairRanking()[row], taxa);
    out += "</table></div>\n";
    AppendHeatKey(out);
}

// The counts between the first and last length, summed into at most
// `points` buckets of equal width; empty for an empty histogram.
// Walks the counts, never the span: a span may be billions of bp.
std::vector<std::uint64_t> Buckets(const LengthHisto& histogram, const LengthRange& range, std::size_t points)
{
    // Example: a range of 100–199 gives a span of 100 and 48 buckets. Length 150 lands in
    // (50·48)/100 = bucket 24, and length 199 lands in bucket 47, the last one.
    if (range.Empty() || points == 0) return {};
    const std::uint64_t span = range.Last - range.First + 1;
    const std::uint64_t buckets = std::min<std::uint64_t>(points, span);
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(buckets), 0);
    histogram.ForEachCount([&](std::uint32_t length, std::uint32_t count) {
        sums[static_cast<std::size_t>((length - range.First) * buckets / span)] += count;
    });
    return sums;
}

void AppendPoint(std::string& out, double x, double y)
{
    AppendFixed(out, x, 1);
    out += ',';
    AppendFixed(out, y, 1);
}

}  // namespace

void AppendSparkline(std::string& out, const LengthHisto& histogram, std::size_t points)
{
    const LengthRange range = DrawnRange(histogram);
    const std::vector<std::uint64_t> sums = Buckets(histogram, range, points);
    if (sums.empty()) return;
    out += "<svg class=\"spark\" width=\"96\" height=\"18\"><title>";
    AppendWhole(out, range.First);
    out += "&#8211;";
    AppendWhole(out, range.Last);
    out += " bp</title><polyline points=\"";
    // The range runs from SparkHeight − 1 down to 1 because SVG y grows downward, so larger counts
    // sit higher and a zero count sits on the bottom line.
    const LinearScale y(0, static_cast<double>(*std::max_element(sums.begin(), sums.end())), SparkHeight - 1, 1);
    if (sums.size() == 1) {
        // One length: a line needs two points, so a spike in the middle.
        AppendPoint(out, SparkWidth / 2, y(0));
        out += ' ';
        AppendPoint(out, SparkWidth / 2, y(static_cast<double>(sums[0])));
    } else {
        // Buckets are spread from x = 1 to SparkWidth − 1. With 48 buckets that makes 47 gaps
        // across 94 units, one point every 2 units.
        const LinearScale x(0, static_cast<double>(sums.size() - 1), 1, SparkWidth - 1);
        for (std::size_t b = 0; b < sums.size(); ++b) {
            if (b != 0) out += ' ';
            AppendPoint(out, x(static_cast<double>(b)), y(static_cast<double>(sums[b])));
        }
    }
    out += "\"/></svg>";
}

void AppendPairSection(std::string& out, const ReportModel& model, const RunSummary& run)
{
    out += "<section id=\"pairs\">\n<h2>2. Primer pairs ranked by DNA matches</h2>\n<div class=\"scroll\">";
    AppendPairTable(out, model, run);
    out += "</div>\n";
    // Without taxon counts there is nothing to shade, so the section holds only the table.
    if (!model.Taxa().Empty()) AppendHeatMap(out, model);
    out += "</section>\n";
}
