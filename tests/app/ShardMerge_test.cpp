// Sharded runs merged: the demo's real 16S genes split by records into
// shards, each shard run writing its statistics file, the files merged;
// every report the merge writes must equal byte for byte the report of one
// run over all the genes, and the page must differ only where it names the
// inputs, the settings of its parameter file and the run time.
#include "RunFixture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

std::string DemoGenes() { return ReadFile(ProjectFile("examples/demo/data/rRNA16S.demo500.fasta")); }

std::vector<std::string> Records(const std::string& fasta)
{
    std::vector<std::string> records;
    for (std::size_t at = 0; at < fasta.size();) {
        std::size_t next = fasta.find("\n>", at);
        next = next == std::string::npos ? fasta.size() : next + 1;
        records.push_back(fasta.substr(at, next - at));
        at = next;
    }
    return records;
}

// `records` cut into `shards` runs of consecutive records, as even as can be.
std::vector<std::string> SplitByRecords(const std::vector<std::string>& records, std::size_t shards)
{
    std::vector<std::string> texts(shards);
    for (std::size_t i = 0; i < records.size(); ++i) texts[i * shards / records.size()] += records[i];
    return texts;
}

std::string Dictionaries() { return ShippedDictionaryLines(); }

const std::string EveryReport =
    TextReportLines() +
    "Number_of_Best_Histograms           10\n"
    "Taxa_Coverage_File_Name             taxa_coverage.tsv\n"
    "TRF_Taxa_File_Name                  trf_taxa.tsv\n"
    "Resolution_Output_File_Name         resolution.tsv\n"
    "Html_Report_File_Name               report.html\n";

struct RunOutput {
    int exitStatus = -1;
    std::string console;
    std::map<std::string, std::string> reports;  // the files directly in out/, by name
};

RunOutput RunIn(const std::string& dir, const std::string& params)
{
    fs::create_directories(dir);
    WriteFile(dir + "/params.txt", params);
    const CommandResult result = RunQuorin("params.txt", dir);
    RunOutput run{result.exitStatus, result.output, {}};
    if (fs::exists(dir + "/out"))
        for (const std::string& name : FilesIn(dir + "/out"))
            if (fs::is_regular_file(dir + "/out/" + name)) run.reports[name] = ReadFile(dir + "/out/" + name);
    return run;
}

// What the page may show differently after a merge: its inputs, the
// settings of its own parameter file and the run time.
std::string PageWithoutRunDetails(const std::string& page)
{
    static const std::regex inputs("<h3>Inputs</h3>[^]*?</table>");
    static const std::regex settings("<h3>Settings set in the parameter file[^]*?</table>");
    static const std::regex runTime("<tr><th>Run time</th><td>[^<]*</td></tr>");
    std::string masked = std::regex_replace(page, inputs, "<inputs>");
    masked = std::regex_replace(masked, settings, "<settings>");
    return std::regex_replace(masked, runTime, "<run time>");
}

// A case: the genes (split into shards as the counts say) and the
// parameter lines every run of it shares.
struct ShardCase {
    const char* name;
    std::vector<std::size_t> shardRecords;  // records per shard, in order; empty: split evenly
    std::size_t shards;
    std::function<std::string(const TempDir&)> prepare;  // the parameter lines; may write files
    std::function<std::string()> genes;
};

void PrintTo(const ShardCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> Shards(const ShardCase& c)
{
    const std::vector<std::string> records = Records(c.genes());
    if (c.shardRecords.empty()) return SplitByRecords(records, c.shards);
    std::vector<std::string> texts;
    std::size_t next = 0;
    for (std::size_t count : c.shardRecords) {
        texts.emplace_back();
        for (std::size_t i = 0; i < count; ++i) texts.back() += records.at(next++);
    }
    return texts;
}

// Records no primer pair of the shipped dictionaries matches, in either
// orientation.
std::string Unmatched()
{
    return ">nothing_1\tno primer site\tBacteria; Nomatchota\nACGTTGCAACGTTGCAACGTTGCAACGTTGCAACGTTGCAACGT\n"
           ">nothing_2\tno primer site\tBacteria; Nomatchota\nTTTTTTTTTTGGGGGGGGGGAAAAAAAAAACCCCCCCCCC\n";
}

// Ids of every other demo gene with the lineage of its title, the others
// missing: the note about missing ids must add up.
std::string HalfTaxonomy()
{
    std::string table;
    const std::vector<std::string> records = Records(DemoGenes());
    for (std::size_t i = 0; i < records.size(); i += 2) {
        const std::string title = records[i].substr(1, records[i].find('\n') - 1);
        table += title.substr(0, title.find('\t')) + '\t' + title.substr(title.rfind('\t') + 1) + '\n';
    }
    return table;
}

// Every 37th gene with a letter no sequence may hold: refused records in
// every shard, which the page counts as rejected.
std::string WithRefusedRecords()
{
    std::string genes;
    const std::vector<std::string> records = Records(DemoGenes());
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string record = records[i];
        if (i % 37 == 5) record.insert(record.find('\n') + 4, "Z");
        genes += record;
    }
    return genes;
}

