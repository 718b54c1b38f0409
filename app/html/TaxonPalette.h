#pragma once
// Colours of the taxa on the page, one colour per taxon wherever it is
// drawn (static charts, explorer, observed overlay, keys). The palette is
// the colour-blind-safe qualitative set of CARTO "Safe" (after Paul Tol),
// with Okabe and Ito's orange as its twelfth colour; beyond its size
// colours would repeat and lie, so only the most frequent taxa of the run
// get one and the rest share a grey "other taxa" group.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TaxonGroups {
    // Taxon id -> group; groups are ordered by sequences, most first, and
    // "other taxa", when present, is the last group.
    std::vector<std::size_t> GroupOf;
    std::vector<std::string> Labels;   // group -> taxon name or "other taxa"
    std::vector<std::string> Colours;  // group -> CSS colour
    // Taxon ids by sequences, most first (ties: smaller id first).
    std::vector<std::size_t> ByFrequency;
};

// How many taxa get a colour of their own.
constexpr std::size_t TaxonColourCount = 12;
// The colour of "other taxa".
constexpr const char* OtherTaxaColour = "#BBBBBB";

// Groups the taxa `names` (by id) by their `sequences`: the
// TaxonColourCount most frequent (ties: smaller id first) keep a colour of
// their own, any others go to "other taxa".
TaxonGroups GroupTaxa(const std::vector<std::string>& names, const std::vector<std::uint32_t>& sequences);

// The key of the groups' colours: `intro` (markup), then a swatch and the
// escaped name of each group.
void AppendTaxonLegend(std::string& out, const TaxonGroups& groups, std::string_view intro);
