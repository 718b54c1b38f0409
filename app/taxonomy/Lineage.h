#pragma once
// A sequence's identity and lineage as its title gives them. Titles are
// NucDNA::Title(): the whole title line, ">" included.
//
//   >AB000001.1.1234 Bacteria;Proteobacteria;...;Escherichia coli   (SILVA)
//   >7000004128189528<TAB>description<TAB>...<TAB>Bacteria; Actinobacteria; ...
//
// The id runs up to the first blank or tab; the lineage is what follows the
// last tab when there is one (tab-separated collections keep it last),
// else what follows the first blank. Pure functions: the views point into
// their argument.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The taxon of a sequence whose lineage is missing or too short.
constexpr std::string_view UnclassifiedTaxon = "Unclassified";

std::string_view SequenceIdOf(std::string_view title);
// Empty when the title holds neither a tab nor a blank after its id.
std::string_view TitleLineageOf(std::string_view title);

// Splits `lineage` at ";" into `ranks` (cleared first, its capacity kept):
// each rank trimmed of blanks and tabs, empty ranks dropped.
void SplitLineage(std::string_view lineage, std::vector<std::string_view>& ranks);

// Rank `rank`, counted from 1, or UnclassifiedTaxon when there are fewer.
std::string_view TaxonAtRank(const std::vector<std::string_view>& ranks, std::size_t rank);

// The ranks joined by ";" into `joined` (cleared first).
void JoinRanks(const std::vector<std::string_view>& ranks, std::string& joined);
