// The bad-input catalogue: files that pipelines and people really produce,
// fed to the built program. Each must be processed as a run normally does
// or stop the run with a clear message; the console text and the exit
// status are what a user sees.
#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Aborted = "\n\nProgram execution is aborted.\n\n";

std::string ParameterLines(const std::string& dnaFiles, const std::string& resultsDirectory = "results")
{
    return "DNA_File_Names             \"" + dnaFiles +
           "\"\n"
           "Forward_Primer_Dictionary  forward_primers.txt\n"
           "Reverse_Primer_Dictionary  reverse_primers.txt\n"
           "Enzyme_Dictionary          enzymes.txt\n"
           "Output_Directory_Root      " +
           resultsDirectory + "\nOutput_Directory_Append_Date no\n";
}

std::string Transcript(const TempDir& dir) { return ReadFile(dir.File("results/log_of_analysis/screen_output.txt")); }

// Takes read permission away; false when that does not stop reads (root).
bool MakeUnreadable(const std::string& path)
{
    chmod(path.c_str(), 0);
    return access(path.c_str(), R_OK) != 0;
}

constexpr const char* RootSkipReason = "running as root: file permissions do not stop reads";

// The console and the transcript both carry the sequence loop's messages.
// A run with a file that did not open, or without any valid sequence,
// fails (status 1) after writing everything.
void ExpectLoopMessages(const TempDir& dir, const CommandResult& run, const std::string& messages, int status = 0)
{
    EXPECT_EQ(run.exitStatus, status) << run.output;
    EXPECT_NE(run.output.find(messages), std::string::npos) << run.output;
    const std::string transcript = Transcript(dir);
    EXPECT_NE(transcript.find(messages), std::string::npos) << transcript;
}

// The "not valid" message and the line that says why.
std::string Invalid(int record, const std::string& file, const std::string& reason)
{
    return "\n\n*****   DNA pattern " + std::to_string(record) + " in file " + file + " is not valid.\n*****   " +
           reason + "\n\n";
}

std::string Counts(int inFile, int total)
{
    return "Processed DNA sequences in file:      " + std::to_string(inFile) +
           "\nTotal so far processed DNA sequences: " + std::to_string(total) + "\n";
}

struct FastaCase {
    const char* name;
    const char* file;  // in tests/data/app/badinput
    std::string messages;
};

std::ostream& operator<<(std::ostream& out, const FastaCase& c) { return out << c.name; }

class BadFasta : public ::testing::TestWithParam<FastaCase> {};

// Each bad record is reported by its number and skipped; the good ones are
// evaluated and the run ends normally.
TEST_P(BadFasta, ReportsEachBadRecordAndGoesOn)
{
    const FastaCase& c = GetParam();
    TempDir dir("bad-fasta");
    CopyInputs(dir);
    fs::copy_file(TestData(std::string("app/badinput/") + c.file), dir.File(c.file));
    WriteFile(dir.File("params.txt"), ParameterLines(c.file));
    const bool nothingAnalysed = c.messages.find("\nERROR: no valid DNA sequence") != std::string::npos;
    ExpectLoopMessages(dir, RunQuorin("params.txt", dir.Path()), c.messages, nothingAnalysed ? 1 : 0);
}

const FastaCase FastaCases[] = {
    // A binary preamble before the first title is skipped; a title may hold
    // any byte, a sequence line may not.
    {"BinaryGarbageAndNulBytes", "garbage.fasta",
     "\nOpening DNA file: garbage.fasta... OK.\n" +
         Invalid(2, "garbage.fasta", "line 6: the byte 0x00 is not a nucleotide letter accepted by Max_DNA_Degeneration 4") +
         Invalid(3, "garbage.fasta", "line 8: the byte 0xDE is not a nucleotide letter accepted by Max_DNA_Degeneration 4") +
         Counts(4, 2)},
    // Without line feeds the whole file is one title line: reported, not
    // taken silently as a record without letters.
    {"CarriageReturnOnlyLineEnds", "cr_only.fasta",
     "\nOpening DNA file: cr_only.fasta... OK.\n" +
         Invalid(1, "cr_only.fasta",
                 "line 1: lines end with a carriage return alone; convert the file to Unix or Windows line ends") +
         Counts(1, 0) + "\nERROR: no valid DNA sequence was analysed: the reports hold no sequence.\n"},
    // 4294967296 blank columns do not fit the count; 4294967295 do.
    {"BlankCountOverflowing32Bits", "overflowing_count.fasta",
     "\nOpening DNA file: overflowing_count.fasta... OK.\n" +
         Invalid(1, "overflowing_count.fasta", "line 2: the count of alignment blanks does not fit 32 bits") +
         Counts(2, 1)},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadFasta, ::testing::ValuesIn(FastaCases),
                         [](const ::testing::TestParamInfo<FastaCase>& param) { return std::string(param.param.name); });

