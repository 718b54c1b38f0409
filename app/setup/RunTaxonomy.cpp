#include "app/setup/RunTaxonomy.h"

#include "app/run/Quorin_globals.h"
#include "util/ConsoleUtils.h"

// The taxa tables, the profile matching and the resolution report's taxa
// columns need the counts.
// The page draws them when the run has them, or when taxonomy files say the
// user wants taxa: counting costs about as much again as the histograms,
// more than a page alone should add.
bool RunCountsTaxa()
{
    // Profiles are matched against the taxa behind each predicted length.
    if (!Observed_Profile_File_Names.empty()) return true;
    const bool pageWithTaxonomy = !Html_Report_File_Name.empty() && !Taxonomy_File_Names.empty();
    return !Taxa_Coverage_File_Name.empty() || !TRF_Taxa_File_Name.empty() || !Resolution_Output_File_Name.empty() ||
           pageWithTaxonomy;
}

// A statistics file carries the taxa whatever this run reports, so that a
// merge of shards can write every taxa output.
bool RunTalliesTaxa() { return RunCountsTaxa() || !Statistics_Output_File_Name.empty(); }

bool RunNeedsLineages() { return RunTalliesTaxa() || !Sequence_Table_File_Name.empty(); }

// A merge reads no sequence and looks up no lineage.
void LoadRunTaxonomy()
{
    if (Merge_Statistics_Files.empty() && RunNeedsLineages() && !Taxonomy_File_Names.empty())
        TaxonomyLineages = ReadTaxonomyFiles(Taxonomy_File_Names);
}

std::string MissingTaxonomyIdsNote(std::uint64_t missing)
{
    if (missing == 0) return {};
    const bool one = missing == 1;
    return "Note: " + std::to_string(missing) + (one ? " sequence id is" : " sequence ids are") +
           " not in the taxonomy files; " + (one ? "its taxon is" : "their taxon is") + " Unclassified.";
}

void TellMissingTaxonomyIds(std::uint64_t missing)
{
    const std::string note = MissingTaxonomyIdsNote(missing);
    if (note.empty()) return;
    TellConsoleAndTranscript(ScreenStream, '\n', note, '\n');
}
