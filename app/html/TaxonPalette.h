#pragma once
// Colours of the taxa on the page. The palette is Okabe and Ito's, whose
// colours stay apart for the common forms of colour blindness; beyond its
// size colours would repeat and lie, so only the most frequent taxa of
// the run get one and the rest share a grey "other taxa" group.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TaxonGroups {
    // Taxon id -> group; groups are ordered by sequences, most first, and
    // "other taxa", when present, is the last group.
    std::vector<std::size_t> GroupOf;
    std::vector<std::string> Labels;   // group -> taxon name or "other taxa"
    std::vector<std::string> Colours;  // group -> CSS colour
};

// How many taxa get a colour of their own when all of them do not fit.
constexpr std::size_t TaxonColourCount = 8;

// Groups the taxa `names` (by id) by their `sequences`: with at most
// TaxonColourCount taxa each has its own colour; with more, the
// TaxonColourCount - 1 most frequent (ties: smaller id first) keep theirs
// and the others go to "other taxa".
TaxonGroups GroupTaxa(const std::vector<std::string>& names, const std::vector<std::uint32_t>& sequences);
