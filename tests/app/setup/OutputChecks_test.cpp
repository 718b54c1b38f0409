// What a run refuses before it creates anything: outputs that would land
// outside the results directory, on each other or on an input, inputs that
// do not open, a results directory another run holds or an earlier run
// filled. Each refusal leaves every file as it was.
#include "RunFixture.h"
#include "run/InProcessRun.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = boost::filesystem;

// Every file below `root` with its content.
std::map<std::string, std::string> Contents(const std::string& root)
{
    // Maps each path, relative and with forward slashes, to its content, and each directory to
    // "<directory>", so comparing two maps catches files or directories created, removed or
    // changed. A symbolic link is listed under its own path; is_regular_file follows it, so the
    // target's content is recorded.
    std::map<std::string, std::string> files;
    for (fs::recursive_directory_iterator it(root), end; it != end; ++it)
        files[fs::relative(it->path(), root).generic_string()] =
            fs::is_regular_file(it->path()) ? ReadFile(it->path().string()) : "<directory>";
    return files;
}

// Lines are appended after the shared input lines; the message is matched as a whole console line;
// a before entry whose content is "<link to first.fasta>" becomes a symbolic link, not a file.
struct Refusal {
    const char* name;
    std::string lines;    // after the input lines
    std::string message;  // the console line of the stop
    // Files the case lays out before the run: path and content.
    std::map<std::string, std::string> before = {};
};

// Lets gtest print a row by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const Refusal& c) { return out << c.name; }

const std::string Undated = "Output_Directory_Append_Date no\n";
// InResults sends outputs to a fixed undated "results", so each refusal is checked against one
// known path; the rows using InWorkingDirectory expect outputs to collide with the inputs copied
// into the run's directory.
const std::string InResults = "Output_Directory_Root results\n" + Undated;
const std::string InWorkingDirectory = "Output_Directory_Root \"\"\n" + Undated;

// Builds the expected stop for a name that is not bare; the test matches it whole, so its wording
// must follow the program's message word for word.
std::string NotInside(const std::string& parameter, const std::string& name, const std::string& bare)
{
    return "ERROR: " + parameter + " \"" + name +
           "\" is not a file name inside the results directory: give a bare name, without \"/\", such as \"" + bare +
           "\".";
}

// inputName can differ from name: through a link, link.fasta is reported as overwriting
// DNA_File_Names "first.fasta".
std::string Overwrites(const std::string& parameter, const std::string& name, const std::string& input,
                       const std::string& inputName)
{
    return "ERROR: " + parameter + " \"" + name + "\" would overwrite " + input + " \"" + inputName +
           "\", which the run reads: give the output another name or another Output_Directory_Root.";
}

