/*
 * Gives taxa their colours. Taxon ids are ordered by their sequence counts; the first
 * TaxonColourCount of that order each get a palette colour and their name as label, and any
 * further ids share one "other taxa" group in grey. GroupTaxa builds the map from id to group that
 * the charts use. AppendTaxonLegend writes the key from the same Labels and Colours, so group g
 * has the same colour everywhere.
 */
#include "app/html/TaxonPalette.h"

#include "app/html/HtmlText.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// CARTO "Safe" without its grey, then Okabe and Ito's orange: twelve hues
// that stay apart for the common forms of colour blindness and from the
// grey of "other taxa".
constexpr std::array<const char*, TaxonColourCount> Palette = {"#88CCEE", "#CC6677", "#DDCC77", "#117733",
                                                               "#332288", "#AA4499", "#44AA99", "#999933",
                                                               "#882255", "#661100", "#6699CC", "#E69F00"};

// Returns the ids 0 to taxa-1 ordered by count, most first; stable_sort keeps equal counts in
// ascending id order. An id with no entry in `sequences` counts as 0. Example: counts {5, 9, 5}
// give {1, 0, 2}.
std::vector<std::size_t> ByFrequency(const std::vector<std::uint32_t>& sequences, std::size_t taxa)
{
    std::vector<std::size_t> order(taxa);
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto count = [&sequences](std::size_t id) { return id < sequences.size() ? sequences[id] : 0U; };
    std::stable_sort(order.begin(), order.end(),
                     [&count](std::size_t a, std::size_t b) { return count(a) > count(b); });
    return order;
}

}  // namespace

TaxonGroups GroupTaxa(const std::vector<std::string>& names, const std::vector<std::uint32_t>& sequences)
{
    TaxonGroups groups;
    groups.ByFrequency = ByFrequency(sequences, names.size());
    const std::size_t coloured = std::min(names.size(), TaxonColourCount);
    // Every id starts in group `coloured`, the "other taxa" index, and the loop moves the top
    // ranks out. When all taxa fit, ByFrequency holds every id, so no id keeps that index.
    groups.GroupOf.assign(names.size(), coloured);
    for (std::size_t rank = 0; rank < coloured; ++rank) {
        groups.GroupOf[groups.ByFrequency[rank]] = rank;
        groups.Labels.push_back(names[groups.ByFrequency[rank]]);
        groups.Colours.emplace_back(Palette[rank]);
    }
    // "other taxa" is added only when some taxon got no colour, so Labels and Colours always have
    // the same length.
    if (coloured < names.size()) {
        groups.Labels.emplace_back("other taxa");
        groups.Colours.emplace_back(OtherTaxaColour);
    }
    return groups;
}

void AppendTaxonLegend(std::string& out, const TaxonGroups& groups, std::string_view intro)
{
    out += "<p class=\"legend\">";
    out += intro;
    for (std::size_t group = 0; group < groups.Labels.size(); ++group) {
        out += "<span><i style=\"background:";
        out += groups.Colours[group];
        out += "\"></i>";
        AppendEscaped(out, groups.Labels[group]);
        out += "</span> ";
    }
    out += "</p>\n";
}
