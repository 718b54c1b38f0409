// Ids, lineages and taxa as titles and taxonomy files give them: the rules
// every taxonomy output stands on, as tables of the title styles that real
// collections ship.
#include "app/taxonomy/Lineage.h"
#include "app/taxonomy/RecordLineage.h"
#include "app/taxonomy/TaxonomyFile.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One title as a record gives it, read without a taxonomy table, with the id, joined lineage and
// rank-2 taxon expected from it.
struct TitleCase {
    const char* name;
    const char* title;    // as NucDNA keeps it, ">" included
    const char* id;
    const char* lineage;  // ranks joined by ";"
    const char* phylum;   // the taxon at rank 2
};

// Prints only the case name, so gtest messages name the row instead of showing its fields.
std::ostream& operator<<(std::ostream& out, const TitleCase& c) { return out << c.name; }

class Titles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Titles, GiveIdLineageAndTaxon)
{
    const TitleCase& c = GetParam();
    // With no table (nullptr) everything comes from the title. Rank 2 makes Taxon() the phylum.
    RecordLineage lineage(nullptr, 2);
    const std::string title = c.title;
    lineage.Read(title);
    std::string joined;
    // JoinRanks writes the parsed ranks joined by ";" into joined. Blanks around each rank do not
    // appear, as the BlanksAround row shows.
    JoinRanks(lineage.Ranks(), joined);
    EXPECT_EQ(lineage.Id(), c.id);
    EXPECT_EQ(joined, c.lineage);
    EXPECT_EQ(lineage.Taxon(), c.phylum);
    // Without a table no id can be missing, so the count stays 0 for every title.
    EXPECT_EQ(lineage.MissingIds(), 0U);
}

// In TabWinsOverBlank the id ends at the first blank, but the lineage is read after the tab. In
// TrailingTabLeavesNothing nothing follows the last tab, so the lineage is empty even though
// "Bacteria;Firmicutes" comes before it. An empty lineage gives "Unclassified" at every rank.
const TitleCase TitleCases[] = {
    {"RdpStyleAfterLastTab",
     ">7000004128189528\tAcidothermus cellulolyticus 11B\t7000004128189528|16s_rRNA|ATC1\tBacteria; Actinobacteria; "
     "Actinobacteria; Actinomycetales; Acidothermaceae; Acidothermus",
     "7000004128189528", "Bacteria;Actinobacteria;Actinobacteria;Actinomycetales;Acidothermaceae;Acidothermus",
     "Actinobacteria"},
    {"SilvaStyleAfterFirstBlank", ">AB000001.1.1234 Bacteria;Proteobacteria;Gammaproteobacteria;Escherichia coli",
     "AB000001.1.1234", "Bacteria;Proteobacteria;Gammaproteobacteria;Escherichia coli", "Proteobacteria"},
    {"BlanksAroundSemicolonsAndEmptyRanks", ">x  ; Bacteria ;;  Firmicutes ; Bacilli ;", "x",
     "Bacteria;Firmicutes;Bacilli", "Firmicutes"},
    {"TabWinsOverBlank", ">id1 some description\tArchaea;Euryarchaeota", "id1", "Archaea;Euryarchaeota",
     "Euryarchaeota"},
    {"IdEndsAtTab", ">id2\tBacteria;Chloroflexi", "id2", "Bacteria;Chloroflexi", "Chloroflexi"},
    {"NoLineage", ">lonely", "lonely", "", "Unclassified"},
    {"FreeTextIsNoLineage", ">short Bacteria", "short", "", "Unclassified"},
    {"TrailingTabLeavesNothing", ">id3 Bacteria;Firmicutes\t", "id3", "", "Unclassified"},
    {"EmptyTitle", ">", "", "", "Unclassified"},
};

// Each instance is named after its row's name field, so a failure names the title style.
INSTANTIATE_TEST_SUITE_P(Lineage, Titles, ::testing::ValuesIn(TitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& param) { return std::string(param.param.name); });

// One row per way collections write a lineage, with the taxa at ranks 1, 2
// and 6: the same lineage gives the same names whatever marks its source adds.
struct FormatCase {
    const char* name;
    const char* title;       // as NucDNA keeps it
    const char* taxonomy;    // a taxonomy file line for the title's id, or "" to read the title
    const char* domain;      // rank 1
    const char* phylum;      // rank 2
    const char* genus;       // rank 6
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.name; }

