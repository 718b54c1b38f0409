// A merge stops, with status 1 and before any report, on a statistics file
// it cannot add up: another program's file, a damaged or newer one, or one
// made with other primers, enzymes or counting settings. Each message names
// the file, and the first item or setting that differs.
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <regex>
#include <string>

namespace {

namespace fs = boost::filesystem;
using ::testing::HasSubstr;

// Returns the demo FASTA's first `count` records as one text. Each search for "\n>" moves `at` to
// the '>' that opens the next record: with count 2, the first pass lands on record 3's start, so
// the substring holds records 1 and 2. The demo must hold more than `count` records, because the
// last record has no "\n>" after it.
std::string FirstDemoGenes(std::size_t count)
{
    // Read whole, so the returned prefix keeps the records' own line breaks.
    const std::string genes = ReadFile(ProjectFile("examples/demo/data/rRNA16S.demo500.fasta"));
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) at = genes.find("\n>", at) + 1;
    return genes.substr(0, at);
}

// Lists add up over lines: `extra` replaces the primers or enzymes it names.
std::string Params(const std::string& extra)
{
    // Yields the default line only when `extra` does not mention the key, so a case's own
    // Forward_Primers or Enzymes line takes its place instead of appearing beside it.
    const auto unless = [&](const char* name, const char* line) {
        return extra.find(name) == std::string::npos ? std::string(line) : std::string();
    };
    // `extra` goes last. With mergeLines "Enzymes  MspI\n", the merge lists 1 enzyme while the
    // shard lists MspI and HhaI, which is the FewerEnzymes refusal.
    return "Forward_Primer_Dictionary  " + ShippedDictionary("forward_primers.txt") +
           "\nReverse_Primer_Dictionary  " + ShippedDictionary("reverse_primers.txt") +
           "\nEnzyme_Dictionary  " + ShippedDictionary("enzymes.txt") + "\n" +
           unless("Forward_Primers", "Forward_Primers  \"27F 515F\"\n") + "Reverse_Primers  806R\n" +
           unless("Enzymes", "Enzymes  \"MspI HhaI\"\n") +
           "Output_Directory_Root  out\nOutput_Directory_Append_Date  NO\n"
           "Primer_Output_File_Name  primer_pairs.txt\n" +
           extra;
}

// One refusal scenario. A shard runs with its lines, its statistics file is altered by `damage`,
// and a merge with its lines must stop with `message`.
struct RefusalCase {
    const char* name;
    std::string shardLines;                          // the shard's parameter lines besides Params
    std::string mergeLines;                          // the merge's
    // Takes the shard's whole statistics text and returns what the merge will read.
    std::function<std::string(std::string)> damage;  // applied to the shard's file
    std::string message;  // expected, "<file>" standing for the statistics file's name
};

// Makes gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// Damage that leaves the file untouched, for cases where only the parameters differ.
std::string AsIs(std::string text) { return text; }

using Json = nlohmann::ordered_json;

// The file's figures changed as `edit` says, written as a run writes them.
std::function<std::string(std::string)> Edited(std::function<void(Json&)> edit)
{
    // Parses into ordered_json so the keys keep their order, applies `edit`, and dumps compactly.
    // The regex cases also match compact text such as "\"version\":1".
    return [edit](std::string text) {
        Json document = Json::parse(text);
        edit(document);
        return document.dump() + "\n";
    };
}

// The last length of a flat (length, count) histogram.
Json& LastLength(Json& histogram) { return histogram[histogram.size() - 2]; }

