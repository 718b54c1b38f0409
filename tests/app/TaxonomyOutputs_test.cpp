// The three taxonomy outputs run as a user runs them: against the reports
// on the demo's 500 real genes (the per-sequence table, the taxon counts
// and the text reports come from one result per sequence and must agree),
// as golden files on a small fixture with every title style, gzip, and the
// taxonomy files' stops before any output.
#include "RunFixture.h"
#include "nucleotide/SequenceSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

using Row = std::vector<std::string>;
// Key ("27F @ 785R" or "27F @ 785R @ HhaI") -> length -> sequences.
using Histograms = std::map<std::string, std::map<unsigned, unsigned>>;

// The histograms of a text report: a heading starting with `heading`, up
// to " (row count", then a column header, then "length<TAB>count" lines.
Histograms ReportHistograms(const std::string& path, const std::string& heading)
{
    Histograms histograms;
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, heading.size(), heading) != 0) continue;
        // If " (row count" is absent, find gives npos and substr takes the rest of the line as the
        // key.
        std::map<unsigned, unsigned>& histogram =
            histograms[line.substr(heading.size(), line.find(" (row count") - heading.size())];
        std::getline(in, line);
        while (std::getline(in, line) && !line.empty()) {
            const Row cells = SplitTabs(line);
            // Counts add, so a length listed twice under one heading is summed; a cell that is not
            // a number makes stoul throw.
            histogram[std::stoul(cells[0])] += std::stoul(cells[1]);
        }
    }
    return histograms;
}

// Pair keys take the same "forward @ reverse" form as the report headings.
std::string Pair(const Row& row) { return row[0] + " @ " + row[1]; }

// Sixteen columns. The tests read the forward and reverse primer at 4 and 5, amplicon length at 7,
// enzyme at 10, the two T-RFs at 11 and 12, the lineage at 13 and the mismatch positions at 14 and
// 15.
const char* const SequenceHeader =
    "file\trecord\tsequence_id\tstrand\tforward_primer\treverse_primer\tamplicon_start\tamplicon_length\t"
    "forward_mismatches\treverse_mismatches\tenzyme\tforward_trf\treverse_trf\tlineage\t"
    "forward_mismatch_positions\treverse_mismatch_positions";
// One row per pair and taxon; the tests sum sequences (cell 3) and matched (cell 4).
const char* const CoverageHeader = "forward_primer\treverse_primer\ttaxon\tsequences\tmatched\tpercent";
const char* const TrfHeader = "forward_primer\treverse_primer\tenzyme\tend\ttrf_length\tsequences\ttaxa\tcomposition";

// Points the run at the shipped primer dictionaries, with the paths quoted.
std::string Dictionaries()
{
    return "Forward_Primer_Dictionary \"" + ShippedDictionary("forward_primers.txt") + "\"\n" +
           "Reverse_Primer_Dictionary \"" + ShippedDictionary("reverse_primers.txt") + "\"\n";
}

// Kept apart from the primer dictionaries so the run without enzymes can leave it out.
std::string EnzymeDictionary() { return "Enzyme_Dictionary \"" + ShippedDictionary("enzymes.txt") + "\"\n"; }

// Outputs land in results/ with no date appended, which both Result helpers rely on.
const char* const Results =
    "Output_Directory_Root results\n"
    "Output_Directory_Append_Date NO\n";

const char* const TaxonomyOutputs =
    "Sequence_Table_File_Name sequences.tsv\n"
    "Taxa_Coverage_File_Name taxa_coverage.tsv\n"
    "TRF_Taxa_File_Name trf_taxa.tsv\n";

// The demo run of the check below: its parameters and the first enzyme.
class DemoRun : public ::testing::Test {
protected:
    // The amplicon histogram counts only this enzyme's rows, so it must be one of the Enzymes
    // listed in SetUp.
    static constexpr const char* FirstEnzyme = "HhaI";

