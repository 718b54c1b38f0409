// The primer rules on whole runs of the demo's 500 real 16S genes: length
// limits count exactly the part of an unlimited run's amplicon histograms
// that lies inside them, and the sequence table lists the mismatch
// positions the tolerant sites have; limits that leave no length stop the
// run before anything is created.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Demo = ProjectFile("examples/demo");

// Pair ("515F @ 785R") -> amplicon length -> sequences, from the histograms
// of a primer-pair report.
using PairHistograms = std::map<std::string, std::map<unsigned, unsigned>>;

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

PairHistograms AmpliconHistograms(const std::string& report)
{
    const std::string heading = "PCR fragment length histogram for primer pair ";
    PairHistograms histograms;
    std::istringstream in(report);
    std::string line;
    std::map<unsigned, unsigned>* current = nullptr;
    while (std::getline(in, line)) {
        if (line.compare(0, heading.size(), heading) == 0) {
            current = &histograms[line.substr(heading.size(), line.find(" (row count") - heading.size())];
            continue;
        }
        // The column header and the lines after the histogram hold no number.
        const std::vector<std::string> cells = Split(line);
        if (current != nullptr && cells.size() == 2 && std::isdigit(static_cast<unsigned char>(cells[0][0])))
            (*current)[std::stoul(cells[0])] = std::stoul(cells[1]);
    }
    return histograms;
}

// Pair -> DNA matches, from the rows of a primer-pair report.
std::map<std::string, unsigned> DnaMatches(const std::string& report)
{
    std::map<std::string, unsigned> matches;
    std::istringstream in(report);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && !line.empty()) matches[Split(line)[3]] = std::stoul(Split(line)[4]);
    return matches;
}

std::string Parameters(const std::string& extra)
{
    return "DNA_File_Names " + Demo + "/data/rRNA16S.demo500.fasta\n" + "Forward_Primer_Dictionary " + Demo +
           "/dictionaries/forward_primers.txt\n" + "Reverse_Primer_Dictionary " + Demo +
           "/dictionaries/reverse_primers.txt\n" +
           "Output_Directory_Root results\nOutput_Directory_Append_Date NO\n"
           "Primer_Output_File_Name primer_pairs.txt\n" +
           extra;
}

std::string RunReport(TempDir& dir, const std::string& extra)
{
    WriteFile(dir.File("params.txt"), Parameters(extra));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    return ReadFile(dir.File("results/primer_pairs.txt"));
}

TEST(AmpliconLengthLimits, CountTheHistogramMassInsideTheLimits)
{
    // 515F @ 785R spans 287 to 293 and 341F @ 785R 435 to 470: both cut.
    constexpr unsigned Min = 290;
    constexpr unsigned Max = 460;
    TempDir unlimitedDir("limits-unlimited");
    TempDir limitedDir("limits-limited");
    const std::string unlimited = RunReport(unlimitedDir, "");
    const std::string limited = RunReport(limitedDir, "Min_Amplicon_Length 290\nMax_Amplicon_Length 460\n");

    PairHistograms inside;
    std::map<std::string, unsigned> expectedMatches = DnaMatches(unlimited);
    for (auto& entry : expectedMatches) entry.second = 0;
    for (const auto& [pair, histogram] : AmpliconHistograms(unlimited)) {
        for (const auto& [length, count] : histogram) {
            if (length < Min || length > Max) continue;
            inside[pair][length] = count;
            expectedMatches[pair] += count;
        }
    }
    PairHistograms limitedHistograms = AmpliconHistograms(limited);
    for (auto it = limitedHistograms.begin(); it != limitedHistograms.end();)
        it = it->second.empty() ? limitedHistograms.erase(it) : std::next(it);
    EXPECT_EQ(limitedHistograms, inside);
    EXPECT_EQ(DnaMatches(limited), expectedMatches);
    EXPECT_GT(inside.at("515F @ 785R").size(), 2u);
    EXPECT_LT(expectedMatches.at("515F @ 785R"), DnaMatches(unlimited).at("515F @ 785R"));
}

TEST(AmpliconLengthLimits, LimitsThatLeaveNoLengthStopTheRun)
{
    TempDir dir("limits-none");
    WriteFile(dir.File("params.txt"), Parameters("Min_Amplicon_Length 600\nMax_Amplicon_Length 500\n"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find("ERROR: Min_Amplicon_Length 600 is above Max_Amplicon_Length 500: no amplicon length "
                              "is allowed."),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(FilesIn(dir.Path()) == std::vector<std::string>{"params.txt"});
}

// With mismatches, every row's position lists are as long as its mismatch
// counts, and an exact 3' end of k positions leaves no position up to k.
TEST(MismatchPositionColumns, AgreeWithTheMismatchCountsAndTheExactEnd)
{
    TempDir dir("positions");
    RunReport(dir, "Primer_Mismatches 2\nPrimer_3Prime_Exact 3\nSequence_Table_File_Name sequences.tsv\n");
    std::istringstream table(ReadFile(dir.File("results/sequences.tsv")));
    std::string line;
    std::getline(table, line);
    ASSERT_EQ(Split(line).size(), 16u);
    EXPECT_EQ(Split(line)[14], "forward_mismatch_positions");
    EXPECT_EQ(Split(line)[15], "reverse_mismatch_positions");
    int rows = 0, withPositions = 0;
    while (std::getline(table, line)) {
        line += "\t";  // getline drops a trailing empty cell
        const std::vector<std::string> cells = Split(line);
        ASSERT_GE(cells.size(), 15u) << line;
        ++rows;
        for (int end = 0; end < 2; ++end) {
            const std::string positions = cells.size() > 14u + end ? cells[14 + end] : "";
            std::istringstream list(positions);
            unsigned count = 0;
            for (std::string p; std::getline(list, p, ',');) {
                ++count;
                EXPECT_GT(std::stoul(p), 3u) << line;
            }
            EXPECT_EQ(count, std::stoul(cells[8 + end])) << line;
            withPositions += count > 0;
        }
    }
    EXPECT_GT(rows, 1000);
    EXPECT_GT(withPositions, 100);
}

}  // namespace
