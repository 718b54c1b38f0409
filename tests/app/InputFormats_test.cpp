// Reference collections as they ship, run end to end on the 500 real 16S
// genes of the demo (and 50 of them NAST-aligned) with its dictionaries: gzip (one and two members), RNA
// letters and standard input must give the plain run's results byte for
// byte; damaged compressed files must stop the run before any report.

#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

constexpr const char* DemoGenes = "examples/demo/data/rRNA16S.demo500.fasta";
constexpr const char* NastSlice = "tests/data/matching/rRNA16S.gold.NAST_ALIGNED.first50.fasta";

std::string Genes(const char* file) { return ReadFile(ProjectFile(file)); }

// Every report and sequence file of the demo, into "out".
std::string Parameters(const std::string& dnaFile)
{
    const std::string dictionaries = ProjectFile("examples/demo/dictionaries") + "/";
    return "DNA_File_Names  " + dnaFile + "\n" +
           "Forward_Primer_Dictionary  " + dictionaries + "forward_primers.txt\n" +
           "Reverse_Primer_Dictionary  " + dictionaries + "reverse_primers.txt\n" +
           "Enzyme_Dictionary  " + dictionaries + "enzymes.txt\n" +
           TextReportLines() +
           "Accepted_File_Name  accepted.fasta\n"
           "Rejected_No_Primers  rejected_no_primers.fasta\n"
           "Rejected_No_Enzymes  rejected_no_enzymes.fasta\n";
}

// T -> U and t -> u in sequence lines only: titles stay as they are.
std::string AsRna(const std::string& fasta)
{
    std::string rna;
    bool title = false;
    bool lineStart = true;
    for (char c : fasta) {
        if (lineStart) title = c == '>';
        if (!title && c == 'T') c = 'U';
        if (!title && c == 't') c = 'u';
        rna += c;
        lineStart = c == '\n';
    }
    return rna;
}

struct RunResult {
    CommandResult command;
    std::map<std::string, std::string> files;  // results below out/, but the log
    std::string transcript;
};

