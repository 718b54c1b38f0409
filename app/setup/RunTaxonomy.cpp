#include "app/setup/RunTaxonomy.h"

#include "app/reports/FixedDecimal.h"
#include "app/taxonomy/Lineage.h"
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
    return RunCountsTaxa(p) || (!p.ScaleOut.Statistics_Output_File_Name.empty() && p.ScaleOut.Statistics_Taxa);
}

bool RunNeedsLineages(const RunParameters& p)
{
    return RunTalliesTaxa(p) || !p.Taxonomy.Sequence_Table_File_Name.empty() ||
           !p.EnzymeSets.Enzyme_Sets_Output_File_Name.empty();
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

// The statistics file alone tells nobody about taxa; the merge of it does.
bool RunTellsUnclassifiedShare(const RunParameters& p)
{
    return RunCountsTaxa(p) || !p.Taxonomy.Sequence_Table_File_Name.empty() ||
           !p.EnzymeSets.Enzyme_Sets_Output_File_Name.empty();
}

UnclassifiedShare UnclassifiedShareOf(const TaxonCounts& taxa)
{
    UnclassifiedShare share;
    for (std::size_t id = 0; id < taxa.Names.size() && id < taxa.Sequences.size(); ++id) {
        share.Sequences += taxa.Sequences[id];
        if (taxa.Names[id] == UnclassifiedTaxon) share.Unclassified += taxa.Sequences[id];
    }
    return share;
}

namespace {

// Free text in the titles is the usual cause: NCBI-style collections put a
// description where SILVA puts the lineage.
std::string UnclassifiedWarning(const UnclassifiedShare& share, std::size_t rank)
{
    std::string text = "WARNING: " + PercentText(share.Unclassified, share.Sequences) +
                       " % of the evaluated sequences have no lineage down to Taxonomy_Rank " + std::to_string(rank) +
                       ", so the taxa tables say little about them.";
    if (!share.Examples.empty()) {
        text += " For example:";
        for (const std::string& title : share.Examples) text += "\n  " + title;
    }
    text += "\nA title gives a lineage only as ranks separated by ';' (SILVA, GTDB, RDP's Lineage=); name the "
            "collection's taxonomy files in Taxonomy_File_Names, or use a collection whose titles carry lineages.";
    return text;
}

}  // namespace

std::string UnclassifiedShareText(const UnclassifiedShare& share, std::size_t rank)
{
    std::string text = "Unclassified at Taxonomy_Rank " + std::to_string(rank) + ": " +
                       std::to_string(share.Unclassified) + " of " + std::to_string(share.Sequences) +
                       " evaluated sequences (" + PercentText(share.Unclassified, share.Sequences) + " %).";
    if (share.Unclassified * 100 > share.Sequences * UnclassifiedWarningPercent)
        text += "\n" + UnclassifiedWarning(share, rank);
    return text;
}

void TellUnclassifiedShare(std::ostream& transcript, const UnclassifiedShare& share, std::size_t rank)
{
    TellConsoleAndTranscript(transcript, '\n', UnclassifiedShareText(share, rank), '\n');
}
