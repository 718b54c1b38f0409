// The built program on small inputs: the messages of the sequence loop on
// the console and in the transcript, and the sequence files it writes.

#include "EvaluationBench.h"
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = boost::filesystem;

// A parameter file reading `dnaFiles` (one line each) with the dictionaries
// of the input fixtures (27F, 1492R, HaeIII) into the results directory
// "out", followed by `extra` lines.
std::string ParameterFile(const std::vector<std::string>& dnaFiles, const std::string& extra = "")
{
    std::string text;
    for (const std::string& name : dnaFiles) text += "DNA_File_Names  " + name + "\n";
    return text +
           "Forward_Primer_Dictionary  forward_primers.txt\n"
           "Reverse_Primer_Dictionary  reverse_primers.txt\n"
           "Enzyme_Dictionary          enzymes.txt\n"
           "Output_Directory_Root      out\n"
           "Output_Directory_Append_Date NO\n" +
           extra;
}

// What follows the set-up's closing separator.
std::string AfterSetup(const std::string& text)
{
    const std::size_t separator = text.rfind(SetupSeparator);
    if (separator == std::string::npos) return "(no set-up separator in)\n" + text;
    return text.substr(separator + std::string(SetupSeparator).size());
}

std::string Transcript(const TempDir& dir) { return ReadFile(dir.File("out/log_of_analysis/screen_output.txt")); }

std::string Records(int count, const std::string& letters = "ACGTACGTAC")
{
    std::string text;
    for (int i = 1; i <= count; ++i) text += ">r" + std::to_string(i) + " record\n" + letters + "\n";
    return text;
}

std::string Opening(const std::string& name) { return "\nOpening DNA file: " + name + "... "; }

std::string Summary(unsigned inFile, unsigned total)
{
    return "Processed DNA sequences in file:      " + std::to_string(inFile) +
           "\nTotal so far processed DNA sequences: " + std::to_string(total) + "\n";
}

// The "not valid" message and the line that says why.
std::string Invalid(unsigned number, const std::string& name, const std::string& reason)
{
    return "\n\n*****   DNA pattern " + std::to_string(number) + " in file " + name + " is not valid.\n*****   " +
           reason + "\n\n";
}


// ----------------------------------------------------------------------
// The loop's messages

