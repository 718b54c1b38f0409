// Threads changes how a run uses the machine and nothing it writes: every
// file of the results directory, the transcript and the console are the
// same byte for byte with 1, 2, 3 and 8 threads. Only the parameter
// listings differ, in the line that shows Threads itself. The runs cover
// more records than one batch holds, so batches are handed over, evaluated
// out of order and committed back in order.

#include "RunFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

constexpr int ThreadCounts[] = {1, 2, 3, 8};

std::string DemoGenes() { return ReadFile(ProjectFile("examples/demo/data/rRNA16S.demo500.fasta")); }

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

std::string AsRna(std::string text)
{
    bool title = false;
    for (char& c : text) {
        if (c == '>') title = true;
        if (c == '\n') title = false;
        if (!title && c == 'T') c = 'U';
        if (!title && c == 't') c = 'u';
    }
    return text;
}

// `genes` with each record (its 1-based ordinal given) changed by `edit`.
std::string EditRecords(const std::string& genes, const std::function<void(std::string&, int)>& edit)
{
    std::string text;
    int record = 0;
    for (std::size_t at = 0; at < genes.size();) {
        std::size_t next = genes.find("\n>", at);
        next = next == std::string::npos ? genes.size() : next + 1;
        std::string entry = genes.substr(at, next - at);
        at = next;
        edit(entry, ++record);
        text += entry;
    }
    return text;
}

// The demo genes with faults a reader refuses, at places that fall into
// different batches: a refused letter, a blank count past 32 bits, a
// title without letters, and a record of blanks only.
std::string WithInvalidRecords(const std::string& genes)
{
    return EditRecords(genes, [](std::string& entry, int record) {
        const std::size_t firstLine = entry.find('\n') + 1;
        if (record % 97 == 0) entry.insert(firstLine + 10, "Z");
        if (record % 131 == 0) entry.insert(firstLine + 3, "99999999999");
        if (record % 151 == 0) entry += ">title only\n";
        if (record % 173 == 0) entry += ">blanks only\n----...~~\n";
    });
}

// The genes with the lineage cut from their titles, except every fifth
// from the 70th on: the first lineages are met in the second batch.
std::string WithoutLineages(const std::string& genes)
{
    return EditRecords(genes, [](std::string& entry, int record) {
        const std::size_t titleEnd = entry.find('\n');
        if (record < 70 || record % 5 != 0) entry.erase(entry.find('\t'), titleEnd - entry.find('\t'));
    });
}

const std::string AllReports =
    TextReportLines() +
    "Accepted_File_Name                  accepted.fasta\n"
    "Rejected_No_Primers                 rejected_no_primers.fasta\n"
    "Rejected_No_Enzymes                 rejected_no_enzymes.fasta\n";

std::string Dictionaries() { return ShippedDictionaryLines(); }

// What a case writes into the shared folder of its runs, and the parameter
// lines (without Threads) every run of it reads; inputs are named "../x".
struct ThreadCase {
    const char* name;
    std::function<std::string(const TempDir& inputs)> prepare;
    int exitStatus;
};

void PrintTo(const ThreadCase& c, std::ostream* out) { *out << c.name; }

