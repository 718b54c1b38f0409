#include "app/setup/RunTaxonomy.h"

#include "util/ConsoleUtils.h"

// The taxa tables, the profile matching and the resolution report's taxa
// columns need the counts.
// The page draws them when the run has them, or when taxonomy files say the
// user wants taxa: counting costs about as much again as the histograms,
// more than a page alone should add.
bool RunCountsTaxa(const RunParameters& p)
{
    // Profiles are matched against the taxa behind each predicted length.
    if (!p.ObservedProfiles.Observed_Profile_File_Names.empty()) return true;
    const TaxonomyParameters& taxonomy = p.Taxonomy;
    const bool pageWithTaxonomy = !p.HtmlReport.Html_Report_File_Name.empty() && !taxonomy.Taxonomy_File_Names.empty();
    return !taxonomy.Taxa_Coverage_File_Name.empty() || !taxonomy.TRF_Taxa_File_Name.empty() ||
           !p.ResolvingPower.Resolution_Output_File_Name.empty() || pageWithTaxonomy;
}

// A statistics file carries the taxa whatever this run reports, so that a
// merge of shards can write every taxa output.
bool RunTalliesTaxa(const RunParameters& p)
{
    return RunCountsTaxa(p) || !p.ScaleOut.Statistics_Output_File_Name.empty();
}

bool RunNeedsLineages(const RunParameters& p)
{
    return RunTalliesTaxa(p) || !p.Taxonomy.Sequence_Table_File_Name.empty();
}

// A merge reads no sequence and looks up no lineage.
TaxonomyTable LoadRunTaxonomy(const RunParameters& p)
{
    const std::vector<std::string>& files = p.Taxonomy.Taxonomy_File_Names;
    if (p.ScaleOut.Merge_Statistics_Files.empty() && RunNeedsLineages(p) && !files.empty())
        return ReadTaxonomyFiles(files);
    return {};
}

std::string MissingTaxonomyIdsNote(std::uint64_t missing)
{
    if (missing == 0) return {};
    const bool one = missing == 1;
    return "Note: " + std::to_string(missing) + (one ? " sequence id is" : " sequence ids are") +
           " not in the taxonomy files; " + (one ? "its taxon is" : "their taxon is") + " Unclassified.";
}

void TellMissingTaxonomyIds(std::ostream& transcript, std::uint64_t missing)
{
    const std::string note = MissingTaxonomyIdsNote(missing);
    if (note.empty()) return;
    TellConsoleAndTranscript(transcript, '\n', note, '\n');
}
