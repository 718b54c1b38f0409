#pragma once
// Taxonomy files: one line per sequence, `sequence id<TAB>lineage`, as
// Greengenes, QIIME and mothur (`.tax`) ship them beside their FASTA files.
// Further tab-separated fields (QIIME's confidence) are ignored, as are
// blank lines, QIIME 2's heading (a first line whose second field is
// `Taxon`) and its `#q2:` directives; lines may end in CR LF. Lineages are
// kept as written and read as Lineage.h says. A file read later does not override an
// earlier one: an id given two different lineages is an error.

#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

// Sequence id -> lineage as written (split later, see Lineage.h).
using TaxonomyTable = std::unordered_map<std::string, std::string>;

// Reads every file in list order into one table. A file that does not
// open or a line that is not `id<TAB>lineage` throws a RunError naming
// the file, the line and the reason.
TaxonomyTable ReadTaxonomyFiles(const std::vector<std::string>& fileNames);

// One file's lines from `in` into `table`; `fileName` names it in errors.
void ReadTaxonomy(std::istream& in, const std::string& fileName, TaxonomyTable& table);