// For example ResultsOfAnEarlierRun lays out results/log_of_analysis/version_and_date.txt and a
// user's results/primer_pairs.txt; after the stop both must hold exactly what was written.
const Refusal Refusals[] = {
    {"PageOverTheDnaFile", InWorkingDirectory + "Html_Report_File_Name first.fasta\n",
     Overwrites("Html_Report_File_Name", "first.fasta", "DNA_File_Names", "first.fasta")},
    {"TableOverADictionary", InWorkingDirectory + "Sequence_Table_File_Name enzymes.txt\n",
     Overwrites("Sequence_Table_File_Name", "enzymes.txt", "Enzyme_Dictionary", "enzymes.txt")},
    {"ReportOverTheParameterFile", InWorkingDirectory + "Forward_Output_File_Name p.txt\n",
     Overwrites("Forward_Output_File_Name", "p.txt", "the parameter file", "p.txt")},
    {"ReportOverAnInputThroughALink", InWorkingDirectory + "Primer_Output_File_Name link.fasta\n",
     Overwrites("Primer_Output_File_Name", "link.fasta", "DNA_File_Names", "first.fasta"),
     {{"link.fasta", "<link to first.fasta>"}}},
    {"NameEscapingTheResults", InResults + "Primer_Output_File_Name ../escaped.txt\n",
     NotInside("Primer_Output_File_Name", "../escaped.txt", "escaped.txt")},
    {"AbsoluteName", InResults + "Resolution_Output_File_Name /tmp/resolution.tsv\n",
     NotInside("Resolution_Output_File_Name", "/tmp/resolution.tsv", "resolution.tsv")},
    {"NameInsideTheLog", InResults + "Statistics_Output_File_Name log_of_analysis/screen_output.txt\n",
     NotInside("Statistics_Output_File_Name", "log_of_analysis/screen_output.txt", "screen_output.txt")},
    {"NameOfAFolderOfTheRun", InResults + "Taxa_Coverage_File_Name accepted_sequences\n",
     "ERROR: Taxa_Coverage_File_Name \"accepted_sequences\" is a name the run keeps for itself in the results "
     "directory: give another name."},
    {"TwoReportsOneName", InResults + "Primer_Output_File_Name a.txt\nForward_Alt_Output_File_Name a.txt\n",
     "ERROR: Primer_Output_File_Name and Forward_Alt_Output_File_Name both name \"a.txt\": one would overwrite the "
     "other; give each output a name of its own."},
    {"TwoRejectedFilesOneName", InResults + "Rejected_No_Primers r.fasta\nRejected_No_Enzymes r.fasta\n",
     "ERROR: Rejected_No_Primers and Rejected_No_Enzymes both name \"r.fasta\": one would overwrite the other; give "
     "each output a name of its own."},
    {"DictionaryThatDoesNotOpen", InResults + "Forward_Primer_Dictionary nothere.txt\n",
     "ERROR: Forward_Primer_Dictionary names \"nothere.txt\", which cannot be opened: No such file or directory. "
     "Correct the name in the parameter file."},
    {"ResultsOfAnEarlierRun", InResults,
     "ERROR: Results directory \"results\" holds the results of an earlier run (its log_of_analysis): set "
     "Output_Directory_Append_Date YES, give another Output_Directory_Root, or remove the directory.",
     {{"results/log_of_analysis/version_and_date.txt", "an earlier run\n"}, {"results/primer_pairs.txt", "mine\n"}}},
    {"PrimerNameThatCannotNameAFile",
     InResults + "Forward_Primer_Dictionary slash_primers.txt\nAccepted_File_Name acc.fasta\n"
                 "Group_Accepted_Into_Files yes\n",
     "ERROR: Forward primer name \"27F/a\" cannot be part of a file name, as Group_Accepted_Into_Files asks: rename "
     "it in its dictionary (without \"/\"), or set Group_Accepted_Into_Files NO.",
     {{"slash_primers.txt", "27F/a AGAGTTTGATCMTGGCTCAG\n"}}},
};