    // Runs the program once for each test of the fixture; a nonzero exit stops the test and prints
    // the program's output.
    void SetUp() override
    {
        WriteFile(dir_.File("params.txt"),
                  "DNA_File_Names \"" + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\"\n" +
                      Dictionaries() + EnzymeDictionary() + Results + TaxonomyOutputs +
                      "Forward_Primers \"27F 341F 515F\"\n"
                      "Reverse_Primers \"785R 806R 1492R\"\n"
                      "Enzymes \"HhaI MspI RsaI AluI\"\n"
                      "Primer_Output_File_Name primer_pairs.txt\n"
                      "Forward_Output_File_Name forward.txt\n"
                      "Reverse_Output_File_Name reverse.txt\n");
        const CommandResult run = RunQuorin("params.txt", dir_.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.output;
    }
    // Returns the path of a result, whereas SmallRun's Result returns its content.
    std::string Result(const std::string& name) const { return dir_.File("results/" + name); }

    TempDir dir_{"taxa-demo"};
};

TEST_F(DemoRun, SequenceTableAddsUpToTheHistogramsOfTheReports)
{
    // amplicons is keyed by pair; trfs[0] and trfs[1] hold forward and reverse T-RFs keyed by pair
    // and enzyme.
    Histograms amplicons, trfs[2];
    for (const Row& row : ReadTidyTable(Result("sequences.tsv"), SequenceHeader)) {
        ASSERT_EQ(row.size(), 16U);
        // Exact matching: no site differs from its primer.
        EXPECT_TRUE(row[14].empty() && row[15].empty());
        const std::string pair = row[4] + " @ " + row[5];
        // Each counted amplicon has one row per enzyme.
        if (row[10] == FirstEnzyme) ++amplicons[pair][std::stoul(row[7])];
        // An empty T-RF cell means no T-RF at that end and adds nothing.
        for (int end = 0; end < 2; ++end)
            if (!row[11 + end].empty()) ++trfs[end][pair + " @ " + row[10]][std::stoul(row[11 + end])];
    }
    Histograms pairHistograms = ReportHistograms(Result("primer_pairs.txt"), "PCR fragment length histogram for primer pair ");
    // The report can list pairs with an empty histogram, which the table cannot produce, so those
    // pairs are dropped; erase returns the next iterator.
    for (auto it = pairHistograms.begin(); it != pairHistograms.end();)
        it = it->second.empty() ? pairHistograms.erase(it) : std::next(it);
    EXPECT_EQ(amplicons, pairHistograms);
    const std::string heading = "Fragments histogram (T-RF) for Forward_Primer/Reverse_Primer/Enzyme combination ";
    EXPECT_EQ(trfs[0], ReportHistograms(Result("forward.txt"), heading));
    EXPECT_EQ(trfs[1], ReportHistograms(Result("reverse.txt"), heading));
    // Requiring more than 20 combinations guards against both sides agreeing only because both are
    // empty.
    EXPECT_GT(trfs[0].size(), 20U);
}

TEST_F(DemoRun, CoverageAddsUpToTheDnaMatchesOfThePrimerPairReport)
{
    // matched and sequences are each summed over all taxa of a pair.
    std::map<std::string, unsigned> matched, sequences;
    for (const Row& row : ReadTidyTable(Result("taxa_coverage.tsv"), CoverageHeader)) {
        matched[Pair(row)] += std::stoul(row[4]);
        sequences[Pair(row)] += std::stoul(row[3]);
    }
    std::istringstream report(ReadFile(Result("primer_pairs.txt")));
    std::string line;
    // Skips the report's first line, then reads rows up to the first blank line, taking the fourth
    // cell as the pair key and the fifth as its DNA matches.
    std::getline(report, line);
    std::map<std::string, unsigned> dnaMatches;
    while (std::getline(report, line) && !line.empty()) dnaMatches[SplitTabs(line)[3]] = std::stoul(SplitTabs(line)[4]);
    EXPECT_EQ(matched, dnaMatches);
    // Every pair's rows sum to all 500 demo sequences.
    for (const auto& [pair, total] : sequences) EXPECT_EQ(total, 500U) << pair;
}

// The T-RF taxa come from the taxon counts, the table from each result:
// the table's lineages, cut to the phylum, must give the same composition.
TEST_F(DemoRun, TrfTaxaAgreeWithTheSequenceTableAndTheReports)
{
    // The key is forward|reverse|enzyme|end|length, the same as trf_taxa.tsv's first five cells;
    // each key maps a phylum to its sequences.
    std::map<std::string, std::map<std::string, unsigned>> fromTable;
    for (const Row& row : ReadTidyTable(Result("sequences.tsv"), SequenceHeader)) {
        std::vector<std::string> ranks;
        std::istringstream lineage(row[13]);
        for (std::string rank; std::getline(lineage, rank, ';');) ranks.push_back(rank);
        // The second rank is the phylum; an empty or one-rank lineage gives Unclassified.
        const std::string phylum = ranks.size() >= 2 ? ranks[1] : "Unclassified";
        const char* const ends[2] = {"forward", "reverse"};
        for (int end = 0; end < 2; ++end)
            if (!row[11 + end].empty())
                ++fromTable[row[4] + "|" + row[5] + "|" + row[10] + "|" + ends[end] + "|" + row[11 + end]][phylum];
    }
    std::size_t rows = 0;
    for (const Row& row : ReadTidyTable(Result("trf_taxa.tsv"), TrfHeader)) {
        ++rows;
        // A row the sequence table never produced gets an empty map here and fails the sequences
        // check below.
        const std::map<std::string, unsigned>& expected = fromTable[row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "|" + row[4]];
        std::string composition;
        unsigned total = 0;
        for (const auto& [taxon, count] : expected) total += count;
        EXPECT_EQ(std::stoul(row[5]), total);
        EXPECT_EQ(std::stoul(row[6]), expected.size());
        // Every "name (count)" of the composition is one of the table's.
        std::istringstream parts(row[7]);
        unsigned listed = 0;
        for (std::string part; std::getline(parts, part, ';');) {
            // Every part after the first starts with the space that follows ';'.
            if (part.front() == ' ') part.erase(0, 1);
            // rfind splits at the last " (", so a taxon name holding " (" stays whole; stoul then
            // stops at the closing parenthesis.
            const std::size_t open = part.rfind(" (");
            // at() throws for a phylum the sequence table never gave this key.
            EXPECT_EQ(expected.at(part.substr(0, open)), std::stoul(part.substr(open + 2))) << part;
            ++listed;
        }
        // There are as many parts as phyla, so none is missing.
        EXPECT_EQ(listed, expected.size());
    }
    // Every key built from the sequence table must have its row in trf_taxa.tsv.
    EXPECT_EQ(rows, fromTable.size());
}

// The small fixture: every title style, a reverse complement, a record
// that is not valid (record 3).
class SmallRun : public ::testing::Test {
protected:
    // boost copy_file throws by default when the target exists, so each test calls Run once.
    CommandResult Run(const std::string& extraLines)
    {
        fs::copy_file(TestData("app/taxonomy/small.fasta"), dir_.File("small.fasta"));
        fs::copy_file(TestData("app/taxonomy/small_taxonomy.tsv"), dir_.File("small_taxonomy.tsv"));
        // Two forward and two reverse primers; callers append the enzymes and output names.
        WriteFile(dir_.File("params.txt"), "DNA_File_Names small.fasta\n" + Dictionaries() + Results +
                                               "Forward_Primers \"27F 515F\"\n"
                                               "Reverse_Primers \"806R 1492R\"\n" +
                                               extraLines);
        return RunQuorin("params.txt", dir_.Path());
    }
    std::string Result(const std::string& name) const { return ReadFile(dir_.File("results/" + name)); }

