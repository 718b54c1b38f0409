#include "app/html/TaxonPalette.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Okabe & Ito (2008), black replaced by a dark grey so that stacked
// parts stay apart from the axes.
constexpr std::array<const char*, TaxonColourCount> Palette = {"#E69F00", "#56B4E9", "#009E73", "#F0E442",
                                                               "#0072B2", "#D55E00", "#CC79A7", "#444444"};
constexpr const char* OtherColour = "#BBBBBB";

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
    const std::vector<std::size_t> order = ByFrequency(sequences, names.size());
    const bool allFit = names.size() <= TaxonColourCount;
    const std::size_t coloured = allFit ? names.size() : TaxonColourCount - 1;
    TaxonGroups groups;
    groups.GroupOf.assign(names.size(), coloured);
    for (std::size_t rank = 0; rank < coloured; ++rank) {
        groups.GroupOf[order[rank]] = rank;
        groups.Labels.push_back(names[order[rank]]);
        groups.Colours.emplace_back(Palette[rank]);
    }
    if (!allFit) {
        groups.Labels.emplace_back("other taxa");
        groups.Colours.emplace_back(OtherColour);
    }
    return groups;
}
