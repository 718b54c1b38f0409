/*
 * Writes the page's third section. It starts with an intro holding the ranking note and the
 * detection window, adds a taxon legend when the model counted taxa, then writes each
 * PageCombination ranked from 1. Each combination gets a heading, a forward and a reverse chart,
 * and a table of its figures. TaxaOf groups the taxa once for the whole section, and every chart
 * input points into that one PageTaxa and into the model's taxon names.
 */
#include "app/html/HtmlText.h"
#include "app/html/PageSections.h"
#include "app/html/ProfileChart.h"

#include <optional>

namespace {

// Groups is owned here. The chart inputs keep only pointers to it, so this PageTaxa must live
// until the charts have been written.
struct PageTaxa {
    std::optional<TaxonGroups> Groups;
    const std::vector<std::string>* Names = nullptr;
};

PageTaxa TaxaOf(const ReportModel& model)
{
    PageTaxa taxa;
    if (model.Taxa().Empty()) return taxa;
    // Taxa are grouped by name and sequence count. The same groups colour every chart and the
    // legend.
    taxa.Groups = GroupTaxa(model.Taxa().Names, model.Taxa().Sequences);
    taxa.Names = &model.Taxa().Names;
    return taxa;
}

const std::vector<TaxonLengthCount>* TaxaAt(const ReportModel& model, TRFDirection end, std::size_t q)
{
    // Fragments holds the forward end at index 0 and the reverse end at index 1. An index q past
    // the end yields null, and that chart is drawn without taxon parts.
    const auto& fragments = model.Taxa().Fragments[end == TRFDirection::Forward ? 0 : 1];
    return q < fragments.size() ? &fragments[q] : nullptr;
}

void AppendChart(std::string& out, const ReportModel& model, const PrimerEnzymeStat& stat, TRFDirection end,
                 const HtmlPageSettings& settings, const PageTaxa& taxa)
{
    // q indexes this pair–enzyme combination in the model's per-taxon fragment lists.
    const std::size_t q = model.PairEnzymeIndex(stat.ForwardIndex, stat.ReverseIndex, stat.EnzymeIndex);
    ProfileChartInput chart;
    chart.ForwardPrimer = model.ForwardName(stat.ForwardIndex).Shown;
    chart.ReversePrimer = model.ReverseName(stat.ReverseIndex).Shown;
    chart.Enzyme = model.EnzymeName(stat.EnzymeIndex).Shown;
    chart.End = end;
    // The per-taxon fragments are looked up only when the run counted taxa. Otherwise the peaks
    // carry no parts.
    chart.Peaks = ProfilePeaks(model.FragmentHisto(end, stat), taxa.Names ? TaxaAt(model, end, q) : nullptr);
    chart.Window = settings.Window;
    chart.Groups = taxa.Groups ? &*taxa.Groups : nullptr;
    chart.TaxonNames = taxa.Names;
    out += "<figure><figcaption>";
    out += end == TRFDirection::Forward ? "Forward" : "Reverse";
    out += " T-RFs (label on the ";
    out += end == TRFDirection::Forward ? "forward" : "reverse";
    out += " primer)</figcaption>";
    AppendProfileChart(out, chart);
    out += "</figure>";
}

void AppendFigures(std::string& out, const PageCombination& combination)
{
    out += "<table class=\"figures\"><tr><th></th><th>forward</th><th>reverse</th></tr>";
    for (const PageFigure& figure : combination.Figures) {
        out += "<tr><th>";
        AppendEscaped(out, figure.Label);
        out += "</th><td>";
        AppendEscaped(out, figure.Forward);
        out += "</td><td>";
        AppendEscaped(out, figure.Reverse);
        out += "</td></tr>";
    }
    out += "</table>";
}

void AppendCombination(std::string& out, const ReportModel& model, const PageCombination& combination,
                       std::size_t rank, const HtmlPageSettings& settings, const PageTaxa& taxa)
{
    // The combination's index refers to the forward list, and at() throws if it is out of range.
    // The same stat serves both charts, because AppendChart picks each end's histogram through
    // FragmentHisto(end, stat).
    const PrimerEnzymeStat& stat = model.PairEnzymes(TRFDirection::Forward).at(combination.PairEnzymeIndex);
    out += "<div class=\"combination\"><h3>";
    AppendWhole(out, rank);
    out += ". ";
    AppendEscaped(out, model.ForwardName(stat.ForwardIndex).Shown + " @ " + model.ReverseName(stat.ReverseIndex).Shown +
                           " with " + model.EnzymeName(stat.EnzymeIndex).Shown);
    out += "</h3>\n<div class=\"charts\">";
    AppendChart(out, model, stat, TRFDirection::Forward, settings, taxa);
    AppendChart(out, model, stat, TRFDirection::Reverse, settings, taxa);
    AppendFigures(out, combination);
    out += "</div></div>\n";
}

}  // namespace

void AppendProfileSection(std::string& out, const ReportModel& model,
                          const std::vector<PageCombination>& combinations, const HtmlPageSettings& settings)
{
    out += "<section id=\"profiles\">\n<h2>3. Virtual electropherograms of the best combinations</h2>\n<p>";
    AppendEscaped(out, settings.RankingNote);
    if (settings.Window.Shown) {
        out += " The shaded band is the detection window, ";
        AppendWhole(out, settings.Window.Minimum);
        out += "&#8211;";
        AppendWhole(out, settings.Window.Maximum);
        out += " bp.";
    }
    out += "</p>\n";
    const PageTaxa taxa = TaxaOf(model);
    if (taxa.Groups) AppendTaxonLegend(out, *taxa.Groups, "Peaks are stacked by taxon: ");
    // With no combinations the message is written and the loop below adds nothing.
    if (combinations.empty()) out += "<p>No combination to show.</p>\n";
    std::size_t rank = 0;
    for (const PageCombination& combination : combinations)
        AppendCombination(out, model, combination, ++rank, settings, taxa);
    out += "</section>\n";
}
