// The resolution report of a real run (the demo's 500 16S genes, every
// shipped primer and enzyme) against the T-RF reports where their figures
// overlap: its sequences are the reports' DNA matches, and with the window
// opened wide at 0 bp its peaks are their unique T-RFs.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Fields = std::vector<std::string>;
// (forward primer, reverse primer, enzyme, end)
using RowKey = std::tuple<std::string, std::string, std::string, std::string>;

Fields Split(const std::string& line)
{
    Fields fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// The data lines of a table (no header), up to the first empty line.
std::vector<Fields> Rows(const std::string& text)
{
    std::vector<Fields> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && !line.empty()) rows.push_back(Split(line));
    return rows;
}

struct Reports {
    // T-RF report columns by row key: DNA matches, unique T-RFs.
    std::map<RowKey, std::pair<std::string, std::string>> trf;
    std::string resolution;
    std::string trfTaxa;  // when the run was asked for it
};

Reports RunDemo(const std::string& instrument)
{
    TempDir dir("resolution-demo");
    WriteFile(dir.File("p.txt"),
              "DNA_File_Names " + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\n" +
                  "Forward_Primer_Dictionary " + ShippedDictionary("forward_primers.txt") + "\n" +
                  "Reverse_Primer_Dictionary " + ShippedDictionary("reverse_primers.txt") + "\n" +
                  "Enzyme_Dictionary " + ShippedDictionary("enzymes.txt") + "\n" +
                  "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n"
                  "Forward_Output_File_Name forward.txt\nReverse_Output_File_Name reverse.txt\n"
                  "Resolution_Output_File_Name resolution.tsv\n" +
                  instrument);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    Reports reports;
    for (const char* end : {"forward", "reverse"})
        for (const Fields& row : Rows(ReadFile(dir.File(std::string("out/") + end + ".txt"))))
            reports.trf[{row.at(1), row.at(2), row.at(4), end}] = {row.at(5), row.at(6)};
    reports.resolution = ReadFile(dir.File("out/resolution.tsv"));
    if (std::ifstream(dir.File("out/trf_taxa.tsv"))) reports.trfTaxa = ReadFile(dir.File("out/trf_taxa.tsv"));
    return reports;
}

// Every row of the resolution report has its 16 columns and its rank, and
// names a row of the T-RF report of its end; `check` compares the two.
template <typename Check>
void ForEveryRow(const Reports& reports, Check check)
{
    const std::vector<Fields> rows = Rows(reports.resolution);
    ASSERT_EQ(rows.size(), reports.trf.size());
    ASSERT_GT(rows.size(), 1000U);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields& row = rows[i];
        ASSERT_EQ(row.size(), 16U) << i;
        EXPECT_EQ(row[0], std::to_string(i + 1));
        const auto trf = reports.trf.find({row[1], row[2], row[3], row[4]});
        ASSERT_NE(trf, reports.trf.end()) << row[1] << ' ' << row[2] << ' ' << row[3] << ' ' << row[4];
        check(row, trf->second.first, trf->second.second);
    }
}

TEST(ResolutionOnTheDemoGenes, CountsTheSequencesTheTRFReportsCount)
{
    const Reports reports = RunDemo("");
    ForEveryRow(reports, [](const Fields& row, const std::string& dnaMatches, const std::string&) {
        EXPECT_EQ(row[5], dnaMatches) << row[1] << ' ' << row[2] << ' ' << row[3] << ' ' << row[4];
    });
}

TEST(ResolutionOnTheDemoGenes, FindsEveryUniqueTRFAsAPeakAt0bpInAWideWindow)
{
    const Reports reports = RunDemo("Detection_Min_Length 0\nDetection_Max_Length 100000\nSize_Resolution 0\n");
    ForEveryRow(reports, [](const Fields& row, const std::string&, const std::string& uniqueTRFs) {
        EXPECT_EQ(row[9], uniqueTRFs) << row[1] << ' ' << row[2] << ' ' << row[3] << ' ' << row[4];
        if (row[5] != "0") {
            EXPECT_EQ(row[8], "100.00");
        }
    });
}

// The taxa columns against the T-RF taxa table of the same run: at 0 bp in
// a wide window every length is a peak, so a taxon is resolved exactly when
// it makes some T-RF length alone.
TEST(ResolutionOnTheDemoGenes, CountsTheTaxaTheTRFTaxaTableNames)
{
    const Reports reports = RunDemo("Detection_Min_Length 0\nDetection_Max_Length 100000\nSize_Resolution 0\n"
                                    "TRF_Taxa_File_Name trf_taxa.tsv\n");
    std::map<RowKey, std::set<std::string>> taxa;
    std::map<RowKey, std::set<std::string>> alone;
    for (const Fields& row : Rows(reports.trfTaxa)) {
        const RowKey key{row.at(0), row.at(1), row.at(2), row.at(3)};
        std::istringstream composition(row.at(7));
        for (std::string part; std::getline(composition, part, ';');) {
            const std::size_t first = part.find_first_not_of(' ');
            const std::string name = part.substr(first, part.rfind(" (") - first);
            taxa[key].insert(name);
            if (row.at(6) == "1") alone[key].insert(name);
        }
    }
    ASSERT_FALSE(taxa.empty());
    ForEveryRow(reports, [&](const Fields& row, const std::string&, const std::string&) {
        const RowKey key{row[1], row[2], row[3], row[4]};
        const std::uint64_t all = taxa[key].size();
        const std::uint64_t resolved = alone[key].size();
        EXPECT_EQ(row[13], std::to_string(all)) << row[1] << ' ' << row[2] << ' ' << row[3] << ' ' << row[4];
        const std::uint64_t hundredths = all == 0 ? 0 : (20000 * resolved + all) / (2 * all);
        const std::string percent = std::to_string(hundredths / 100) + (hundredths % 100 < 10 ? ".0" : ".") +
                                    std::to_string(hundredths % 100);
        EXPECT_EQ(row[14], percent) << row[1] << ' ' << row[2] << ' ' << row[3] << ' ' << row[4];
    });
}

}  // namespace