struct LoopCase {
    std::string name;
    std::map<std::string, std::string> files;  // written into the run's directory
    std::vector<std::string> dnaFiles;         // DNA_File_Names, in order
    std::string console;                       // after the set-up
    std::string transcript;                    // after the set-up
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

std::vector<LoopCase> LoopCases()
{
    const std::string ok = "OK.\n";
    const std::string Refused = "line 6: 'J' (0x4A) is not a nucleotide letter accepted by Max_DNA_Degeneration 4";
    // The last lines of a run with unusable input (exit status 1).
    const std::string NothingAnalysed = "\nERROR: no valid DNA sequence was analysed: the reports hold no sequence.\n";
    return {
        {"TwoThousandFiveHundredRecordsPrintTwoDots",
         {{"many.fasta", Records(2500)}},
         {"many.fasta"},
         Opening("many.fasta") + ok + "..\n" + Summary(2500, 2500),
         Opening("many.fasta") + ok + Summary(2500, 2500)},
        {"NineHundredNinetyNineRecordsPrintNoDot",
         {{"few.fasta", Records(999)}},
         {"few.fasta"},
         Opening("few.fasta") + ok + Summary(999, 999),
         Opening("few.fasta") + ok + Summary(999, 999)},
        {"ThousandRecordsPrintOneDot",
         {{"k.fasta", Records(1000)}},
         {"k.fasta"},
         Opening("k.fasta") + ok + ".\n" + Summary(1000, 1000),
         Opening("k.fasta") + ok + Summary(1000, 1000)},
        {"CountdownRestartsWithEveryFile",
         {{"a.fasta", Records(600)}, {"b.fasta", Records(600)}},
         {"a.fasta", "b.fasta"},
         Opening("a.fasta") + ok + Summary(600, 600) + Opening("b.fasta") + ok + Summary(600, 1200),
         Opening("a.fasta") + ok + Summary(600, 600) + Opening("b.fasta") + ok + Summary(600, 1200)},
        {"InvalidThirdRecordIsNumberedThree",
         {{"bad.fasta", Records(2) + ">r3\nACGTJACGT\n" + Records(1)}},
         {"bad.fasta"},
         Opening("bad.fasta") + ok + Invalid(3, "bad.fasta", Refused) + Summary(4, 3),
         Opening("bad.fasta") + ok + Invalid(3, "bad.fasta", Refused) + Summary(4, 3)},
        {"EmptyFileCountsNoRecord",
         {{"a.fasta", Records(2)}, {"empty.fasta", ""}},
         {"a.fasta", "empty.fasta"},
         Opening("a.fasta") + ok + Summary(2, 2) + Opening("empty.fasta") + ok + Summary(0, 2),
         Opening("a.fasta") + ok + Summary(2, 2) + Opening("empty.fasta") + ok + Summary(0, 2)},
        {"TextWithoutTitleHoldsNoRecord",
         {{"text.fasta", "ACGTACGT\nACGT\n"}},
         {"text.fasta"},
         Opening("text.fasta") + ok + Summary(0, 0) + NothingAnalysed,
         Opening("text.fasta") + ok + Summary(0, 0) + NothingAnalysed},
        {"RecordsWithoutLettersAreSkippedSilently",
         {{"t.fasta", ">a title only\n>b\n---..~~\n" + Records(1)}},
         {"t.fasta"},
         Opening("t.fasta") + ok + Summary(3, 1),
         Opening("t.fasta") + ok + Summary(3, 1)},
        {"FileListedTwiceIsReadTwice",
         {{"a.fasta", Records(3)}},
         {"a.fasta", "a.fasta"},
         Opening("a.fasta") + ok + Summary(3, 3) + Opening("a.fasta") + ok + Summary(3, 6),
         Opening("a.fasta") + ok + Summary(3, 3) + Opening("a.fasta") + ok + Summary(3, 6)},
        {"CarriageReturnLineEnds",
         {{"crlf.fasta", ">r1 x\r\nACGT\r\nACGT\r\n>r2\r\nAC\r\n"}},
         {"crlf.fasta"},
         Opening("crlf.fasta") + ok + Summary(2, 2),
         Opening("crlf.fasta") + ok + Summary(2, 2)},
    };
}

class SequenceLoopMessages : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SequenceLoopMessages, OnConsoleAndInTranscript)
{
    const LoopCase& c = GetParam();
    TempDir dir("loop");
    CopyInputs(dir);
    for (const auto& file : c.files) WriteFile(dir.File(file.first), file.second);
    WriteFile(dir.File("p.txt"), ParameterFile(c.dnaFiles));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    // Unusable input fails the run: the line before the last says what
    // failed, the last one that the run failed.
    const bool failed = c.console.find("\nERROR: ") != std::string::npos;
    EXPECT_EQ(run.exitStatus, failed ? 1 : 0);
    const std::string end = failed ? "Run failed: 0 files written; see the errors above." : "Run completed: 0 files written.";
    EXPECT_EQ(AfterSetup(run.output), c.console + "\n" + end + "\n");
    EXPECT_EQ(AfterSetup(Transcript(dir)), c.transcript + "\n" + end + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, SequenceLoopMessages, ::testing::ValuesIn(LoopCases()),
                         [](const ::testing::TestParamInfo<LoopCase>& test) { return test.param.name; });

// An interactive run (the parameter file asked for) also asks for a key at
// the end, before the last line; the prompt does not go to the transcript.
TEST(SequenceLoop, InteractiveRunPromptsOnTheConsoleOnly)
{
    TempDir dir("loop-interactive");
    CopyInputs(dir);
    WriteFile(dir.File("a.fasta"), Records(2));
    WriteFile(dir.File("p.txt"), ParameterFile({"a.fasta"}));
    const CommandResult run = RunQuorin("", dir.Path(), "p.txt\n");
    EXPECT_EQ(run.exitStatus, 0);
    const std::string end = "\nRun completed: 0 files written.\n";
    EXPECT_EQ(AfterSetup(run.output),
              Opening("a.fasta") + "OK.\n" + Summary(2, 2) + "\n\nPress any key to exit...\n" + end);
    EXPECT_EQ(AfterSetup(Transcript(dir)), Opening("a.fasta") + "OK.\n" + Summary(2, 2) + end);
}

// A DNA file that does not open stops the run before anything is read or
// created, naming the file: the corrected rerun is not refused.
TEST(SequenceLoop, MissingFileStopsTheRunBeforeItStarts)
{
    TempDir dir("loop-missing");
    CopyInputs(dir);
    WriteFile(dir.File("a.fasta"), Records(3));
    WriteFile(dir.File("p.txt"), ParameterFile({"a.fasta", "missing.fasta"}));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "\nERROR: DNA_File_Names names \"missing.fasta\", which cannot be opened: No such file or "
                          "directory. Correct the name in the parameter file.\n\nProgram execution is aborted.\n\n");
    EXPECT_FALSE(fs::exists(dir.File("out")));
}