class Formats : public ::testing::TestWithParam<FormatCase> {};

// The same title is read three times with a new RecordLineage for each rank. Any row with a
// taxonomy line must give the same taxa as the title-only rows.
TEST_P(Formats, GiveTheSameTaxaAtRanksOneTwoAndSix)
{
    const FormatCase& c = GetParam();
    TaxonomyTable table;
    // An empty taxonomy string means the row is read from its title alone.
    if (*c.taxonomy != '\0') {
        std::istringstream in(c.taxonomy);
        ReadTaxonomy(in, "taxa.tsv", table);
    }
    const std::string title = c.title;
    const std::string_view expected[] = {c.domain, c.phylum, c.genus};
    const std::size_t ranks[] = {1, 2, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        // The table is passed only if it holds at least one id. A table read with no rows falls
        // back to nullptr, like a row without a file.
        RecordLineage lineage(table.empty() ? nullptr : &table, ranks[i]);
        lineage.Read(title);
        EXPECT_EQ(lineage.Taxon(), expected[i]) << "rank " << ranks[i];
        // Each taxonomy line names its title's id, so no read may count a missing id.
        EXPECT_EQ(lineage.MissingIds(), 0U);
    }
}

// EmptyPrefixedRanksDropped: c__, f__, g__ and s__ are dropped, leaving
// Bacteria;Firmicutes;Lactobacillales, so rank 6 is past the end and gives Unclassified. In
// RdpLineageField the rank words and Root are removed, so Bacteria is rank 1 and
// Escherichia/Shigella is rank 6.
const FormatCase FormatCases[] = {
    {"Silva", ">AB000106.1.1343 Bacteria;Proteobacteria;Gammaproteobacteria;Enterobacterales;Enterobacteriaceae;"
              "Escherichia-Shigella;Escherichia coli", "", "Bacteria", "Proteobacteria", "Escherichia-Shigella"},
    {"GtdbWithFieldsAfterTheLineage",
     ">RS_GCF_000005845.2~NC_000913.3 d__Bacteria;p__Proteobacteria;c__Gammaproteobacteria;o__Enterobacterales;"
     "f__Enterobacteriaceae;g__Escherichia;s__Escherichia coli [location=223771..225312] [ssu_len=1542] "
     "[locus_tag=b3756]", "", "Bacteria", "Proteobacteria", "Escherichia"},
    {"RdpLineageField",
     ">S000414091 Escherichia coli; K-12 substr. MG1655; AB000001\tLineage=Root;rootrank;Bacteria;domain;"
     "Proteobacteria;phylum;Gammaproteobacteria;class;Enterobacterales;order;Enterobacteriaceae;family;"
     "Escherichia/Shigella;genus", "", "Bacteria", "Proteobacteria", "Escherichia/Shigella"},
    {"GreengenesPrefixesWithBlanks", ">gg1", "gg1\tk__Bacteria; p__Proteobacteria; c__Gammaproteobacteria; "
     "o__Enterobacteriales; f__Enterobacteriaceae; g__Escherichia; s__coli\n", "Bacteria", "Proteobacteria", "Escherichia"},
    {"QiimeTwoWithHeading", ">q2",
     "Feature ID\tTaxon\tConfidence\nq2\td__Bacteria;p__Proteobacteria;c__Gammaproteobacteria;o__Enterobacterales;"
     "f__Enterobacteriaceae;g__Escherichia\t0.998\n", "Bacteria", "Proteobacteria", "Escherichia"},
    {"MothurConfidences", ">m1",
     "m1\tBacteria(100);Proteobacteria(100);Gammaproteobacteria(99);Enterobacterales(98);Enterobacteriaceae(97.5);"
     "Escherichia(90);\n", "Bacteria", "Proteobacteria", "Escherichia"},
    {"EmptyPrefixedRanksDropped", ">e1 k__Bacteria; p__Firmicutes; c__; o__Lactobacillales; f__; g__; s__", "",
     "Bacteria", "Firmicutes", "Unclassified"},
    {"DemoStyleAfterLastTab", ">7000004128189528\tAcidothermus cellulolyticus 11B\tBacteria; Actinobacteria; "
     "Actinobacteria; Actinomycetales; Acidothermaceae; Acidothermus", "", "Bacteria", "Actinobacteria", "Acidothermus"},
    {"NcbiFreeText", ">gb|AB049052| Uncultured archaeon pPCA19.6 gene for 16S rRNA, partial sequence. 900 bp", "",
     "Unclassified", "Unclassified", "Unclassified"},
    {"NcbiFreeTextAfterATab", ">AB049052\tUncultured archaeon 16S-23S ribosomal RNA intergenic spacer", "",
     "Unclassified", "Unclassified", "Unclassified"},
    {"NcbiFreeTextWithASemicolon",
     ">gb|AF530383| Dinophysis acuminata strain acumGC08 16S small subunit ribosomal RNA gene, partial sequence; "
     "plastid. 1204 bp ", "", "Unclassified", "Unclassified", "Unclassified"},
    {"NcbiFreeTextWithSemicolonsAfterATab",
     ">EF547251\tSilene noctiflora small subunit ribosomal RNA gene; mitochondrial; 1206 bp", "", "Unclassified",
     "Unclassified", "Unclassified"},
    {"ShortLineage", ">s1 Archaea;Euryarchaeota", "", "Archaea", "Euryarchaeota", "Unclassified"},
    {"BracketedNameKept", ">b1 Bacteria;Firmicutes;Clostridia;Lachnospirales;Lachnospiraceae;"
     "[Eubacterium] eligens group", "", "Bacteria", "Firmicutes", "[Eubacterium] eligens group"},
};