RunResult RunOn(const std::string& dnaFile, const std::string& fileContent, const std::string& standardInput = "")
{
    TempDir dir("formats");
    if (!fileContent.empty()) WriteFile(dir.File(dnaFile), fileContent);
    WriteFile(dir.File("p.txt"), Parameters(dnaFile));
    RunResult result;
    result.command = RunQuorin("p.txt", dir.Path(), standardInput);
    const std::string out = dir.File("out");
    if (!fs::exists(out)) return result;
    for (const std::string& path : Tree(out)) {
        if (path.back() == '/' || path.rfind("log_of_analysis/", 0) == 0) continue;
        result.files[path] = ReadFile(out + "/" + path);
    }
    result.transcript = ReadFile(out + "/log_of_analysis/screen_output.txt");
    return result;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct FormatCase {
    const char* name;
    const char* genes;    // the plain collection, below the project root
    std::string dnaFile;  // as named in the parameter file
    std::string (*content)(const std::string& plain);
    bool viaStandardInput;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

std::string Halves(const std::string& plain)
{
    const std::size_t middle = plain.size() / 2;  // inside a record, on purpose
    return Gzip(plain.substr(0, middle)) + Gzip(plain.substr(middle));
}

std::string Gzipped(const std::string& plain) { return Gzip(plain); }
std::string Unchanged(const std::string& plain) { return plain; }
std::string RnaGzipped(const std::string& plain) { return Gzip(AsRna(plain)); }

const FormatCase FormatCases[] = {
    {"Gzip", DemoGenes, "genes.fasta.gz", Gzipped, false},
    {"GzipWhateverItsName", DemoGenes, "genes.fasta", Gzipped, false},
    {"TwoMemberGzip", DemoGenes, "genes.fasta.gz", Halves, false},
    {"Rna", DemoGenes, "genes.fasta", AsRna, false},
    {"RnaGzip", DemoGenes, "genes.fasta.gz", RnaGzipped, false},
    {"StandardInput", DemoGenes, "-", Unchanged, true},
    {"GzipOnStandardInput", DemoGenes, "-", Gzipped, true},
    {"NastGzip", NastSlice, "aligned.fasta.gz", Gzipped, false},
    {"NastTwoMemberGzip", NastSlice, "aligned.fasta.gz", Halves, false},
    {"NastRna", NastSlice, "aligned.fasta", AsRna, false},
    {"NastStandardInput", NastSlice, "-", Unchanged, true},
};

// The plain file's run, made once for every case of its collection.
const RunResult& PlainRun(const char* genes)
{
    static std::map<std::string, RunResult> runs;
    auto run = runs.find(genes);
    if (run == runs.end()) run = runs.emplace(genes, RunOn("genes.fasta", Genes(genes))).first;
    return run->second;
}

class InputFormats : public ::testing::TestWithParam<FormatCase> {};

// Seven reports and three sequence files, byte for byte; the transcript
// differs only in the file name.
TEST_P(InputFormats, GiveThePlainRunsResultsByteForByte)
{
    const FormatCase& c = GetParam();
    const RunResult& plain = PlainRun(c.genes);
    ASSERT_EQ(plain.command.exitStatus, 0) << plain.command.output;
    ASSERT_EQ(plain.files.size(), 10u);
    const std::string content = c.content(Genes(c.genes));
    const RunResult run = c.viaStandardInput ? RunOn(c.dnaFile, "", content) : RunOn(c.dnaFile, content);
    ASSERT_EQ(run.command.exitStatus, 0) << run.command.output;
    for (const auto& [path, text] : plain.files) {
        SCOPED_TRACE(path);
        ASSERT_EQ(run.files.count(path), 1u);
        EXPECT_TRUE(run.files.at(path) == text);
    }
    EXPECT_EQ(run.files.size(), plain.files.size());
    const std::string shown = c.viaStandardInput ? "standard input" : c.dnaFile;
    EXPECT_EQ(Replaced(run.transcript, shown, "genes.fasta"), plain.transcript);
}

INSTANTIATE_TEST_SUITE_P(RealGenes, InputFormats, ::testing::ValuesIn(FormatCases),
                         [](const ::testing::TestParamInfo<FormatCase>& test) { return std::string(test.param.name); });

// With Read_U_As_T NO an RNA record is refused, and says why.
TEST(InputFormats, RnaRefusedWhenUIsNotReadAsT)
{
    TempDir dir("rna-refused");
    CopyInputs(dir);
    WriteFile(dir.File("rna.fasta"), ">r1\nACGUACGU\n");
    WriteFile(dir.File("p.txt"), std::string(InputLines) + "DNA_File_Names rna.fasta\nRead_U_As_T NO\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_NE(run.output.find("*****   DNA pattern 1 in file rna.fasta is not valid.\n"
                              "*****   line 2: 'U' (0x55) is not a nucleotide letter accepted by "
                              "Max_DNA_Degeneration 4 with Read_U_As_T NO\n"),
              std::string::npos)
        << run.output;
}

struct DamagedCase {
    const char* name;
    std::string (*content)(const std::string& plain);
    const char* reason;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

std::string FlipMiddleByte(std::string bytes)
{
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
    return bytes;
}

const DamagedCase DamagedCases[] = {
    {"Truncated",
     [](const std::string& plain) {
         const std::string gz = Gzip(plain);
         return gz.substr(0, gz.size() * 2 / 3);
     },
     "the compressed data end before their last block (a truncated file)"},
    {"ByteCorruptedInTheMiddle", [](const std::string& plain) { return FlipMiddleByte(Gzip(plain)); },
     "damaged compressed data"},
};

class DamagedInput : public ::testing::TestWithParam<DamagedCase> {};

// A damaged file must never pass for a short one: the run stops on it,
// names the file and the record reached, and writes no report.
TEST_P(DamagedInput, StopsTheRunBeforeAnyReport)
{
    const DamagedCase& c = GetParam();
    const RunResult run = RunOn("genes.fasta.gz", c.content(Genes(DemoGenes)));
    EXPECT_EQ(run.command.exitStatus, 1);
    const std::string& out = run.command.output;
    const std::size_t message = out.find("ERROR: DNA file genes.fasta.gz could not be read to its end (record ");
    ASSERT_NE(message, std::string::npos) << out;
    EXPECT_NE(out.find(c.reason, message), std::string::npos) << out;
    EXPECT_NE(out.find("Program execution is aborted.", message), std::string::npos);
    EXPECT_NE(run.transcript.find("could not be read to its end"), std::string::npos);
    EXPECT_EQ(run.files.count("primer_pairs.txt"), 0u);
    EXPECT_EQ(run.files.count("forward_by_unique.txt"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Gzip, DamagedInput, ::testing::ValuesIn(DamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& test) { return std::string(test.param.name); });

struct QuietCase {
    const char* name;
    std::string fileName;
    std::string (*content)();  // made when the test runs
    std::string standardInput;
    std::string console;  // the loop's lines for this input
};

void PrintTo(const QuietCase& c, std::ostream* out) { *out << c.name; }

const QuietCase QuietCases[] = {
    {"GzipOfNothing", "none.gz", [] { return Gzip(""); }, "",
     "Opening DNA file: none.gz... OK.\nProcessed DNA sequences in file:      0\n"},
    {"GzipOfTextWithoutRecords", "text.gz", [] { return Gzip("hello\nworld\n"); }, "",
     "Opening DNA file: text.gz... OK.\nProcessed DNA sequences in file:      0\n"},
    {"StandardInputWithNothing", "-", nullptr, "",
     "Opening DNA file: standard input... OK.\nProcessed DNA sequences in file:      0\n"},
};

class InputsWithoutRecords : public ::testing::TestWithParam<QuietCase> {};

// Inputs that hold no record are files with no records, like an empty file;
// the next file of the run is read as usual.
TEST_P(InputsWithoutRecords, AreFilesWithNoRecords)
{
    const QuietCase& c = GetParam();
    TempDir dir("no-records");
    CopyInputs(dir);
    if (c.content != nullptr) WriteFile(dir.File(c.fileName), c.content());
    WriteFile(dir.File("p.txt"), std::string(InputLines) + "DNA_File_Names " + c.fileName + "\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path(), c.standardInput);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find(c.console), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputsWithoutRecords, ::testing::ValuesIn(QuietCases),
                         [](const ::testing::TestParamInfo<QuietCase>& test) { return std::string(test.param.name); });

}  // namespace
