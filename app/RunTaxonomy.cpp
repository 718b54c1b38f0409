#include "app/RunTaxonomy.h"

#include "app/Quorin_globals.h"

// The taxa tables, the resolution report's taxa columns and the page's
// stacked peaks and heat map all read the same counts.
bool RunCountsTaxa()
{
    return !Taxa_Coverage_File_Name.empty() || !TRF_Taxa_File_Name.empty() || !Resolution_Output_File_Name.empty() ||
           !Html_Report_File_Name.empty();
}

bool RunNeedsLineages() { return RunCountsTaxa() || !Sequence_Table_File_Name.empty(); }

void LoadRunTaxonomy()
{
    if (RunNeedsLineages() && !Taxonomy_File_Names.empty()) TaxonomyLineages = ReadTaxonomyFiles(Taxonomy_File_Names);
}

std::string MissingTaxonomyIdsNote(std::uint64_t missing)
{
    if (missing == 0) return {};
    const bool one = missing == 1;
    return "Note: " + std::to_string(missing) + (one ? " sequence id is" : " sequence ids are") +
           " not in the taxonomy files; " + (one ? "its taxon is" : "their taxon is") + " Unclassified.";
}