// One run through every kind of file, compared with golden files.
TEST(SequenceLoop, MixedFilesGolden)
{
    TempDir dir("loop-mixed");
    CopyInputs(dir);
    WriteFile(dir.File("many.fasta"), Records(1200) + ">bad\nAC GT\n" + Records(900));
    WriteFile(dir.File("empty.fasta"), "");
    WriteFile(dir.File("p.txt"),
              ParameterFile({"first.fasta", "many.fasta", "empty.fasta", "second.fasta", "first.fasta"}));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0);
    ExpectMatchesGolden(AfterSetup(run.output), "app/run/mixed_console.txt");
    ExpectMatchesGolden(AfterSetup(Transcript(dir)), "app/run/mixed_transcript.txt");
}

// ----------------------------------------------------------------------
// Max_DNA_Degeneration picks the reader's table

struct DegenerationCase {
    const char* name;
    const char* value;
    std::vector<unsigned> invalid;  // records refused, by number
};

void PrintTo(const DegenerationCase& c, std::ostream* out) { *out << c.name; }

const DegenerationCase DegenerationCases[] = {
    {"BelowZero", "-3", {2, 3, 4}}, {"Zero", "0", {2, 3, 4}}, {"One", "1", {2, 3, 4}}, {"Two", "2", {3, 4}},
    {"Three", "3", {4}},           {"Four", "4", {}},        {"Nine", "9", {}},
};

class MaxDNADegeneration : public ::testing::TestWithParam<DegenerationCase> {};