// Instances are named after the source style in each row.
INSTANTIATE_TEST_SUITE_P(Lineage, Formats, ::testing::ValuesIn(FormatCases),
                         [](const ::testing::TestParamInfo<FormatCase>& param) { return std::string(param.param.name); });

// From "Lineage=Root;rootrank;Bacteria;domain;Firmicutes;phylum;" only Bacteria and Firmicutes
// remain. In the second line the p__ prefix, the blanks and "(97.5)" are removed. "(1.0.2)" and
// "(ab)" are kept as part of the name.
TEST(Lineage, RdpRankWordsAndConfidencesLeaveTheNamesInOrder)
{
    std::vector<std::string_view> ranks;
    SplitLineage("Lineage=Root;rootrank;Bacteria;domain;Firmicutes;phylum;", ranks);
    std::string joined;
    JoinRanks(ranks, joined);
    EXPECT_EQ(joined, "Bacteria;Firmicutes");
    // ranks and joined are reused, so the exact match depends on both calls replacing their output
    // rather than adding to it.
    SplitLineage(" p__Firmicutes(97.5) ;Bacilli(1.0.2);x(ab)", ranks);
    JoinRanks(ranks, joined);
    EXPECT_EQ(joined, "Firmicutes;Bacilli(1.0.2);x(ab)");
}

// Ranks count from 1. Three ranks give Bacilli at 3, and 4 runs past the end into
// UnclassifiedTaxon.
TEST(Lineage, RankCountsFromOneAndRunsOutIntoUnclassified)
{
    std::vector<std::string_view> ranks;
    SplitLineage("Bacteria;Firmicutes;Bacilli", ranks);
    EXPECT_EQ(TaxonAtRank(ranks, 1), "Bacteria");
    EXPECT_EQ(TaxonAtRank(ranks, 3), "Bacilli");
    EXPECT_EQ(TaxonAtRank(ranks, 4), UnclassifiedTaxon);
}

// Reads text as if it were a file named taxa.tsv. That name is the one the error messages in
// BadFileCases expect.
TaxonomyTable ReadText(const std::string& text)
{
    std::istringstream in(text);
    TaxonomyTable table;
    ReadTaxonomy(in, "taxa.tsv", table);
    return table;
}

