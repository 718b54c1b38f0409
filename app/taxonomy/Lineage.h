#pragma once
// A sequence's identity and lineage as its title gives them. Titles are
// NucDNA::Title(): the whole title line, ">" included.
//
//   >AB000001.1.1234 Bacteria;Proteobacteria;...;Escherichia coli   (SILVA)
//   >RS_GCF_000005845.2~NC_000913.3 d__Bacteria;p__Pseudomonadota;... [location=1..1542]   (GTDB)
//   >S000414091 Escherichia coli; K-12<TAB>Lineage=Root;rootrank;Bacteria;domain;...   (RDP)
//   >7000004128189528<TAB>description<TAB>...<TAB>Bacteria; Actinobacteria; ...
//
// The id runs up to the first blank or tab; the lineage is RDP's
// `Lineage=` field when the title has one, else what follows the last tab
// when there is one (tab-separated collections keep it last), else what
// follows the first blank. Many collections put free text there (NCBI's
// `gene for 16S rRNA, partial sequence`), so that text is a lineage only
// when it holds a `;` and its top rank is one word, as every collection
// writes it (NCBI's `... partial sequence; plastid. 1204 bp` is no
// lineage): a title is never taken for a taxon. Pure functions: the views
// point into their argument.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The taxon of a sequence whose lineage is missing or too short.
constexpr std::string_view UnclassifiedTaxon = "Unclassified";

std::string_view SequenceIdOf(std::string_view title);
// Empty when the title holds no lineage by the rule above. RDP's field
// keeps its `Lineage=` mark, which SplitLineage reads.
std::string_view TitleLineageOf(std::string_view title);

// Splits `lineage` at ";" into `ranks` (cleared first, its capacity kept),
// each rank trimmed of blanks and tabs and freed of the marks collections
// add to the names, so that every source names a taxon alike:
//   - rank prefixes of GTDB, Greengenes and QIIME (`p__Proteobacteria`),
//   - confidences of mothur and the RDP classifier (`Bacteria(100)`),
//   - RDP's `Lineage=Root;rootrank;Bacteria;domain;...`: the rank words
//     and Root dropped, the names kept in order.
// Ranks left empty (`;;`, a trailing `;`, `g__` alone) are dropped.
void SplitLineage(std::string_view lineage, std::vector<std::string_view>& ranks);

// Rank `rank`, counted from 1, or UnclassifiedTaxon when there are fewer.
std::string_view TaxonAtRank(const std::vector<std::string_view>& ranks, std::size_t rank);

// The ranks joined by ";" into `joined` (cleared first).
void JoinRanks(const std::vector<std::string_view>& ranks, std::string& joined);