// A record longer than Max_Record_Length is not valid, whatever the thread
// count; the records around it are read and counted as without it, and
// the results are the same at one and at two threads.
TEST(BadInput, RecordOverMaxRecordLengthIsNotValidAtEveryThreadCount)
{
    std::vector<std::string> results;
    for (const char* threads : {"1", "2"}) {
        SCOPED_TRACE(std::string("Threads ") + threads);
        TempDir dir("record-limit");
        CopyInputs(dir);
        WriteFile(dir.File("params.txt"), ParameterLines("first.fasta second.fasta") +
                                              "Max_Record_Length 45\nThreads " + threads + "\n");
        ExpectLoopMessages(dir, RunQuorin("params.txt", dir.Path()),
                           "\nOpening DNA file: first.fasta... OK.\n" +
                               Invalid(1, "first.fasta", "line 2: the record holds more than 45 bases (Max_Record_Length)") +
                               Counts(1, 0) + "\nOpening DNA file: second.fasta... OK.\n" + Counts(1, 1));
        std::string outputs;
        for (const std::string& path : Tree(dir.File("results")))
            if (path.back() != '/' && path.find("log_of_analysis") == std::string::npos)
                outputs += path + "\n" + ReadFile(dir.File("results/" + path));
        results.push_back(outputs);
    }
    EXPECT_EQ(results[0], results[1]);
}

// A DNA file that cannot be read is reported and skipped like a missing one;
// the next file is still processed.
// A DNA file that cannot be read stops the run before anything is read or
// created: a full set of empty reports would only hide the typo.
void ExpectDnaFileRefused(const TempDir& dir, const CommandResult& run, const std::string& name,
                          const std::string& reason)
{
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "\nERROR: DNA_File_Names names \"" + name + "\", which cannot be opened: " + reason +
                              ". Correct the name in the parameter file.\n\nProgram execution is aborted.\n\n");
    EXPECT_FALSE(fs::exists(dir.File("results")));
}

TEST(BadInput, DnaFileThatIsADirectoryStopsTheRunBeforeItStarts)
{
    TempDir dir("dna-directory");
    CopyInputs(dir);
    fs::create_directory(dir.File("sequences.fasta"));
    WriteFile(dir.File("params.txt"), ParameterLines("sequences.fasta first.fasta"));
    ExpectDnaFileRefused(dir, RunQuorin("params.txt", dir.Path()), "sequences.fasta", "it is a directory");
}

TEST(BadInput, UnreadableDnaFileStopsTheRunBeforeItStarts)
{
    TempDir dir("dna-unreadable");
    CopyInputs(dir);
    if (!MakeUnreadable(dir.File("second.fasta"))) GTEST_SKIP() << RootSkipReason;
    WriteFile(dir.File("params.txt"), ParameterLines("second.fasta first.fasta"));
    ExpectDnaFileRefused(dir, RunQuorin("params.txt", dir.Path()), "second.fasta", "Permission denied");
}

// The line is read whole, so the record is evaluated and written out in
// full: the accepted file holds the title (its words split by tabs) and
// every letter, 80 to a line.
TEST(BadInput, FiftyMegabaseSingleLineSequence)
{
    TempDir dir("long-line");
    CopyInputs(dir);
    const std::size_t letters = 50'000'000;
    std::string sequence = "AGAGTTTGATCCTGGCTCAGGATTGGCCAAAAGTCGTAACAAGGTAACC";
    sequence.resize(letters, 'A');
    WriteFile(dir.File("genome.fasta"), ">genome\n" + sequence + "\n");
    sequence.clear();
    sequence.shrink_to_fit();
    WriteFile(dir.File("params.txt"), ParameterLines("genome.fasta") + "Accepted_File_Name accepted.fasta\n");

    const CommandResult run = RunQuorin("params.txt", dir.Path());
    ExpectLoopMessages(dir, run, "\nOpening DNA file: genome.fasta... OK.\n" + Counts(1, 1));
    const std::string accepted = dir.File("results/accepted_sequences/accepted.fasta");
    EXPECT_EQ(fs::file_size(accepted), std::string(">genome\t\t\n").size() + letters + letters / 80);
}

