#pragma once
// Which taxonomy work the run does, decided in one place from its
// parameters. Without a taxa output nothing of it runs in the sequence
// loop: no title is parsed for a lineage and nothing is counted.

#include "app/setup/RunParameters.h"
#include "app/taxonomy/TaxonomyFile.h"

#include "app/taxonomy/TaxonCounts.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// True when an output reads the taxon counts of the report model.
bool RunCountsTaxa(const RunParameters& parameters);
// True when the sequence loop counts taxa: an output reads them, or the
// statistics file carries them.
bool RunTalliesTaxa(const RunParameters& parameters);
// True when the run needs each record's lineage: it tallies taxa, or
// writes the sequence table or the enzyme-set table.
bool RunNeedsLineages(const RunParameters& parameters);
// Set-up: the lineages of Taxonomy_File_Names when the run needs lineages,
// else none; a file that does not open or a malformed line throws a
// RunError before anything is created.
TaxonomyTable LoadRunTaxonomy(const RunParameters& parameters);
// The line told once after the loop when `missing` records had an id the
// taxonomy files do not hold; empty when there were none.
std::string MissingTaxonomyIdsNote(std::uint64_t missing);
// The note above on the console and in the transcript; nothing when none.
void TellMissingTaxonomyIds(std::ostream& transcript, std::uint64_t missing);

// How many of the evaluated sequences are Unclassified at the run's rank,
// with the titles of the first of them (none after a merge: statistics
// files keep no titles).
struct UnclassifiedShare {
    std::uint64_t Sequences = 0;
    std::uint64_t Unclassified = 0;
    std::vector<std::string> Examples;
};
// Above this percentage the taxa tables say little, and the run warns.
constexpr std::uint64_t UnclassifiedWarningPercent = 50;
// True when the run tells the share: an output names taxa or lineages.
bool RunTellsUnclassifiedShare(const RunParameters& parameters);
// The share in merged taxon counts.
UnclassifiedShare UnclassifiedShareOf(const TaxonCounts& taxa);
// The line telling the share at `rank`, followed, above the threshold, by
// the warning with the example titles and what to do.
std::string UnclassifiedShareText(const UnclassifiedShare& share, std::size_t rank);
// The text above on the console and in the transcript.
void TellUnclassifiedShare(std::ostream& transcript, const UnclassifiedShare& share, std::size_t rank);