TEST_P(MaxDNADegeneration, RefusesRecordsWithMoreDegenerateLetters)
{
    const DegenerationCase& c = GetParam();
    TempDir dir("degeneration");
    CopyInputs(dir);
    // Letters of degeneracy 1, 2 (R), 3 (H) and 4 (N).
    WriteFile(dir.File("d.fasta"), ">a\nACGT\n>r\nACGR\n>h\nACGH\n>n\nACGN\n");
    WriteFile(dir.File("p.txt"), ParameterFile({"d.fasta"}, std::string("Max_DNA_Degeneration ") + c.value + "\n"));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    std::string expected = Opening("d.fasta") + "OK.\n";
    const std::string limit = std::to_string(std::clamp(std::stoi(c.value), 1, 4));
    for (unsigned n : c.invalid) {
        const std::string letter = std::string(1, "ARHN"[n - 1]);
        const std::string reason = "line " + std::to_string(2 * n) + ": '" + letter + "' (0x" +
                                   (letter == "R" ? "52" : letter == "H" ? "48" : "4E") +
                                   ") is not a nucleotide letter accepted by Max_DNA_Degeneration " + limit;
        expected += Invalid(n, "d.fasta", reason);
    }
    expected += Summary(4, 4 - static_cast<unsigned>(c.invalid.size()));
    EXPECT_EQ(WithoutEndLine(AfterSetup(run.output)), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, MaxDNADegeneration, ::testing::ValuesIn(DegenerationCases),
                         [](const ::testing::TestParamInfo<DegenerationCase>& test) { return test.param.name; });

// ----------------------------------------------------------------------
// Sequence files

constexpr const char* SequenceOutputs =
    "Accepted_File_Name         accepted.fasta\n"
    "Rejected_No_Primers        no_primers.fasta\n"
    "Rejected_No_Enzymes        no_enzymes.fasta\n";

// revert.fasta: "fwd" matches as read, "rev" is its reverse complement
// (alignment blanks mirrored), "none" matches in neither orientation, and a
// title without letters lies between them. Blanks are kept everywhere, so
// the written records show which orientation was written.
TEST(RunOutputs, ReverseComplementRetry)
{
    TempDir dir("revert");
    CopyInputs(dir);
    fs::copy_file(TestData("app/run/revert.fasta"), dir.File("revert.fasta"));
    WriteFile(dir.File("p.txt"), ParameterFile({"revert.fasta"}, std::string(SequenceOutputs) +
                                                                      "Drop_Blanks_From_Accepted  NO\n"
                                                                      "Drop_Blanks_From_Rejected  NO\n"
                                                                      "Group_Accepted_Into_Files  YES\n"));
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(WithoutEndLine(AfterSetup(run.output)), Opening("revert.fasta") + "OK.\n" + Summary(4, 3));
    ExpectMatchesGolden(ReadFile(dir.File("out/accepted_sequences/accepted.fasta")), "app/run/revert_accepted.txt");
    ExpectMatchesGolden(ReadFile(dir.File("out/rejected_sequences/no_primers.fasta")),
                        "app/run/revert_no_primers.txt");
    EXPECT_EQ(ReadFile(dir.File("out/rejected_sequences/no_enzymes.fasta")), "");
    // One amplicon each for fwd and rev: the retry counts once.
    ExpectMatchesGolden(ReadFile(dir.File("out/accepted_sequences/accepted_27F_1492R.fasta")),
                        "app/run/revert_grouped.txt");
}

// A FASTA text parsed into (title, body without line ends) records.
std::vector<std::pair<std::string, std::string>> ParseRecords(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> records;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '>')
            records.push_back({line, ""});
        else if (!records.empty())
            records.back().second += line;
    }
    return records;
}

// Every line of a written body holds 80 characters but the last, which is
// not empty.
void ExpectWrappedAt80(const std::string& records)
{
    std::istringstream in(records);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '>') continue;
        const bool lastOfRecord = i + 1 == lines.size() || lines[i + 1][0] == '>';
        if (lastOfRecord)
            EXPECT_LE(lines[i].size(), 80u) << "line " << i + 1;
        else
            EXPECT_EQ(lines[i].size(), 80u) << "line " << i + 1;
    }
}

std::string ShippedDictionaries()
{
    return "Forward_Primer_Dictionary  \"" + ShippedDictionary("forward_primers.txt") + "\"\n" +
           "Reverse_Primer_Dictionary  \"" + ShippedDictionary("reverse_primers.txt") + "\"\n" +
           "Enzyme_Dictionary  \"" + ShippedDictionary("enzymes.txt") + "\"\n";
}

