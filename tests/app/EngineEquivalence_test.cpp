// The demo analysis run with the indexed engine and with the reference
// scans (QUORIN_ENGINE=reference) must leave byte-identical results: every
// report, pivot table, sequence file and grouped amplicon file. Only the
// start time differs.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace fs = boost::filesystem;

namespace {

const std::string Demo = ProjectFile("examples/demo");

// Every file below `root` by its path relative to it, with its content.
std::map<std::string, std::string> Tree(const std::string& root)
{
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it) {
        if (!fs::is_regular_file(it->path())) continue;
        const std::string relative = it->path().string().substr(root.size() + 1);
        if (relative != "log_of_analysis/version_and_date.txt") files[relative] = ReadFile(it->path().string());
    }
    return files;
}

// Runs the parameters in a fresh directory with the given engine and
// returns the results tree.
std::map<std::string, std::string> Results(const std::string& parameters, bool reference)
{
    TempDir dir(reference ? "reference-engine" : "indexed-engine");
    WriteFile(dir.File("params.txt"), parameters);
    if (reference) setenv("QUORIN_ENGINE", "reference", 1);
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    unsetenv("QUORIN_ENGINE");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    return Tree(dir.File("results"));
}

void ExpectSameResults(const std::string& parameters)
{
    const std::map<std::string, std::string> reference = Results(parameters, true);
    const std::map<std::string, std::string> indexed = Results(parameters, false);
    ASSERT_GT(reference.size(), 10u);
    for (const auto& [name, content] : reference) {
        ASSERT_TRUE(indexed.count(name)) << name;
        EXPECT_TRUE(indexed.at(name) == content) << name << " differs";
    }
    EXPECT_EQ(indexed.size(), reference.size());
}

std::string Parameters(const std::string& dnaFile, const std::string& extra)
{
    return "DNA_File_Names " + dnaFile + "\n" + "Forward_Primer_Dictionary " + Demo +
           "/dictionaries/forward_primers.txt\n" + "Reverse_Primer_Dictionary " + Demo +
           "/dictionaries/reverse_primers.txt\n" + "Enzyme_Dictionary " + Demo + "/dictionaries/enzymes.txt\n" +
           "Output_Directory_Root results\nOutput_Directory_Append_Date NO\n"
           "Primer_Output_File_Name primer_pairs.txt\n"
           "Forward_Output_File_Name forward_TRFs_by_unique.txt\n"
           "Forward_Alt_Output_File_Name forward_TRFs_by_matches.txt\n"
           "Reverse_Output_File_Name reverse_TRFs_by_unique.txt\n"
           "Reverse_Alt_Output_File_Name reverse_TRFs_by_matches.txt\n"
           "Forward_Enzyme_Fragments_File_Name forward_fragments_pivot.txt\n"
           "Reverse_Enzyme_Fragments_File_Name reverse_fragments_pivot.txt\n"
           "Number_of_Best_Histograms 10\n"
           "Accepted_File_Name accepted.fasta\n"
           "Rejected_No_Primers rejected_no_primers.fasta\n"
           "Rejected_No_Enzymes rejected_no_enzymes.fasta\n" +
           extra;
}

TEST(EngineEquivalence, DemoAnalysisGivesTheSameFiles)
{
    ExpectSameResults(Parameters(Demo + "/data/rRNA16S.demo500.fasta", ""));
}

// The demo's first records, for the slower settings.
std::string DemoSubset()
{
    std::ifstream in(Demo + "/data/rRNA16S.demo500.fasta");
    std::string subset, line;
    for (int records = 0; std::getline(in, line);) {
        if (!line.empty() && line[0] == '>' && ++records > 80) break;
        subset += line + "\n";
    }
    return subset;
}

// Mismatches with look-aheads, grouped amplicon files and the degeneracy
// limits, on the demo's first records.
TEST(EngineEquivalence, TolerantGroupedRunGivesTheSameFiles)
{
    TempDir data("engine-data");
    WriteFile(data.File("subset.fasta"), DemoSubset());
    ExpectSameResults(Parameters(data.File("subset.fasta"),
                                 "Primer_Mismatches 2\nPrimer_Look_Ahead -1\nEnzyme_Mismatches 1\n"
                                 "Enzyme_Look_Ahead 2\nGroup_Accepted_Into_Files YES\n"
                                 "Max_Degeneration_Between_Primers 1\nMax_Fragment_Degeneration 1\n"));
}

// The primer rules: an exact 3' end under mismatches with look-ahead and
// under edit distance, length limits, and the sequence table with its
// mismatch positions.
TEST(EngineEquivalence, PrimerRulesGiveTheSameFiles)
{
    TempDir data("engine-data");
    WriteFile(data.File("subset.fasta"), DemoSubset());
    const std::string common = "Group_Accepted_Into_Files YES\nSequence_Table_File_Name sequences.tsv\n"
                               "Min_Amplicon_Length 280\nMax_Amplicon_Length 900\n";
    ExpectSameResults(Parameters(data.File("subset.fasta"),
                                 common + "Primer_Mismatches 3\nPrimer_Look_Ahead -1\nPrimer_3Prime_Exact 3\n"));
    ExpectSameResults(Parameters(data.File("subset.fasta"),
                                 common + "Primer_Mismatches 2\nPrimer_Levenshtein YES\nPrimer_Look_Ahead 2\n"
                                          "Primer_3Prime_Exact 2\n"));
}

}  // namespace