const ShardCase Cases[] = {
    {"DemoInOneShard", {}, 1, [](const TempDir&) { return Dictionaries() + EveryReport; }, DemoGenes},
    {"DemoInTwoShards", {}, 2, [](const TempDir&) { return Dictionaries() + EveryReport; }, DemoGenes},
    {"DemoInFiveShards", {}, 5, [](const TempDir&) { return Dictionaries() + EveryReport; }, DemoGenes},
    {"TolerantInFiveShards",
     {},
     5,
     [](const TempDir&) {
         return Dictionaries() + EveryReport +
                "Forward_Primers  \"27F 515F 341F\"\nReverse_Primers  \"806R 1492R\"\n"
                "Enzymes  \"MspI HhaI RsaI AluI\"\nPrimer_Mismatches  2\nPrimer_Look_Ahead  2\n"
                "Enzyme_Mismatches  1\nTaxonomy_Rank  3\n";
     },
     DemoGenes},
    {"PrimerRulesInThreeShards",
     {},
     3,
     [](const TempDir&) {
         return Dictionaries() + EveryReport +
                "Primer_Mismatches  2\nPrimer_3Prime_Exact  3\nMin_Amplicon_Length  300\n"
                "Max_Amplicon_Length  900\n";
     },
     DemoGenes},
    {"TaxonomyFileWithMissingIds",
     {},
     3,
     [](const TempDir& dir) {
         WriteFile(dir.File("taxonomy.tsv"), HalfTaxonomy());
         return Dictionaries() + EveryReport + "Taxonomy_File_Names  " + dir.File("taxonomy.tsv") + "\n";
     },
     DemoGenes},
    {"RefusedRecordsInEveryShard",
     {},
     4,
     [](const TempDir&) {
         return Dictionaries() + EveryReport + "Forward_Primers  \"27F 515F\"\nReverse_Primers  \"806R 1492R\"\n";
     },
     WithRefusedRecords},
    // The last shard's records match no primer pair: its statistics hold
    // sequences and no amplicon.
    {"ShardWithoutAnyMatch",
     {300, 200, 2},
     0,
     [](const TempDir&) { return Dictionaries() + EveryReport + "Enzymes  \"MspI HhaI\"\n"; },
     [] { return DemoGenes() + Unmatched(); }},
};

// The text after `label` up to the next '<'.
std::string Count(const std::string& page, const std::string& label)
{
    const std::size_t at = page.find(label);
    if (at == std::string::npos) return "<none>";
    const std::size_t begin = at + label.size();
    return page.substr(begin, page.find('<', begin) - begin);
}

std::string FileList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : " ") + name;
    return "\"" + list + "\"";
}

class ShardMerge : public ::testing::TestWithParam<ShardCase> {};