// The accepted records of a run of `fasta` (a fixture of app/run) with the
// shipped dictionaries.
std::vector<std::pair<std::string, std::string>> AcceptedOf(const std::string& fasta, const std::string& extra)
{
    TempDir dir("aligned");
    fs::copy_file(TestData("app/run/" + fasta), dir.File(fasta));
    WriteFile(dir.File("p.txt"), "DNA_File_Names " + fasta + "\n" + ShippedDictionaries() +
                                     "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n" +
                                     SequenceOutputs + extra);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const std::string accepted = ReadFile(dir.File("out/accepted_sequences/accepted.fasta"));
    ExpectWrappedAt80(accepted);
    EXPECT_EQ(ReadFile(dir.File("out/rejected_sequences/no_primers.fasta")), "");
    EXPECT_EQ(ReadFile(dir.File("out/rejected_sequences/no_enzymes.fasta")), "");
    return ParseRecords(accepted);
}

// Letters and blank columns of an alignment as the writer gives them back.
std::string AsWrittenAlignment(std::string body)
{
    for (char& c : body)
        if (c == '.' || c == '~') c = '-';
    return body;
}

TEST(RunOutputs, AcceptedAlignedRecordsKeepTheirColumnsWhenAsked)
{
    const auto input = ParseRecords(ReadFile(TestData("app/run/gold_aligned.fasta")));
    const auto plainInput = ParseRecords(ReadFile(TestData("app/run/gold_plain.fasta")));
    const auto kept = AcceptedOf("gold_aligned.fasta", "Drop_Blanks_From_Accepted NO\n");
    const auto dropped = AcceptedOf("gold_aligned.fasta", "");
    const auto plain = AcceptedOf("gold_plain.fasta", "");
    ASSERT_EQ(input.size(), 4u);
    ASSERT_EQ(kept.size(), 4u);
    ASSERT_EQ(dropped.size(), 4u);
    ASSERT_EQ(plain.size(), 4u);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // The aligned titles have one word: identifier and two empty fields.
        EXPECT_EQ(kept[i].first, input[i].first + "\t\t");
        EXPECT_EQ(kept[i].second, AsWrittenAlignment(input[i].second)) << input[i].first;
        EXPECT_EQ(dropped[i].second, plainInput[i].second) << input[i].first;
        EXPECT_EQ(plain[i].second, plainInput[i].second) << input[i].first;
    }
}

// ----------------------------------------------------------------------
// Grouped amplicon files

