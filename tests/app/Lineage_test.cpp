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

struct TitleCase {
    const char* name;
    const char* title;    // as NucDNA keeps it, ">" included
    const char* id;
    const char* lineage;  // ranks joined by ";"
    const char* phylum;   // the taxon at rank 2
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c) { return out << c.name; }

class Titles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Titles, GiveIdLineageAndTaxon)
{
    const TitleCase& c = GetParam();
    RecordLineage lineage(nullptr, 2);
    const std::string title = c.title;
    lineage.Read(title);
    std::string joined;
    JoinRanks(lineage.Ranks(), joined);
    EXPECT_EQ(lineage.Id(), c.id);
    EXPECT_EQ(joined, c.lineage);
    EXPECT_EQ(lineage.Taxon(), c.phylum);
    EXPECT_EQ(lineage.MissingIds(), 0U);
}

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
    {"ShortLineage", ">short Bacteria", "short", "Bacteria", "Unclassified"},
    {"TrailingTabLeavesNothing", ">id3 Bacteria;Firmicutes\t", "id3", "", "Unclassified"},
    {"EmptyTitle", ">", "", "", "Unclassified"},
};

INSTANTIATE_TEST_SUITE_P(Lineage, Titles, ::testing::ValuesIn(TitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& param) { return std::string(param.param.name); });

TEST(Lineage, RankCountsFromOneAndRunsOutIntoUnclassified)
{
    std::vector<std::string_view> ranks;
    SplitLineage("Bacteria;Firmicutes;Bacilli", ranks);
    EXPECT_EQ(TaxonAtRank(ranks, 1), "Bacteria");
    EXPECT_EQ(TaxonAtRank(ranks, 3), "Bacilli");
    EXPECT_EQ(TaxonAtRank(ranks, 4), UnclassifiedTaxon);
}

TaxonomyTable ReadText(const std::string& text)
{
    std::istringstream in(text);
    TaxonomyTable table;
    ReadTaxonomy(in, "taxa.tsv", table);
    return table;
}

TEST(TaxonomyFile, ReadsCrLfQiimeColumnsAndBlankLines)
{
    const TaxonomyTable table =
        ReadText("a1\tBacteria; Firmicutes\r\n\r\n  \nb2\tk__Bacteria; p__Proteobacteria\t0.98\nc3\t\n");
    ASSERT_EQ(table.size(), 3U);
    EXPECT_EQ(table.at("a1"), "Bacteria; Firmicutes");
    EXPECT_EQ(table.at("b2"), "k__Bacteria; p__Proteobacteria");
    EXPECT_EQ(table.at("c3"), "");
}

TEST(TaxonomyFile, MissingIdsAreUnclassifiedAndCountedExtraIdsAreHarmless)
{
    const TaxonomyTable table = ReadText("known\tBacteria;Firmicutes\nextra\tBacteria;Chloroflexi\n");
    RecordLineage lineage(&table, 2);
    const std::string known = ">known\tBacteria;Proteobacteria";
    const std::string unknown = ">unknown Bacteria;Proteobacteria";
    lineage.Read(known);  // the file wins over the title
    EXPECT_EQ(lineage.Taxon(), "Firmicutes");
    lineage.Read(unknown);
    EXPECT_EQ(lineage.Id(), "unknown");
    EXPECT_TRUE(lineage.Ranks().empty());
    EXPECT_EQ(lineage.Taxon(), "Unclassified");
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
    EXPECT_EQ(ReadText("a\tBacteria\na\tBacteria\n").size(), 1U);
}

TEST(TaxonomyFile, AFileThatDoesNotOpenIsNamedWithTheReason)
{
    try {
        ReadTaxonomyFiles({"no_such_taxonomy.tsv"});
        FAIL() << "no error";
    } catch (const RunError& error) {
        EXPECT_STREQ(error.what(),
                     "ERROR: Taxonomy file no_such_taxonomy.tsv could not be opened: No such file or directory.");
    }
}

}  // namespace