TEST(TaxonomyFile, ReadsCrLfQiimeColumnsAndBlankLines)
{
    // The \r endings are dropped, the empty and blank-only lines are skipped and a third column
    // such as 0.98 is ignored. c3 with an empty lineage still counts, so three ids remain.
    const TaxonomyTable table =
        ReadText("a1\tBacteria; Firmicutes\r\n\r\n  \nb2\tk__Bacteria; p__Proteobacteria\t0.98\nc3\t\n");
    ASSERT_EQ(table.size(), 3U);
    EXPECT_EQ(table.at("a1"), "Bacteria; Firmicutes");
    EXPECT_EQ(table.at("b2"), "k__Bacteria; p__Proteobacteria");
    EXPECT_EQ(table.at("c3"), "");
}

TEST(TaxonomyFile, QiimeTwoHeadingAndDirectivesNameNoSequence)
{
    // The QIIME 2 heading and the "#q2:" directive line add no id, so only a1 is read.
    const TaxonomyTable table = ReadText("Feature ID\tTaxon\tConfidence\n#q2:types\tcategorical\tnumeric\n"
                                         "a1\td__Bacteria;p__Firmicutes\t0.9\n");
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table.at("a1"), "d__Bacteria;p__Firmicutes");
}

// An id the table lacks gives no ranks and Unclassified. An id in the table that no record reads,
// such as extra, raises no error.
TEST(TaxonomyFile, MissingIdsAreUnclassifiedAndCountedExtraIdsAreHarmless)
{
    const TaxonomyTable table = ReadText("known\tBacteria;Firmicutes\nextra\tBacteria;Chloroflexi\n");
    RecordLineage lineage(&table, 2);
    const std::string known = ">known\tBacteria;Proteobacteria";
    const std::string unknown = ">unknown Bacteria;Proteobacteria";
    lineage.Read(known);  // the file wins over the title
    EXPECT_EQ(lineage.Taxon(), "Firmicutes");
    // unknown is absent from the table, so its lineage in the title is not used.
    lineage.Read(unknown);
    EXPECT_EQ(lineage.Id(), "unknown");
    EXPECT_TRUE(lineage.Ranks().empty());
    EXPECT_EQ(lineage.Taxon(), "Unclassified");
    // The same unknown id read twice counts twice: MissingIds counts reads, not distinct ids.
    lineage.Read(unknown);
    EXPECT_EQ(lineage.MissingIds(), 2U);
}

struct BadFileCase {
    const char* name;
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BadFileCase& c) { return out << c.name; }

class BadTaxonomyFiles : public ::testing::TestWithParam<BadFileCase> {};

// Each bad file must throw RunError with exactly the given message. Returning normally fails the
// test.
TEST_P(BadTaxonomyFiles, StopNamingFileLineAndReason)
{
    const BadFileCase& c = GetParam();
    try {
        ReadText(c.text);
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_STREQ(error.what(), c.message);
    }
}

const BadFileCase BadFileCases[] = {
    {"NoTab", "a\tBacteria\nb Bacteria\n", "ERROR: Taxonomy file taxa.tsv, line 2: no tab separates a sequence id from its lineage."},
    {"EmptyId", "\r\n\tBacteria\r\n", "ERROR: Taxonomy file taxa.tsv, line 2: the sequence id is empty."},
    {"IdGivenTwoLineages", "a\tBacteria\na\tArchaea\n",
     "ERROR: Taxonomy file taxa.tsv, line 2: sequence id a was given another lineage before."},
};

INSTANTIATE_TEST_SUITE_P(TaxonomyFile, BadTaxonomyFiles, ::testing::ValuesIn(BadFileCases),
                         [](const ::testing::TestParamInfo<BadFileCase>& param) { return std::string(param.param.name); });

TEST(TaxonomyFile, TheSameLineageTwiceIsNoConflict)
{
    // Giving a the same lineage twice keeps one entry and raises no error.
    EXPECT_EQ(ReadText("a\tBacteria\na\tBacteria\n").size(), 1U);
}

TEST(TaxonomyFile, AFileThatDoesNotOpenIsNamedWithTheReason)
{
    try {
        // A path that cannot be opened stops the read with a RunError that gives the path and the
        // system's reason text.
        ReadTaxonomyFiles({"no_such_taxonomy.tsv"});
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR: Taxonomy file no_such_taxonomy.tsv could not be opened: No such file or directory.");
    }
}

}  // namespace