// 27F is listed twice, so two pairs share the file acc_27F_1492R: their
// amplicons alternate in it, sequence by sequence. NEVER finds no site: its
// pair's file exists and stays empty. The accepted name has no extension.
TEST(GroupedFiles, NamesSharedFilesAndEmptyPairs)
{
    TempDir dir("grouped-names");
    CopyInputs(dir);
    WriteFile(dir.File("reverse2.txt"), "1492R  GGTTACCTTGTTACGACTT\nNEVER  GGGGGGGGGGGG\n");
    const std::string seq1 = "AGAGTTTGATCCTGGCTCAGGATTGGCCAAAAGTCGTAACAAGGTAACC";
    WriteFile(dir.File("two.fasta"), ">s1 one\nTT" + seq1 + "\n>s2 two\nA" + seq1 + "TT\n");
    WriteFile(dir.File("p.txt"), "DNA_File_Names two.fasta\n"
                                 "Forward_Primer_Dictionary forward_primers.txt\n"
                                 "Forward_Primers 27F\nForward_Primers 27F\n"
                                 "Reverse_Primer_Dictionary reverse2.txt\n"
                                 "Enzyme_Dictionary enzymes.txt\n"
                                 "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n"
                                 "Accepted_File_Name acc\nGroup_Accepted_Into_Files YES\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string accepted = dir.File("out/accepted_sequences/");
    EXPECT_EQ(FilesIn(accepted), (std::vector<std::string>{"acc", "acc_27F_1492R", "acc_27F_NEVER"}));
    const std::string s1 = ">s1 one\n" + seq1 + "\n";
    const std::string s2 = ">s2 two\n" + seq1 + "\n";
    EXPECT_EQ(ReadFile(accepted + "acc_27F_1492R"), s1 + s1 + s2 + s2);
    EXPECT_EQ(ReadFile(accepted + "acc_27F_NEVER"), "");
}

// Lowers the soft limit of open files for the processes started while it
// lives.
class OpenFileLimit {
public:
    explicit OpenFileLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min(limit, saved_.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

private:
    rlimit saved_{};
};

// 30 forward and 30 reverse primers whose 900 pairs all match three
// sequences: 900 files of three amplicons each, written while the process
// may hold no more than 40 files open.
TEST(GroupedFiles, ThirtyByThirtyPrimers)
{
    constexpr int Count = 30;
    std::mt19937 random(30);
    const auto site = [&random]() {
        std::string text;
        for (int i = 0; i < 14; ++i) text += "ACGT"[random() % 4];
        return text;
    };
    std::vector<std::string> forwardSites;
    std::vector<std::string> reverseSites;
    std::string forwardDictionary;
    std::string reverseDictionary;
    for (int i = 1; i <= Count; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        forwardSites.push_back(site());
        reverseSites.push_back(site());
        forwardDictionary += "F" + number + " " + forwardSites.back() + "\n";
        reverseDictionary += "R" + number + " " + ReverseComplement(reverseSites.back()) + "\n";
    }
    // Sequence k: every forward site, HaeIII's site, every reverse site,
    // with spacers that differ from sequence to sequence.
    std::string fasta;
    std::map<std::string, std::string> expected;
    for (int k = 1; k <= 3; ++k) {
        const std::string spacer(static_cast<std::size_t>(k), 'A');
        std::string letters;
        std::vector<std::size_t> starts;
        std::vector<std::size_t> ends;
        for (const std::string& f : forwardSites) {
            starts.push_back(letters.size());
            letters += f + spacer;
        }
        letters += "GGCC";
        for (const std::string& r : reverseSites) {
            letters += spacer + r;
            ends.push_back(letters.size());
        }
        const std::string title = ">s" + std::to_string(k) + " thirty by thirty";
        fasta += title + "\n" + letters + "\n";
        for (int f = 0; f < Count; ++f)
            for (int r = 0; r < Count; ++r) {
                const std::string name = "amp_F" + std::string(f < 9 ? "0" : "") + std::to_string(f + 1) + "_R" +
                                         (r < 9 ? "0" : "") + std::to_string(r + 1) + ".fa";
                expected[name] += title + "\n" + Wrap(letters.substr(starts[f], ends[r] - starts[f]), 80) + "\n";
            }
    }
    TempDir dir("grouped-30x30");
    CopyInputs(dir);
    WriteFile(dir.File("f30.txt"), forwardDictionary);
    WriteFile(dir.File("r30.txt"), reverseDictionary);
    WriteFile(dir.File("s.fasta"), fasta);
    WriteFile(dir.File("p.txt"), "DNA_File_Names s.fasta\n"
                                 "Forward_Primer_Dictionary f30.txt\nReverse_Primer_Dictionary r30.txt\n"
                                 "Enzyme_Dictionary enzymes.txt\n"
                                 "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n"
                                 "Accepted_File_Name amp.fa\nGroup_Accepted_Into_Files YES\n");
    CommandResult run;
    {
        const OpenFileLimit limit(40);
        run = RunQuorin("p.txt", dir.Path());
    }
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string accepted = dir.File("out/accepted_sequences/");
    std::vector<std::string> names = {"amp.fa"};
    for (const auto& file : expected) names.push_back(file.first);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(FilesIn(accepted), names);
    int differing = 0;
    for (const auto& file : expected)
        if (ReadFile(accepted + file.first) != file.second && ++differing <= 3) ADD_FAILURE() << file.first;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(ReadFile(accepted + "amp.fa").rfind(">s1\tthirty by\tthirty\n", 0), 0u);
}

}  // namespace