struct SetupAbort {
    const char* name;
    std::string parameterFile;  // as given on the command line
    std::string output;         // the whole console output
};

std::ostream& operator<<(std::ostream& out, const SetupAbort& c) { return out << c.name; }

// Problems found before the results directory exists: the message is all
// the console shows, the exit status is 1 and nothing is created.
class BadSetup : public ::testing::TestWithParam<SetupAbort> {};

TEST_P(BadSetup, StopsWithItsMessage)
{
    const SetupAbort& c = GetParam();
    TempDir dir("bad-setup");
    CopyInputs(dir);
    fs::create_directory(dir.File("folder.txt"));
    WriteFile(dir.File("orphan.txt"), ParameterLines("first.fasta", "missing/results"));
    const CommandResult run = RunQuorin(c.parameterFile, dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, c.output);
    EXPECT_FALSE(fs::exists(dir.File("results")));
    EXPECT_FALSE(fs::exists(dir.File("missing")));
}

const SetupAbort SetupAborts[] = {
    // Not "syntax error": a directory opens like a file but cannot be read.
    {"ParameterFileIsADirectory", "folder.txt", "\n\nError: Could not open file folder.txt.\n\n"},
    {"ResultsDirectoryParentMissing", "orphan.txt",
     std::string("\nFileSystem ERROR: output directory cannot be created.\n"
                 "Directory \"missing/results\": No such file or directory.") +
         Aborted},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, BadSetup, ::testing::ValuesIn(SetupAborts),
                         [](const ::testing::TestParamInfo<SetupAbort>& param) { return std::string(param.param.name); });

TEST(BadInput, UnreadableParameterFileCannotBeOpened)
{
    TempDir dir("params-unreadable");
    WriteFile(dir.File("params.txt"), ParameterLines("first.fasta"));
    if (!MakeUnreadable(dir.File("params.txt"))) GTEST_SKIP() << RootSkipReason;
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "\n\nError: Could not open file params.txt.\n\n");
}

// Only the first 255 characters of a dictionary line count, but the line is
// read whole: text far into a long remark never becomes an entry.
TEST(BadInput, DictionaryLineOf100000CharactersIsOneLine)
{
    TempDir dir("long-dictionary-line");
    CopyInputs(dir);
    std::string line = "27F AGAGTTTGATCMTGGCTCAG ";
    line.resize(65535, 'x');
    line += " 99F ACGTACGTACGTACGTAC ";
    line.resize(100000, 'y');
    WriteFile(dir.File("forward_primers.txt"), line + "\n");
    WriteFile(dir.File("params.txt"), ParameterLines("first.fasta"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find(Counts(1, 1)), std::string::npos) << run.output;
    // The transcript lists the primers taken from the dictionary.
    const std::string transcript = Transcript(dir);
    EXPECT_NE(transcript.find("27F\tAGAGTTTGATCMTGGCTCAG"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("99F"), std::string::npos) << transcript;
}

// A name that fills every examined position is an invalid line: the
// dictionary is refused as a whole.
TEST(BadInput, DictionaryNameOf100000CharactersIsRefused)
{
    TempDir dir("long-dictionary-name");
    CopyInputs(dir);
    WriteFile(dir.File("forward_primers.txt"), std::string(100000, 'F') + " ACGT\n27F AGAGTTTGATCMTGGCTCAG\n");
    WriteFile(dir.File("params.txt"), ParameterLines("first.fasta"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    const std::string message = std::string("\nERROR: File \"forward_primers.txt\" could not be opened\n"
                                            "or errors discovered in file contents.\n"
                                            "forward_primers.txt: line 1: the name is longer than 254 characters.") +
                                Aborted;
    ASSERT_GE(run.output.size(), message.size());
    EXPECT_EQ(run.output.substr(run.output.size() - message.size()), message) << run.output;
}

}  // namespace