class RefusedBeforeAnythingIsCreated : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedBeforeAnythingIsCreated, NamesTheCauseAndLeavesEveryFileAsItWas)
{
    const Refusal& c = GetParam();
    TempDir dir("refused");
    CopyInputs(dir);
    for (const auto& [path, content] : c.before) {
        // Creates parent directories first, since before paths can be nested, as in
        // results/log_of_analysis/.
        fs::create_directories(fs::path(dir.File(path)).parent_path());
        // The link target is relative, so it resolves to the first.fasta copied into the run's
        // directory.
        if (content == "<link to first.fasta>")
            fs::create_symlink("first.fasta", dir.File(path));
        else
            WriteFile(dir.File(path), content);
    }
    // find() meets the input lines' Forward_Primer_Dictionary first, because the row's lines are
    // appended after them; the erase runs from that name through its newline, leaving the row's
    // line as the only one.
    std::string lines = std::string(InputLines) + c.lines;
    // A dictionary named by the case replaces the input line's.
    if (c.lines.find("Forward_Primer_Dictionary") != std::string::npos)
        lines.replace(lines.find("Forward_Primer_Dictionary"), lines.find('\n', lines.find("Forward_Primer_Dictionary")) -
                                                                    lines.find("Forward_Primer_Dictionary") + 1,
                      "");
    WriteFile(dir.File("p.txt"), lines);
    // Snapshot taken after p.txt is written, so the parameter file is part of what must stay
    // unchanged.
    const std::map<std::string, std::string> before = Contents(dir.Path());

    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    // The message must fill a whole line and be followed by the abort banner, so a longer message
    // that merely contains it fails.
    EXPECT_NE(run.output.find("\n" + c.message + "\n\nProgram execution is aborted.\n\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(Contents(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedBeforeAnythingIsCreated, ::testing::ValuesIn(Refusals),
                         [](const auto& param) { return std::string(param.param.name); });

// A run into results that asks for the primer-pair report; both lock tests use it.
const std::string ReportLines = std::string(InputLines) + InResults + "Primer_Output_File_Name primer_pairs.txt\n";

// While a live process holds the lock, another run stops at once, naming
// it, and leaves the directory to it.
TEST(ResultsLock, ALiveHolderStopsTheRunNamingItsProcess)
{
    TempDir dir("lock-live");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), ReportLines);
    fs::create_directory(dir.File("results"));
    // The test's own process id: it is alive for the whole in-process run, so the lock always
    // names a live holder.
    const std::string pid = std::to_string(getpid());
    WriteFile(dir.File("results/quorin-run.lock"), pid + "\n");
    const std::map<std::string, std::string> before = Contents(dir.Path());

    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find("\nERROR: Results directory \"results\" is in use by another run (process " + pid +
                              "): wait until it ends, or give this run another Output_Directory_Root.\n"),
              std::string::npos)
        << run.output;
    // The unchanged contents include the lock file, so the refused run may neither remove nor
    // rewrite it.
    EXPECT_EQ(Contents(dir.Path()), before);
}

// A lock left by a process that is gone (a killed run) is taken over, and
// a completed run leaves no lock behind.
TEST(ResultsLock, AStaleLockIsTakenOverAndRemovedAtTheEnd)
{
    TempDir dir("lock-stale");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), ReportLines);
    fs::create_directory(dir.File("results"));
    // Above the kernel's largest process id: no process has it.
    WriteFile(dir.File("results/quorin-run.lock"), "4194305\n");
    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // The one file counted is primer_pairs.txt; the log files are not counted.
    EXPECT_EQ(EndLineOf(run.output), "Run completed: 1 files written.");
    // Tree marks directories with a trailing slash; the lock file is missing from the list, so the
    // run took it over and removed it at the end.
    EXPECT_EQ(Tree(dir.File("results")),
              (std::vector<std::string>{"log_of_analysis/", "log_of_analysis/effective_params_1.txt",
                                        "log_of_analysis/effective_params_2.txt", "log_of_analysis/p.txt",
                                        "log_of_analysis/screen_output.txt", "log_of_analysis/version_and_date.txt",
                                        "primer_pairs.txt"}));
}

// Runs started in the same second get directories of their own.
TEST(DatedResults, RunsInTheSameSecondGetDirectoriesOfTheirOwn)
{
    TempDir dir("dated-same-second");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), std::string(InputLines) + "Output_Directory_Root r\n");
    // Three runs back to back, close enough that stamps of whole seconds can coincide; each must
    // succeed rather than stop on a directory an earlier one filled.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(RunInProcess({"p.txt"}, dir.Path()).exitStatus, 0);
    std::vector<std::string> dated;
    // Counts entries named with the r_UTC_ prefix; three of them means no run reused another's
    // directory.
    for (const std::string& name : FilesIn(dir.Path()))
        if (name.rfind("r_UTC_", 0) == 0) dated.push_back(name);
    EXPECT_EQ(dated.size(), 3u);
}

}  // namespace