TEST_P(ShardMerge, WritesTheReportsOfOneRunOverAllShards)
{
    const ShardCase& c = GetParam();
    TempDir dir(std::string("shards-") + c.name);
    const std::string params = c.prepare(dir);
    const std::vector<std::string> shards = Shards(c);
    std::vector<std::string> shardFiles;
    std::vector<std::string> statisticsFiles;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        shardFiles.push_back(dir.File("shard_" + std::to_string(i + 1) + ".fasta"));
        WriteFile(shardFiles.back(), shards[i]);
        const std::string shardDir = dir.File("shard_" + std::to_string(i + 1));
        // The shards write statistics only.
        const RunOutput shard =
            RunIn(shardDir, std::regex_replace(params, std::regex("\n[A-Za-z_]+_File_Name +[^ \n]+"), "") +
                              "DNA_File_Names  " + shardFiles.back() + "\nStatistics_Output_File_Name  stats.json\n");
        ASSERT_EQ(shard.exitStatus, 0) << shard.console;
        ASSERT_EQ(shard.reports.size(), 1u) << "statistics only";
        statisticsFiles.push_back(shardDir + "/out/stats.json");
    }
    std::string allGenes;
    for (const std::string& shard : shards) allGenes += shard;
    WriteFile(dir.File("all.fasta"), allGenes);
    const RunOutput single = RunIn(dir.File("single"), params + "DNA_File_Names  " + dir.File("all.fasta") + "\n");
    const RunOutput merged =
        RunIn(dir.File("merged"), params + "Merge_Statistics_Files  " + FileList(statisticsFiles) + "\n");
    ASSERT_EQ(single.exitStatus, 0) << single.console;
    ASSERT_EQ(merged.exitStatus, 0) << merged.console;
    ASSERT_EQ(single.reports.size(), 11u);
    ASSERT_EQ(merged.reports.size(), single.reports.size());
    for (const auto& [name, content] : single.reports) {
        const std::string& mergedContent = merged.reports.at(name);
        if (name == "report.html")
            EXPECT_TRUE(PageWithoutRunDetails(mergedContent) == PageWithoutRunDetails(content)) << name << " differs";
        else
            EXPECT_TRUE(mergedContent == content) << name << " differs";
    }
    EXPECT_EQ(Count(merged.reports.at("report.html"), "Rejected (not valid or empty)</th><td>"),
              Count(single.reports.at("report.html"), "Rejected (not valid or empty)</th><td>"));
    // The page lists the shards' files with their records.
    for (std::size_t i = 0; i < shardFiles.size(); ++i)
        EXPECT_THAT(merged.reports.at("report.html"), HasSubstr("<tr><th>" + shardFiles[i] + "</th><td>" +
                                                                std::to_string(Records(shards[i]).size()) +
                                                                "</td></tr>"));
    const std::regex note("Note: [^\n]*");
    std::smatch singleNote;
    std::smatch mergedNote;
    EXPECT_EQ(std::regex_search(single.console, singleNote, note), std::regex_search(merged.console, mergedNote, note));
    if (!singleNote.empty() && !mergedNote.empty()) {
        EXPECT_EQ(mergedNote.str(), singleNote.str());
    }
}

// A merge that writes a statistics file merges again: two merges of two
// shards each, merged, write the reports of one run over the four shards.
TEST(ShardMergeTree, MergesOfMergesWriteTheSameReports)
{
    TempDir dir("shards-tree");
    const std::string params = Dictionaries() + EveryReport + "Forward_Primers  \"27F 515F\"\nEnzymes  \"MspI HhaI\"\n";
    const std::vector<std::string> shards = SplitByRecords(Records(DemoGenes()), 4);
    const std::string shardParams = std::regex_replace(params, std::regex("\n[A-Za-z_]+_File_Name +[^ \n]+"), "");
    std::vector<std::string> statistics;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const std::string name = "shard_" + std::to_string(i + 1);
        WriteFile(dir.File(name + ".fasta"), shards[i]);
        ASSERT_EQ(RunIn(dir.File(name), shardParams + "DNA_File_Names  " + dir.File(name + ".fasta") +
                                            "\nStatistics_Output_File_Name  stats.json\n")
                      .exitStatus,
                  0);
        statistics.push_back(dir.File(name + "/out/stats.json"));
    }
    for (const char* half : {"first", "second"}) {
        const std::size_t from = std::string(half) == "first" ? 0 : 2;
        const RunOutput merge =
            RunIn(dir.File(half), shardParams + "Merge_Statistics_Files  " +
                                      FileList({statistics[from], statistics[from + 1]}) +
                                      "\nStatistics_Output_File_Name  stats.json\n");
        ASSERT_EQ(merge.exitStatus, 0) << merge.console;
    }
    WriteFile(dir.File("all.fasta"), shards[0] + shards[1] + shards[2] + shards[3]);
    const RunOutput single = RunIn(dir.File("single"), params + "DNA_File_Names  " + dir.File("all.fasta") + "\n");
    const RunOutput merged = RunIn(dir.File("merged"), params + "Merge_Statistics_Files  " +
                                                           FileList({dir.File("first/out/stats.json"),
                                                                     dir.File("second/out/stats.json")}) +
                                                           "\n");
    ASSERT_EQ(merged.exitStatus, 0) << merged.console;
    ASSERT_EQ(merged.reports.size(), single.reports.size());
    for (const auto& [name, content] : single.reports) {
        if (name != "report.html") {
            EXPECT_TRUE(merged.reports.at(name) == content) << name << " differs";
        }
    }
    EXPECT_THAT(merged.reports.at("report.html"), HasSubstr(dir.File("shard_4.fasta")));
    // A merge needs no sequence files: its listing does not call them missing.
    const std::string listing = ReadFile(dir.File("merged/out/log_of_analysis/effective_params_1.txt"));
    EXPECT_THAT(listing, HasSubstr("Merge_Statistics_Files"));
    EXPECT_THAT(listing, Not(HasSubstr("REQUIRED parameters that are NOT set")));
}