    TempDir dir_{"taxa-small"};
};

TEST_F(SmallRun, TablesMatchTheirGoldenFiles)
{
    const CommandResult run = Run(EnzymeDictionary() + "Enzymes \"HhaI MspI\"\n" + TaxonomyOutputs);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ExpectMatchesGolden(Result("sequences.tsv"), "app/taxonomy/sequences.tsv");
    ExpectMatchesGolden(Result("taxa_coverage.tsv"), "app/taxonomy/taxa_coverage.tsv");
    ExpectMatchesGolden(Result("trf_taxa.tsv"), "app/taxonomy/trf_taxa.tsv");
    // Without Taxonomy_File_Names the output mentions no taxonomy files, unlike the missing-ids
    // note in the next test.
    EXPECT_EQ(run.output.find("taxonomy files"), std::string::npos);
}

TEST_F(SmallRun, TaxonomyFileLineagesAtTheGenusRankWithMissingIdsTold)
{
    const CommandResult run = Run(EnzymeDictionary() + "Enzymes \"HhaI MspI\"\n" + TaxonomyOutputs +
                                  "Taxonomy_File_Names small_taxonomy.tsv\nTaxonomy_Rank 3\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // The note must reach both the console and the screen log.
    const std::string note = "\nNote: 2 sequence ids are not in the taxonomy files; their taxon is Unclassified.\n";
    EXPECT_NE(run.output.find(note), std::string::npos) << run.output;
    EXPECT_NE(Result("log_of_analysis/screen_output.txt").find(note), std::string::npos);
    ExpectMatchesGolden(Result("sequences.tsv"), "app/taxonomy/sequences_from_file.tsv");
    ExpectMatchesGolden(Result("taxa_coverage.tsv"), "app/taxonomy/taxa_coverage_from_file.tsv");
}

// Two of the five valid sequences have no phylum (nolineage, short): the
// resolution report's last column and the page's run section say so, the
// report per row and the page for the run, Unclassified one of 4 taxa.
TEST_F(SmallRun, ResolutionReportAndPageCountTheUnclassifiedSequences)
{
    // No TaxonomyOutputs here: only the resolution report and the page are asked for.
    const CommandResult run = Run(EnzymeDictionary() + "Enzymes \"HhaI MspI\"\n"
                                                       "Resolution_Output_File_Name resolution.tsv\n"
                                                       "Html_Report_File_Name page.html\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::vector<Row> rows = ReadTidyTable(
        dir_.File("results/resolution.tsv"),
        "rank\tforward_primer\treverse_primer\tenzyme\tend\tsequences\tpercent_of_collection\tuncut_percent\t"
        "in_window_percent\tpeaks\tlargest_peak_percent\tsingleton_peaks\tsimpson\ttaxa\tresolved_taxa_percent\t"
        "unclassified_sequences");
    // 16 equals 2 forward × 2 reverse primers × 2 enzymes × 2 ends.
    ASSERT_EQ(rows.size(), 16U);
    for (const Row& row : rows) {
        ASSERT_EQ(row.size(), 16U);
        // 806R pairs amplify all five sequences, 1492R ones none.
        const bool amplified = row[2] == "806R";
        // Cells checked: sequences at 5, taxa at 13, unclassified_sequences at 15.
        EXPECT_EQ(row[5], amplified ? "5" : "0") << row[0];
        EXPECT_EQ(row[13], amplified ? "4" : "0") << row[0];
        EXPECT_EQ(row[15], amplified ? "2" : "0") << row[0];
    }
    // 4 taxa are counted, Unclassified among them, and 2 of 5 is 40.00 %.
    EXPECT_NE(Result("page.html").find("<tr><th>Taxa counted</th><td>4</td></tr>\n"
                                       "<tr><th>Sequences Unclassified</th><td>2 of 5 (40.00 %)</td></tr>\n"),
              std::string::npos);
}

TEST_F(SmallRun, WithoutEnzymesOneRowPerAmpliconWithEmptyEnzymeCells)
{
    // No enzymes and no enzyme dictionary, so the T-RF taxa table holds only its header line.
    const CommandResult run = Run("Sequence_Table_File_Name sequences.tsv\nTRF_Taxa_File_Name trf_taxa.tsv\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ExpectMatchesGolden(Result("sequences.tsv"), "app/taxonomy/sequences_no_enzymes.tsv");
    EXPECT_EQ(Result("trf_taxa.tsv"), std::string(TrfHeader) + "\n");
}

TEST_F(SmallRun, AGzipTableHoldsThePlainTable)
{
    // Only the sequence table is asked for, under a .gz name.
    const CommandResult run = Run(EnzymeDictionary() + "Enzymes \"HhaI MspI\"\nSequence_Table_File_Name sequences.tsv.gz\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    SequenceSource source;
    // Compressed confirms the file was read as gzip; an empty Damage after reading to the end
    // means the stream showed no fault.
    ASSERT_TRUE(source.Open(dir_.File("results/sequences.tsv.gz"))) << source.OpenFailure();
    EXPECT_TRUE(source.Compressed());
    const std::string text((std::istreambuf_iterator<char>(source.Stream())), std::istreambuf_iterator<char>());
    EXPECT_EQ(source.Damage(), "");
    // The decompressed text must equal the plain table's golden file.
    ExpectMatchesGolden(text, "app/taxonomy/sequences.tsv");
}

// Titles of other fixtures, read as the small fixture is.
class TitleRun : public ::testing::Test {
protected:
    CommandResult Run(const std::string& fasta)
    {
        fs::copy_file(TestData("app/taxonomy/" + fasta), dir_.File(fasta));
        // One pair, 27F with 806R, so every coverage row belongs to it.
        WriteFile(dir_.File("params.txt"), "DNA_File_Names " + fasta + "\n" + Dictionaries() + Results +
                                               "Forward_Primers 27F\nReverse_Primers 806R\n" + TaxonomyOutputs);
        return RunQuorin("params.txt", dir_.Path());
    }
    // Taxon -> sequences of the first pair's rows of the coverage table.
    std::map<std::string, std::string> CoverageTaxa() const
    {
        std::map<std::string, std::string> taxa;
        for (const Row& row : ReadTidyTable(dir_.File("results/taxa_coverage.tsv"), CoverageHeader))
            taxa[row[2]] = row[3];
        return taxa;
    }

    TempDir dir_{"taxa-titles"};
};

// NCBI-style titles hold a description where SILVA holds the lineage:
// nothing of it may become a taxon, and the user is told why the tables
// say so little.
TEST_F(TitleRun, FreeTextTitlesAreUnclassifiedWithAWarning)
{
    const CommandResult run = Run("ncbi_titles.fasta");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // All three sequences fall to Unclassified.
    EXPECT_EQ(CoverageTaxa(), (std::map<std::string, std::string>{{"Unclassified", "3"}}));
    const std::string share = "\nUnclassified at Taxonomy_Rank 2: 3 of 3 evaluated sequences (100.00 %).\n"
                              "WARNING: 100.00 % of the evaluated sequences have no lineage down to Taxonomy_Rank 2";
    EXPECT_NE(run.output.find(share), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("For example:\n  >gb|AB049052| Uncultured archaeon pPCA19.6 gene for 16S rRNA, partial "
                              "sequence. 900 bp\n  >gb|AF000002| Bacteroides sp."),
              std::string::npos);
    // The first two titles are quoted as examples, but the third is not.
    EXPECT_EQ(run.output.find(">gb|AF000003|"), std::string::npos);
    // The output names the Taxonomy_File_Names parameter.
    EXPECT_NE(run.output.find("Taxonomy_File_Names"), std::string::npos);
    EXPECT_NE(ReadFile(dir_.File("results/log_of_analysis/screen_output.txt")).find(share), std::string::npos);
    // No sequence gets a lineage.
    for (const Row& row : ReadTidyTable(dir_.File("results/sequences.tsv"), SequenceHeader))
        EXPECT_EQ(row[13], "");
}

TEST_F(TitleRun, SilvaAndGtdbTitlesGiveTheSamePhylumNames)
{
    const CommandResult run = Run("mixed_titles.fasta");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(CoverageTaxa(), (std::map<std::string, std::string>{{"Actinobacteria", "2"}, {"Bacteroidetes", "2"}}));
    EXPECT_NE(run.output.find("\nUnclassified at Taxonomy_Rank 2: 0 of 4 evaluated sequences (0.00 %).\n"),
              std::string::npos)
        << run.output;
    // At 0.00 % unclassified, no warning is printed.
    EXPECT_EQ(run.output.find("WARNING"), std::string::npos);
    std::vector<std::string> lineages;
    for (const Row& row : ReadTidyTable(dir_.File("results/sequences.tsv"), SequenceHeader))
        lineages.push_back(row[13]);
    ASSERT_EQ(lineages.size(), 4U);
    // The second row's lineage in full, with seven ranks.
    EXPECT_EQ(lineages[1], "Bacteria;Actinobacteria;Actinobacteria;Actinomycetales;Acidothermaceae;Acidothermus;"
                           "Acidothermus cellulolyticus");
    // Rows 3 and 4 give one lineage, though read from separate titles.
    EXPECT_EQ(lineages[2], lineages[3]);
}

// One case of a taxonomy file that stops the run: the file's text, or none, and the message
// expected.
struct TaxonomyStop {
    const char* name;
    const char* fileText;  // null: the file does not exist
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const TaxonomyStop& c) { return out << c.name; }

class TaxonomyStops : public ::testing::TestWithParam<TaxonomyStop> {};

// The message must be followed by a blank line and the abort line, the exit status must be 1, and
// no results directory may exist.
TEST_P(TaxonomyStops, BeforeAnyOutputWithStatusOne)
{
    const TaxonomyStop& c = GetParam();
    TempDir dir("taxa-stop");
    fs::copy_file(TestData("app/taxonomy/small.fasta"), dir.File("small.fasta"));
    if (c.fileText != nullptr) WriteFile(dir.File("taxa.tsv"), c.fileText);
    WriteFile(dir.File("params.txt"), "DNA_File_Names small.fasta\n" + Dictionaries() + Results +
                                          "Taxonomy_File_Names taxa.tsv\nTaxa_Coverage_File_Name coverage.tsv\n");
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find(std::string("\n") + c.message + "\n\nProgram execution is aborted."), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(dir.File("results")));
}

// The second case uses CRLF lines; its first line has a tab and passes, while its second has only
// a space.
const TaxonomyStop TaxonomyStopCases[] = {
    {"MissingFile", nullptr, "ERROR: Taxonomy file taxa.tsv could not be opened: No such file or directory."},
    {"LineWithoutTab", "rc1\tBacteria\r\nnolineage Bacteria\r\n",
     "ERROR: Taxonomy file taxa.tsv, line 2: no tab separates a sequence id from its lineage."},
};

INSTANTIATE_TEST_SUITE_P(Taxonomy, TaxonomyStops, ::testing::ValuesIn(TaxonomyStopCases),
                         [](const ::testing::TestParamInfo<TaxonomyStop>& param) { return std::string(param.param.name); });

}  // namespace