// The figures quoted (39 matches, 40 valid records, 292 bp) follow from the shard's 40 demo genes.
// Pair and pair-enzyme indices run pair by pair, then enzyme within pair: index 1 is 27F @ 806R
// with HhaI, and index 3 is 515F @ 806R with HhaI.
const RefusalCase Cases[] = {
    {"OtherPrimers", "", "Forward_Primers  \"27F 341F\"\n", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other forward primers: forward primer 2 is 515F "
     "(GTGCCAGCMGCCGCGGTAA) there, 341F (CCTACGGGNGGCWGCAG) in this run."},
    {"FewerEnzymes", "", "Enzymes  MspI\n", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other enzymes: 2 enzymes there, 1 in this run."},
    {"OtherSetting", "", "Primer_Mismatches  1\n", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other counting settings: Primer_Mismatches is 0 there, 1 in "
     "this run."},
    {"OtherAmpliconLimit", "Max_Amplicon_Length  600\n", "", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other counting settings: Max_Amplicon_Length is 600 there, 0 "
     "in this run."},
    {"OtherTaxonomyRank", "Taxonomy_Rank  3\n", "", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other counting settings: Taxonomy_Rank is 3 there, 2 in this "
     "run."},
    // A file written at the default does not record the limit (nor did one
    // written before it existed): it reads as the default.
    {"OtherRecordLimitThanAnUnrecordedOne", "", "Max_Record_Length  10000\n", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other counting settings: Max_Record_Length is 250000000 "
     "there, 10000 in this run."},
    {"OtherRecordLimit", "Max_Record_Length  10000\n", "", AsIs,
     "ERROR: Statistics file \"<file>\" was made with other counting settings: Max_Record_Length is 10000 there, "
     "250000000 in this run."},
    {"CutShort", "", "", [](std::string text) { return text.substr(0, text.size() / 2); },
     "ERROR: Statistics file \"<file>\" is damaged: it is not complete JSON."},
    {"ForeignJson", "", "", [](std::string) { return std::string("{\"format\": \"other-tool\", \"version\": 1}\n"); },
     "ERROR: Statistics file \"<file>\" is not a Quorin statistics file (no \"format\": \"quorin-statistics\")."},
    {"NotJsonAtAll", "", "", [](std::string) { return std::string(">a FASTA file\nACGT\n"); },
     "ERROR: Statistics file \"<file>\" is damaged: it is not complete JSON."},
    {"NewerVersion", "", "",
     [](std::string text) { return std::regex_replace(text, std::regex("\"version\":1"), "\"version\":2"); },
     "ERROR: Statistics file \"<file>\" has format version 2; this Quorin reads version 1 and older. Use a newer "
     "Quorin to merge it."},
    {"NoVersion", "", "",
     [](std::string text) { return std::regex_replace(text, std::regex("\"version\":1,"), ""); },
     "ERROR: Statistics file \"<file>\" is damaged: it holds no format version."},
    {"MissingField", "", "",
     [](std::string text) { return std::regex_replace(text, std::regex("\"pair_enzymes\""), "\"pair_enzymez\""); },
     "ERROR: Statistics file \"<file>\" is damaged: key 'pair_enzymes' not found."},
    {"NegativeCount", "", "",
     [](std::string text) { return std::regex_replace(text, std::regex("\"sequences\":([0-9])"), "\"sequences\":-$1"); },
     "ERROR: Statistics file \"<file>\" is damaged: a count is not a whole number from 0 to "
     "18446744073709551615."},
    {"HistogramOfOtherShape", "", "",
     [](std::string text) {
         // An empty array placed first makes the list hold 3 histograms for the file's 2 primer
         // pairs.
         return std::regex_replace(text, std::regex("\"amplicon_lengths\":\\["), "\"amplicon_lengths\":[[],");
     },
     "ERROR: Statistics file \"<file>\" is damaged: pairs.amplicon_lengths does not hold 2 "
     "entries, one per item of the file's lists."},
    // Figures that read as JSON but that no run produces.
    {"LengthOfFourGigabases", "", "",
     Edited([](Json& d) { LastLength(d["pairs"]["amplicon_lengths"][0]) = 4294967295U; }),
     "ERROR: Statistics file \"<file>\": the amplicon lengths of 27F @ 806R reach 4294967295 bp, above the longest "
     "length a run counts (2147483647 bp)."},
    {"TRFOneBpOverTheLimit", "", "",
     Edited([](Json& d) {
         // Raises the amplicon to the longest counted length, so the T-RF is exactly 1 bp above
         // both that limit and its amplicon.
         LastLength(d["pairs"]["amplicon_lengths"][0]) = 2147483647U;
         LastLength(d["pair_enzymes"]["forward_trf_lengths"][0]) = 2147483648U;
     }),
     "ERROR: Statistics file \"<file>\": the forward T-RFs of 27F @ 806R with MspI reach 2147483648 bp, above the "
     "longest length a run counts (2147483647 bp)."},
    {"MatchesWithoutTheirHistogram", "", "", Edited([](Json& d) { d["pairs"]["matches"][0] = 0; }),
     "ERROR: Statistics file \"<file>\": 27F @ 806R has 0 DNA matches but its amplicon lengths count 39; the two are "
     "equal in every run."},
    {"TRFLongerThanItsAmplicon", "", "",
     Edited([](Json& d) {
         // Pair 1 is 515F @ 806R. Its longest amplicon (292 bp) plus one gives the 293 bp that the
         // message reports.
         const std::uint64_t longest = LastLength(d["pairs"]["amplicon_lengths"][1]).get<std::uint64_t>();
         LastLength(d["pair_enzymes"]["reverse_trf_lengths"][3]) = longest + 1;
     }),
     "ERROR: Statistics file \"<file>\": the reverse T-RFs of 515F @ 806R with HhaI reach 293 bp, above the longest "
     "amplicon of the pair (292 bp); a T-RF lies within its amplicon."},
    {"MoreValidThanRecords", "", "",
     Edited([](Json& d) { d["inputs"][0]["records"] = d["inputs"][0]["valid"].get<std::uint64_t>() - 1; }),
     "ERROR: Statistics file \"<file>\": the valid and invalid records of DNA file \"../genes.fasta\" (40) exceed "
     "its records read (39)."},
    {"CombinationAbovePair", "", "",
     Edited([](Json& d) { d["pair_enzymes"]["matches"][1] = d["pairs"]["matches"][0].get<std::uint64_t>() + 1; }),
     "ERROR: Statistics file \"<file>\": the DNA matches of 27F @ 806R with HhaI (40) exceed those of its pair (39)."},
};

// Parameterised over Cases; each case gets its own directory and its own shard run.
class MergeRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Order matters: the shard must succeed and write its file before the damage is applied, so the
// only fault the merge can meet is the one the case planted.
TEST_P(MergeRefusal, StopsNamingTheFileBeforeAnyReport)
{
    const RefusalCase& c = GetParam();
    TempDir dir(std::string("refusal-") + c.name);
    // 40 records: the counts that the Cases messages quote come from this input.
    WriteFile(dir.File("genes.fasta"), FirstDemoGenes(40));
    fs::create_directory(dir.File("shard"));
    // The shard writes to out/stats.json, because Output_Directory_Root is out and the date is not
    // appended.
    WriteFile(dir.File("shard/params.txt"), Params(c.shardLines + "DNA_File_Names  ../genes.fasta\n"
                                                                  "Statistics_Output_File_Name  stats.json\n"));
    const CommandResult shard = RunQuorin("params.txt", dir.File("shard"));
    // Asserted so that a failing shard never passes as a refusal of the merge.
    ASSERT_EQ(shard.exitStatus, 0) << shard.output;
    const std::string statistics = dir.File("shard/out/stats.json");
    // Rewrites the file in place, at the path the merge will name.
    WriteFile(statistics, c.damage(ReadFile(statistics)));

    fs::create_directory(dir.File("merge"));
    WriteFile(dir.File("merge/params.txt"), Params(c.mergeLines + "Merge_Statistics_Files  ../shard/out/stats.json\n"));
    const CommandResult merge = RunQuorin("params.txt", dir.File("merge"));
    EXPECT_EQ(merge.exitStatus, 1);
    // Puts the path exactly as the merge was given it in place of the placeholder.
    const std::string expected = std::regex_replace(c.message, std::regex("<file>"), "../shard/out/stats.json");
    // Surrounded by line breaks, so the message must fill a whole output line rather than be part
    // of a longer one.
    EXPECT_THAT(merge.output, HasSubstr("\n" + expected + "\n")) << merge.output;
    // The missing primer-pair table shows that the merge stopped before writing any report.
    EXPECT_FALSE(fs::exists(dir.File("merge/out/primer_pairs.txt")));
}

// Uses each case's name as the test name, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Files, MergeRefusal, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.name); });

// The set-up refuses a merge that names sequence files too, or a file that
// is not there; neither creates anything else.
TEST(MergeRefusal, DnaFilesBesideAMergeStopBeforeAnythingIsCreated)
{
    TempDir dir("refusal-dna-files");
    // Both keys are given at once. The merge file need not exist, since this refusal comes first.
    WriteFile(dir.File("params.txt"), Params("DNA_File_Names  genes.fasta\nMerge_Statistics_Files  stats.json\n"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.output, HasSubstr("ERROR: DNA_File_Names is given with Merge_Statistics_Files: a merge reads no "
                                      "sequence; leave DNA_File_Names out or empty."));
    // The missing output root shows the refusal came before any directory was made.
    EXPECT_FALSE(fs::exists(dir.File("out")));
}

TEST(MergeRefusal, AMissingStatisticsFileIsNamed)
{
    TempDir dir("refusal-missing");
    // DNA_File_Names is set to empty, which the refusal above allows, so that the only fault is
    // the file that cannot be opened.
    WriteFile(dir.File("params.txt"), Params("DNA_File_Names  \"\"\nMerge_Statistics_Files  no_such.json\n"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.output,
                HasSubstr("ERROR: Merge_Statistics_Files names \"no_such.json\", which cannot be opened: No such file "
                          "or directory."));
    // Nothing is made for a file that cannot be opened either.
    EXPECT_FALSE(fs::exists(dir.File("out"))) << "refused before anything is created";
}

}  // namespace