// Shards of a workflow whose merge writes no taxonomy output count no
// taxa (Statistics_Taxa NO): their files say so, a merge without taxa
// outputs writes the reports of one run, and a merge that asks for taxa
// refuses such a file by name instead of writing taxa tables of some
// shards' sequences only.
TEST(ShardMergeTaxa, ShardsWithoutTaxaMergeUnlessTheMergeNeedsTaxa)
{
    TempDir dir("shards-taxa");
    const std::string params = Dictionaries() + TextReportLines() + "Forward_Primers  \"27F 515F\"\nEnzymes  \"MspI HhaI\"\n";
    const std::string shardParams = std::regex_replace(params, std::regex("\n[A-Za-z_]+_File_Name +[^ \n]+"), "");
    const std::vector<std::string> shards = SplitByRecords(Records(DemoGenes()), 2);
    std::vector<std::string> statistics;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const std::string name = "shard_" + std::to_string(i + 1);
        WriteFile(dir.File(name + ".fasta"), shards[i]);
        const RunOutput shard = RunIn(dir.File(name), shardParams + "DNA_File_Names  " + dir.File(name + ".fasta") +
                                                          "\nStatistics_Output_File_Name  stats.json\n"
                                                          "Statistics_Taxa  NO\n");
        ASSERT_EQ(shard.exitStatus, 0) << shard.console;
        EXPECT_THAT(shard.reports.at("stats.json"), HasSubstr("\"taxa\":null"));
        statistics.push_back(dir.File(name + "/out/stats.json"));
    }
    WriteFile(dir.File("all.fasta"), shards[0] + shards[1]);
    const RunOutput single = RunIn(dir.File("single"), params + "DNA_File_Names  " + dir.File("all.fasta") + "\n");
    const RunOutput merged = RunIn(dir.File("merged"), params + "Merge_Statistics_Files  " + FileList(statistics) +
                                                           "\nStatistics_Output_File_Name  stats.json\n");
    ASSERT_EQ(merged.exitStatus, 0) << merged.console;
    for (const auto& [name, content] : single.reports) EXPECT_TRUE(merged.reports.at(name) == content) << name;
    EXPECT_THAT(merged.reports.at("stats.json"), HasSubstr("\"taxa\":null"));

    // One shard with taxa, one without: the merge that asks for taxa stops
    // at the file without, and writes no report.
    const RunOutput withTaxa =
        RunIn(dir.File("with_taxa"), shardParams + "DNA_File_Names  " + dir.File("shard_1.fasta") +
                                         "\nStatistics_Output_File_Name  stats.json\n");
    ASSERT_EQ(withTaxa.exitStatus, 0) << withTaxa.console;
    EXPECT_THAT(withTaxa.reports.at("stats.json"), HasSubstr("\"taxa\":{"));
    const RunOutput refused =
        RunIn(dir.File("refused"), params + "Taxa_Coverage_File_Name  taxa_coverage.tsv\nMerge_Statistics_Files  " +
                                       FileList({dir.File("with_taxa/out/stats.json"), statistics[1]}) + "\n");
    EXPECT_NE(refused.exitStatus, 0);
    EXPECT_THAT(refused.console, HasSubstr("ERROR: Statistics file \"" + statistics[1] + "\" carries no taxa"));
    EXPECT_EQ(refused.reports.count("taxa_coverage.tsv"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Runs, ShardMerge, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ShardCase>& test) { return std::string(test.param.name); });

}  // namespace