const ThreadCase Cases[] = {
    {"Demo",
     [](const TempDir& inputs) {
         fs::copy_file(ProjectFile("examples/demo/data/rRNA16S.demo500.fasta"), inputs.File("demo500.fasta"));
         std::string params = ReadFile(ProjectFile("examples/demo/demo_params.txt"));
         params = std::regex_replace(params, std::regex("data/rRNA16S"), "../rRNA16S");
         params = std::regex_replace(params, std::regex("rRNA16S.demo500"), "demo500");
         params = std::regex_replace(params, std::regex("dictionaries/"),
                                     ProjectFile("examples/demo/dictionaries") + "/");
         params = std::regex_replace(params, std::regex("demo_results"), "out");
         params = std::regex_replace(params, std::regex("data/observed_profiles"),
                                     ProjectFile("examples/demo/data/observed_profiles"));
         // The demo writes the taxa tables, the resolution report, the
         // profile tables and the page.
         return params + "\n";
     },
     0},
    // Twice the demo, gzip-compressed (a thousand records: a progress dot),
    // then an RNA copy of part of it; tolerant primers and enzymes; grouped
    // amplicon files; alignment columns kept in the written sequences; the
    // per-sequence table (gzip) and the T-RF taxa table.
    {"TolerantGroupedCompressedAndRna",
     [](const TempDir& inputs) {
         const std::string genes = DemoGenes();
         WriteFile(inputs.File("genes.fasta.gz"), Gzip(Repeated(genes, 2)));
         WriteFile(inputs.File("genes_rna.fasta"), AsRna(genes.substr(0, genes.find(">", genes.size() / 3))));
         return "DNA_File_Names  \"../genes.fasta.gz ../genes_rna.fasta\"\n" + Dictionaries() + AllReports +
                "Forward_Primers  \"27F 515F\"\n"
                "Reverse_Primers  \"806R 1492R\"\n"
                "Enzymes          \"MspI HhaI RsaI AluI\"\n"
                "Primer_Mismatches  1\n"
                "Primer_Look_Ahead  2\n"
                "Enzyme_Mismatches  1\n"
                "Group_Accepted_Into_Files  YES\n"
                "Drop_Blanks_From_Accepted  NO\n"
                "Sequence_Table_File_Name  sequences.tsv.gz\n"
                "TRF_Taxa_File_Name  trf_taxa.tsv\n";
     },
     0},
    // Invalid records among valid ones, the file read twice: the messages
    // must stand between the same progress dots and summaries.
    {"InvalidRecordsInTwoFiles",
     [](const TempDir& inputs) {
         WriteFile(inputs.File("faulty.fasta"), WithInvalidRecords(Repeated(DemoGenes(), 3)));
         return "DNA_File_Names  \"../faulty.fasta ../faulty.fasta\"\n" + Dictionaries() + AllReports +
                "Forward_Primers  \"27F 515F\"\nReverse_Primers  \"806R 1492R\"\n";
     },
     0},
    // A damaged compressed file stops the run at the same record, after the
    // same messages and written sequences.
    {"TruncatedCompressedFile",
     [](const TempDir& inputs) {
         const std::string gz = Gzip(WithInvalidRecords(Repeated(DemoGenes(), 3)));
         WriteFile(inputs.File("cut.fasta.gz"), gz.substr(0, gz.size() * 2 / 3));
         return "DNA_File_Names  ../cut.fasta.gz\n" + Dictionaries() + AllReports +
                "Forward_Primers  \"27F 515F\"\nReverse_Primers  \"806R 1492R\"\n";
     },
     1},
    // Taxa counted by the evaluating threads and added up after the loop:
    // at the genus most titles give no lineage (the share is told, with the
    // first two such titles of the input), the genera are first met in
    // different batches, and the statistics file lists them in that order.
    {"TaxaAndStatisticsFileAcrossBatches",
     [](const TempDir& inputs) {
         WriteFile(inputs.File("genera.fasta"), WithoutLineages(Repeated(DemoGenes(), 2)));
         return "DNA_File_Names  ../genera.fasta\n" + Dictionaries() + AllReports +
                "Forward_Primers  \"27F 515F\"\nReverse_Primers  \"806R 1492R\"\n"
                "Taxonomy_Rank  6\n"
                "Taxa_Coverage_File_Name  taxa_coverage.tsv\n"
                "TRF_Taxa_File_Name  trf_taxa.tsv\n"
                "Statistics_Output_File_Name  run.statistics\n";
     },
     0},
};

struct RunOutput {
    int exitStatus = -1;
    std::string console;
    std::map<std::string, std::string> files;  // below out/, by relative path
};

