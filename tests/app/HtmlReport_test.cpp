// The HTML page as the built program writes it on the end-to-end fixture
// (tests/data/app/endtoend, see EndToEndReports_test.cpp): its charts
// against the histograms of the text reports of the same run, its run
// section, and the text reports unchanged by it.

#include "PageCharts.h"
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <sstream>

namespace {

namespace fs = boost::filesystem;

// Copies each regular file of the end-to-end fixture into dir, appends extra to the copied
// params.txt, and runs the program there, so each test changes only its own copy and gets the
// run's exit status and console output.
CommandResult RunWithPage(const TempDir& dir, const std::string& extra)
{
    // Only regular files are copied: subdirectories such as expected/, which holds the goldens
    // read by the last check of the second test, stay out of the run directory.
    for (const fs::directory_entry& entry : fs::directory_iterator(TestData("app/endtoend")))
        if (fs::is_regular_file(entry.path()))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
    // extra is appended after the fixture's own lines, so each of its lines must end in a newline.
    // An empty extra leaves the file as it was, which the last test uses for a run with no page.
    WriteFile(dir.File("params.txt"), ReadFile(dir.File("params.txt")) + extra);
    return RunQuorin("params.txt", dir.Path());
}

TEST(HtmlReport, ChartsAgreePeakForPeakWithTheTextReports)
{
    TempDir dir("html-report");
    // Four combinations give eight charts because each combination is drawn once for the forward
    // end and once for the reverse end.
    const CommandResult run = RunWithPage(dir, "Html_Report_File_Name  report.html\nHtml_Report_Combinations  4\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::vector<PageChart> charts = PageCharts(ReadFile(dir.File("out/report.html")));
    const std::map<std::string, Peaks> forward = ReportHistograms(ReadFile(dir.File("out/forward_unique.txt")));
    const std::map<std::string, Peaks> reverse = ReportHistograms(ReadFile(dir.File("out/reverse_unique.txt")));
    ASSERT_EQ(charts.size(), 8U);
    for (const PageChart& chart : charts) {
        // The key is built as "forward @ reverse @ enzyme" because the histograms read from the
        // text reports are looked up by that same form.
        const std::string combination = chart.forward + " @ " + chart.reverse + " @ " + chart.enzyme;
        SCOPED_TRACE(combination + " " + chart.end);
        // chart.end chooses the report: "forward" charts are checked against forward_unique.txt,
        // every other end against reverse_unique.txt.
        const std::map<std::string, Peaks>& histograms = chart.end == "forward" ? forward : reverse;
        const auto histogram = histograms.find(combination);
        // A report writes no histogram for a combination without T-RFs.
        EXPECT_EQ(chart.peaks, histogram == histograms.end() ? Peaks{} : histogram->second);
    }
    // The report's first row comes first: 27F @ 1492R with HaeIII.
    EXPECT_EQ(charts[0].forward + " @ " + charts[0].reverse + " @ " + charts[0].enzyme, "27F @ 1492R @ HaeIII");
}

TEST(HtmlReport, TellsTheRunAndLeavesTheTextReportsAsTheyWere)
{
    TempDir dir("html-run");
    const CommandResult run = RunWithPage(dir, "Html_Report_File_Name  report.html\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string page = ReadFile(dir.File("out/report.html"));
    // The page lists each input file with its record count, 10 and 2 here, and the total of 12 =
    // 10 + 2 in the "Sequences read" row.
    EXPECT_NE(page.find("<tr><th>collection.fasta</th><td>10</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>aligned.fasta</th><td>2</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>Sequences read</th><td>12</td></tr>"), std::string::npos);
    // Parameters are echoed with their values; a file-name value shows in quotes, HTML-escaped as
    // &quot;.
    EXPECT_NE(page.find("<tr><th>Treat_No_Enzyme_As_Full_Hit</th><td>NO</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>Html_Report_File_Name</th><td>&quot;report.html&quot;</td></tr>"),
              std::string::npos);
    // Nothing a browser would fetch; the only scripts are the explorer's,
    // inline.
    for (const char* outside : {"http:", "https:", "<script src", "<link", "@import", "url(", "fetch("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // These reports were written in the same run as the page, so matching the goldens shows that
    // writing the page left them unchanged.
    for (const char* name : {"primer_pairs.txt", "forward_unique.txt", "reverse_unique.txt", "forward_pivot.txt"})
        ExpectMatchesGolden(ReadFile(dir.File(std::string("out/") + name)), std::string("app/endtoend/expected/") + name);
}

// With the resolution report on, the page charts the combinations whose
// forward rows rank best there, in that order, with those rows' figures.
TEST(HtmlReport, FollowsTheResolutionRankingWhenThatReportIsWritten)
{
    TempDir dir("html-resolution");
    const CommandResult run = RunWithPage(dir,
                                          "Html_Report_File_Name  report.html\nHtml_Report_Combinations  3\n"
                                          "Resolution_Output_File_Name  resolution.tsv\nDetection_Min_Length  1\n");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string page = ReadFile(dir.File("out/report.html"));
    std::istringstream table(ReadFile(dir.File("out/resolution.tsv")));
    std::string line;
    // The first line of resolution.tsv is its header and holds no ranking.
    std::getline(table, line);  // header
    std::vector<std::string> best;
    std::vector<std::string> ranks;
    // Reading stops after three kept rows, the number asked for by Html_Report_Combinations 3, or
    // at the end of the table.
    while (std::getline(table, line) && best.size() < 3) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        // Each row is split on tabs. Cells 0 to 4 are read as rank, forward primer, reverse
        // primer, enzyme and end.
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        ASSERT_EQ(cells.size(), 16U) << line;
        // Reverse-end rows and rows whose sixth cell is "0" are passed over. best then keeps the
        // first three remaining combinations in the file's order.
        if (cells[4] != "forward" || cells[5] == "0") continue;
        best.push_back(cells[1] + " @ " + cells[2] + " @ " + cells[3]);
        ranks.push_back(cells[0]);
    }
    const std::vector<PageChart> charts = PageCharts(page);
    // Two charts per combination, so the forward chart of the i-th kept combination sits at index
    // 2 * i.
    ASSERT_EQ(charts.size(), 2 * best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(charts[2 * i].forward + " @ " + charts[2 * i].reverse + " @ " + charts[2 * i].enzyme, best[i]);
        EXPECT_EQ(charts[2 * i].end, "forward");
    }
    // The figures row shows the rank of the first charted combination as read from its row in
    // resolution.tsv, followed by another cell.
    EXPECT_NE(page.find("<tr><th>rank in the resolution report</th><td>" + ranks[0] + "</td><td>"),
              std::string::npos);
    EXPECT_NE(page.find("<tr><th>chance that two sequences fall apart (Simpson)</th><td>"), std::string::npos);
}

// Taxa cost about as much again as the histograms: the page draws them when
// the run counts them for another output, and a page alone does not ask.
TEST(HtmlReport, DrawsTaxaOnlyWhenTheRunCountsThem)
{
    // A page alone does not draw taxa. A taxa file or a resolution report does, because either
    // makes the run count taxa.
    struct Case {
        const char* extra;
        bool taxa;
    } const cases[] = {{"", false}, {"TRF_Taxa_File_Name  trf_taxa.txt\n", true},
                       {"Resolution_Output_File_Name  resolution.txt\n", true}};
    for (const Case& c : cases) {
        TempDir dir("html-taxa");
        const CommandResult run = RunWithPage(dir, std::string("Html_Report_File_Name  report.html\n") + c.extra);
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const std::string page = ReadFile(dir.File("out/report.html"));
        // This sentence appears on the page only when peaks are drawn stacked by taxon.
        EXPECT_EQ(page.find("Peaks are stacked by taxon") != std::string::npos, c.taxa) << c.extra;
    }
}

// The page counts records, not the reader's last answer: an empty file
// read none, where the console says 1.
TEST(HtmlReport, CountsTheRecordsOfEachFileValidAndRejected)
{
    TempDir dir("html-counts");
    CopyInputs(dir);
    WriteFile(dir.File("empty.fasta"), "");
    // more.fasta holds four records: ">a" and ">c" are valid, ">no letters" has no sequence and
    // ">bad" holds "!!", so 2 of its 4 are rejected.
    WriteFile(dir.File("more.fasta"), ">a\nAGAGTTTGATCCTGGCTCAGGATTGGCC\n>no letters\n>bad\nACGT!!\n>c\nAGAGTTTGATCC\n");
    // Output_Directory_Append_Date NO keeps the output directory named plainly "out", which the
    // path read below needs.
    WriteFile(dir.File("params.txt"), std::string(InputLines) +
                                          "DNA_File_Names  empty.fasta\nDNA_File_Names  more.fasta\n"
                                          "Output_Directory_Root  out\nOutput_Directory_Append_Date  NO\n"
                                          "Html_Report_File_Name  report.html\n");
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string page = ReadFile(dir.File("out/report.html"));
    // Totals: 1 + 0 + 4 = 5 read. Valid: first.fasta's 1 plus a and c = 3. Rejected: 5 - 3 = 2.
    for (const char* row : {"<tr><th>first.fasta</th><td>1</td></tr>", "<tr><th>empty.fasta</th><td>0</td></tr>",
                            "<tr><th>more.fasta</th><td>4</td></tr>", "<tr><th>Sequences read</th><td>5</td></tr>",
                            "<tr><th>Valid sequences analysed</th><td>3</td></tr>",
                            "<tr><th>Rejected (not valid or empty)</th><td>2</td></tr>"})
        EXPECT_NE(page.find(row), std::string::npos) << row;
}

TEST(HtmlReport, ChartsNothingWithNoCombinationsAndIsNotWrittenWithoutAName)
{
    TempDir none("html-none");
    // With zero combinations the page is still written, but it holds no chart.
    ASSERT_EQ(RunWithPage(none, "Html_Report_File_Name  report.html\nHtml_Report_Combinations  0\n").exitStatus, 0);
    EXPECT_TRUE(PageCharts(ReadFile(none.File("out/report.html"))).empty());

    TempDir off("html-off");
    // No Html_Report_File_Name line is added, so no page is expected anywhere under out.
    ASSERT_EQ(RunWithPage(off, "").exitStatus, 0);
    // Tree lists every path below out, and none of them may end in .html.
    for (const std::string& path : Tree(off.File("out"))) EXPECT_NE(fs::path(path).extension(), ".html") << path;
}

}  // namespace