// The listings and the page show Threads as given, and the page its run
// time; every other line must agree.
std::string WithoutThreadsLine(const std::string& text)
{
    static const std::regex threads("\nThreads \\[i\\] = [0-9]+\n");
    static const std::regex pageThreads("<tr><th>Threads</th><td>[0-9]+</td></tr>");
    static const std::regex pageTime("<tr><th>Run time</th><td>[^<]*</td></tr>");
    std::string masked = std::regex_replace(text, threads, "\nThreads [i] = <n>\n");
    masked = std::regex_replace(masked, pageThreads, "<tr><th>Threads</th><td>n</td></tr>");
    return std::regex_replace(masked, pageTime, "<tr><th>Run time</th><td>t</td></tr>");
}

RunOutput RunWithThreads(const TempDir& inputs, const std::string& params, int threads)
{
    const std::string dir = inputs.File("t" + std::to_string(threads));
    fs::create_directory(dir);
    WriteFile(dir + "/params.txt", params + "Threads  " + std::to_string(threads) + "\n");
    RunOutput run;
    const CommandResult result = RunQuorin("params.txt", dir);
    run.exitStatus = result.exitStatus;
    run.console = result.output;
    const std::string out = dir + "/out";
    if (!fs::exists(out)) return run;
    for (const std::string& path : Tree(out)) {
        if (path.back() == '/' || path == "log_of_analysis/params.txt" ||
            path == "log_of_analysis/version_and_date.txt")
            continue;
        // Only the listings and the page name the thread count (and the
        // page its run time); the other files are compared as written.
        const bool showsThreads =
            path.rfind("log_of_analysis/", 0) == 0 || (path.size() > 5 && path.substr(path.size() - 5) == ".html");
        const std::string content = ReadFile(out + "/" + path);
        run.files[path] = showsThreads ? WithoutThreadsLine(content) : content;
    }
    return run;
}

class ThreadCount : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadCount, WritesTheSameFilesAndMessagesWhateverTheNumberOfThreads)
{
    TempDir inputs(std::string("threads-") + GetParam().name);
    const std::string params = GetParam().prepare(inputs);
    const RunOutput single = RunWithThreads(inputs, params, 1);
    ASSERT_EQ(single.exitStatus, GetParam().exitStatus) << single.console;
    ASSERT_GT(single.files.size(), 3u) << single.console;
    for (int threads : ThreadCounts) {
        if (threads == 1) continue;
        SCOPED_TRACE(std::to_string(threads) + " threads");
        const RunOutput run = RunWithThreads(inputs, params, threads);
        EXPECT_EQ(run.exitStatus, single.exitStatus);
        EXPECT_EQ(run.console, single.console);
        ASSERT_EQ(run.files.size(), single.files.size());
        for (const auto& [path, content] : single.files) {
            const auto found = run.files.find(path);
            ASSERT_NE(found, run.files.end()) << path;
            EXPECT_TRUE(found->second == content) << path << " differs";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ThreadCount, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ThreadCase>& test) { return std::string(test.param.name); });

// The cases above must be what they claim: more records than one batch, the
// faults refused, the damage met, the taxa counted with unclassified titles.
TEST(ThreadCount, CasesHoldProgressDotsInvalidRecordsAndDamage)
{
    TempDir inputs("threads-check");
    const RunOutput invalid = RunWithThreads(inputs, Cases[2].prepare(inputs), 1);
    EXPECT_NE(invalid.console.find("is not valid."), std::string::npos);
    EXPECT_NE(invalid.console.find("\n."), std::string::npos) << "no progress dot";
    const RunOutput cut = RunWithThreads(inputs, Cases[3].prepare(inputs), 2);
    EXPECT_NE(cut.console.find("ERROR: DNA file ../cut.fasta.gz could not be read to its end (record "),
              std::string::npos)
        << cut.console;
    TempDir taxaInputs("threads-check-taxa");
    const RunOutput taxa = RunWithThreads(taxaInputs, Cases[4].prepare(taxaInputs), 1);
    EXPECT_NE(taxa.console.find("Unclassified at Taxonomy_Rank 6: "), std::string::npos) << taxa.console;
    EXPECT_NE(taxa.console.find(">7000004128189528\n"), std::string::npos) << "no example title";
    EXPECT_EQ(taxa.files.count("run.statistics"), 1u);
}

}  // namespace
