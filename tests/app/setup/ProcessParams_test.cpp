/*
 * Checks how the program reads a parameter file, through both the built program and an in-process
 * run. It compares the two listings of effective parameters with golden files and checks the
 * prompt for a file name when no argument is given. A table of bad inputs must each stop with a
 * fixed console message and status 1 before any directory exists. That table feeds two
 * parameterised suites. Only rows marked endToEnd also run against the binary, and each suite
 * replaces the {binary} placeholder in the expected console with the program name it uses.
 */
#include "RunFixture.h"
#include "run/InProcessRun.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

// The closing text of the stops that the run reports as ERROR, appended to the expected console of
// those rows.
constexpr const char* Aborted = "\n\nProgram execution is aborted.\n\n";

// The results directory of a dated run: `prefix` followed by a time stamp.
std::string DatedDirectory(const TempDir& dir, const std::string& prefix)
{
    // The prefix is joined to the stamp pattern without escaping, so it is read as regex text; the
    // prefixes used here are "results_" and the empty string.
    const std::regex name(prefix + StampPattern);
    // Only the top level of the temporary directory is scanned, and the first entry whose whole
    // name matches is returned; with an empty prefix the name must be the stamp alone.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        if (std::regex_match(entry.path().filename().string(), name)) return entry.path().string();
    // When nothing matches, the failure is recorded and the test goes on with the temporary
    // directory itself, where later reads find no log directory.
    ADD_FAILURE() << "no results directory " << prefix << "<stamp>";
    return dir.Path();
}

// Both listings after normalisation: clamped degeneracies, NO/ALL/NONE,
// a list on two lines, CR LF line ends.
TEST(ProcessParams, RepresentativeFileListsNormalisedValues)
{
    TempDir dir("representative");
    CopyInputs(dir);
    // The representative file is copied in so that the copy kept in the log can be compared with
    // the test data at the end.
    fs::copy_file(TestData("app/representative_params.txt"), dir.File("params.txt"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // The results directory is named results_ followed by a stamp, so it is found by pattern
    // rather than by a fixed name.
    const std::string log = DatedDirectory(dir, "results_") + "/log_of_analysis/";
    // The listings show the results directory's final, dated name.
    ExpectMatchesGolden(MaskStamps(ReadFile(log + "effective_params_2.txt")),
                        "app/representative_effective_params_2.txt");
    // Stamps are masked before the golden comparison, since each run writes a new one.
    ExpectMatchesGolden(MaskStamps(ReadFile(log + "effective_params_1.txt")),
                        "app/representative_effective_params_1.txt");
    // The copy in the log must equal the input byte for byte, CR LF line ends included, even
    // though the listings show normalised values.
    EXPECT_EQ(ReadFile(log + "params.txt"), ReadFile(TestData("app/representative_params.txt")));
}

// Every parameter of the table at its default, by category.
TEST(ProcessParams, MinimalFileListsEveryDefault)
{
    TempDir dir("minimal");
    CopyInputs(dir);
    fs::copy_file(TestData("app/minimal_params.txt"), dir.File("params.txt"));
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    // With no Output_Directory_Root the dated directory's name is the stamp alone, so the empty
    // prefix is used.
    const std::string log = DatedDirectory(dir, "") + "/log_of_analysis/";
    ExpectMatchesGolden(MaskStamps(ReadFile(log + "effective_params_1.txt")), "app/minimal_effective_params_1.txt");
}

// A DNA_File_Names line holding only blanks still counts as set, so the run gets past the
// required-parameter check with an empty file list.
TEST(ProcessParams, FileListOfBlanksOnlyCountsAsSet)
{
    TempDir dir("blank-list");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), "DNA_File_Names   \nOutput_Directory_Root r\nOutput_Directory_Append_Date no\n"
                                 "Forward_Primer_Dictionary forward_primers.txt\n"
                                 "Reverse_Primer_Dictionary reverse_primers.txt\nEnzyme_Dictionary enzymes.txt\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    // A run without a DNA file analyses nothing: it writes its empty
    // reports and fails.
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_EQ(run.output.find("Opening DNA file"), std::string::npos) << "the run has no DNA file to read";
    EXPECT_NE(run.output.find("\nERROR: no valid DNA sequence was analysed"), std::string::npos) << run.output;
    // rfind starting at 0 returns 0 only when the listing begins with this header and an empty
    // DNA_File_Names entry.
    EXPECT_EQ(ReadFile(dir.File("r/log_of_analysis/effective_params_2.txt"))
                  .rfind("==================================================\n"
                         "=       List of parameters set by the user       =\n"
                         "==================================================\n\n"
                         "DNA_File_Names [multiple string] = \n\n",
                         0),
              0u);
}

// With no argument the program prompts and reads the file name from standard input, here "p.txt"
// and a newline.
TEST(ProcessParams, AsksForTheFileWithoutArgument)
{
    TempDir dir("prompt");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), InputLines);
    const CommandResult run = RunQuorin("", dir.Path(), "p.txt\n");
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    // The prompt comes first, then the title box, and the set-up separator must appear somewhere
    // after both.
    const std::string start = "\nEnter name of the parameters file: \n\n" + TitleBox();
    EXPECT_EQ(run.output.rfind(start, 0), 0u) << run.output;
    EXPECT_NE(run.output.find(SetupSeparator, start.size()), std::string::npos) << run.output;
}

// One row of the bad-input table shared by the in-process and the binary suites.
struct BadInput {
    const char* what;
    // A null file leaves the directory empty, and the tree check at the end relies on that.
    const char* file;       // written as p.txt unless null
    const char* arguments;
    const char* input;      // standard input
    std::string console;    // "{binary}" stands for the program path
    // When set, the console is compared with this golden file and the console field is not used.
    const char* golden = nullptr;  // or the golden file of the console text
    // Selects the rows that EndToEndInputs passes to the binary suite.
    bool endToEnd = false;  // also run with the built program
};

// Lets gtest name a failing row by its description.
std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.what; }

// Builds the console block for a value a parameter's type rejects; Invalid("Table_Header", "1")
// gives the block ending in "1." and two newlines.
std::string Invalid(const std::string& name, const std::string& text)
{
    return "\n\nError: Setting parameter:\n       " + name + "\n       to an invalid value:\n       " + text + ".\n\n";
}

// The words of `arguments` as separate arguments (no quoting needed here).
std::vector<std::string> Words(const std::string& arguments)
{
    // Splitting on whitespace turns an empty string into no arguments, which is how the prompt
    // rows run without a file name.
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Each bad input ends with its message and status 1, and nothing is
// created: no results directory exists yet. `program` is how the usage
// text names the program.
void ExpectStopBeforeAnyDirectoryExists(const BadInput& bad, const CommandResult& run, const TempDir& dir,
                                        const std::string& program)
{
    std::string expected = bad.console;
    // Only the first "{binary}" is replaced; 8 is its length in characters.
    const std::size_t binary = expected.find("{binary}");
    if (binary != std::string::npos) expected.replace(binary, 8, program);
    if (bad.golden != nullptr)
        ExpectMatchesGolden(run.output, bad.golden);
    else
        EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.exitStatus, 1);
    // The directory must hold exactly what the test wrote: p.txt when the row has a file,
    // otherwise nothing.
    EXPECT_EQ(Tree(dir.Path()), bad.file != nullptr ? std::vector<std::string>{"p.txt"} : std::vector<std::string>{});
}

class BadParameterFiles : public ::testing::TestWithParam<BadInput> {};

// RunQuorin called in the test process, one set-up after another.
TEST_P(BadParameterFiles, StopBeforeAnyDirectoryExists)
{
    const BadInput& bad = GetParam();
    TempDir dir("bad-input");
    if (bad.file != nullptr) WriteFile(dir.File("p.txt"), bad.file);
    // RunInProcess takes separate words and a working directory, so every row runs inside the test
    // process and the usage text names the program "quorin".
    const CommandResult run = RunInProcess(Words(bad.arguments), dir.Path(), bad.input);
    ExpectStopBeforeAnyDirectoryExists(bad, run, dir, "quorin");
}

class BadParameterFilesOfTheBinary : public ::testing::TestWithParam<BadInput> {};

// The built program stops the same way.
TEST_P(BadParameterFilesOfTheBinary, StopBeforeAnyDirectoryExists)
{
    const BadInput& bad = GetParam();
    TempDir dir("bad-input-binary");
    if (bad.file != nullptr) WriteFile(dir.File("p.txt"), bad.file);
    // The binary gets the argument string as is, and its usage text shows its own path, so
    // QUORIN_BINARY fills the placeholder.
    const CommandResult run = RunQuorin(bad.arguments, dir.Path(), bad.input);
    ExpectStopBeforeAnyDirectoryExists(bad, run, dir, QUORIN_BINARY);
}

// Rows not marked otherwise have no golden file and stay in process. In the duplicate rows the old
// value appears as stored (NO, YES, quotes kept) and the new one as printed, so a second boolean
// "no" shows as 0.
const BadInput BadInputs[] = {
    {"missing file", nullptr, "p.txt", "", "\n\nError: Could not open file p.txt.\n\n", nullptr, true},
    {"missing file named at the prompt", nullptr, "", "nothere.txt\n",
     "\nEnter name of the parameters file: \n\n\n\nError: Could not open file nothere.txt.\n\n"},
    {"two arguments", nullptr, "a.txt b.txt", "",
     "\nERROR: invalid command line syntax.\n\nProper usage is: {binary} \"parameter_file_name\"\n\n"
     "where \"parameter_file_name\" specifies name of the file with\n"
     "specified parameters (please, see Quorin_params.txt for example).\n\n",
     nullptr, true},
    {"unknown parameter", "DNA_File_Names a.fa\nMax_Degeneration 3\n", "p.txt", "",
     "\n\nError: Unknown parameter:\n       Max_Degeneration.\n       line 2; did you mean Max_DNA_Degeneration?\n\n",
     nullptr, true},
    {"name in the wrong case", "dna_file_names a.fa\n", "p.txt", "",
     "\n\nError: Unknown parameter:\n       dna_file_names.\n       line 1; did you mean DNA_File_Names?\n\n"},
    {"= after the name", "DNA_File_Names=a.fa\n", "p.txt", "",
     "\n\nError: Syntax or unknown error in parameter file. Line:\n       \"DNA_File_Names=a.fa\"\n\n"},
    {"name alone", "DNA_File_Names a.fa\nTable_Header\n", "p.txt", "",
     "\n\nError: Unknown parameter:\n       Table_Header.\n       line 2; a value must follow the name.\n\n"},
    {"integer x3", "Primer_Mismatches x3\n", "p.txt", "", Invalid("Primer_Mismatches", "x3")},
    {"integer -0", "Max_DNA_Degeneration -0\n", "p.txt", "", Invalid("Max_DNA_Degeneration", "-0")},
    {"integer +0", "Enzyme_Look_Ahead +0\n", "p.txt", "", Invalid("Enzyme_Look_Ahead", "+0")},
    {"integer empty", "Number_of_Best_Results \"\"\n", "p.txt", "", Invalid("Number_of_Best_Results", "")},
    {"integer written with =", "Primer_Look_Ahead = 2\n", "p.txt", "", Invalid("Primer_Look_Ahead", "=")},
    {"boolean 1", "Table_Header 1\n", "p.txt", "", Invalid("Table_Header", "1")},
    {"integer twice", "Max_Fragment_Degeneration no\nMax_Fragment_Degeneration 3\n", "p.txt", "",
     "\n\nError: Duplicate assignment to parameter:\n       Max_Fragment_Degeneration.\n"
     "       Old value: NO.\n       New value: 3.\n\n"},
    {"boolean twice", "Use_Locale_Settings yes\nUse_Locale_Settings no\n", "p.txt", "",
     "\n\nError: Duplicate assignment to parameter:\n       Use_Locale_Settings.\n"
     "       Old value: YES.\n       New value: 0.\n\n"},
    {"text twice", "Output_Directory_Root \"my results\"\nOutput_Directory_Root other\n", "p.txt", "",
     "\n\nError: Duplicate assignment to parameter:\n       Output_Directory_Root.\n"
     "       Old value: \"my results\".\n       New value: other.\n\n"},
    {"grouping without accepted file", "DNA_File_Names a.fa\nGroup_Accepted_Into_Files yes\n", "p.txt", "",
     std::string("\nERROR: Accepted_File_Name not set but Group_Accepted_Into_Files is true") + Aborted},
    {"detection window upside down",
     "DNA_File_Names a.fa\nResolution_Output_File_Name r.tsv\nDetection_Min_Length 600\n", "p.txt", "",
     std::string("\nERROR: Detection_Min_Length 600 is above Detection_Max_Length 500: the detection window holds no "
                 "length.") +
         Aborted},
    {"negative size resolution", "DNA_File_Names a.fa\nResolution_Output_File_Name r.tsv\nSize_Resolution -1\n",
     "p.txt", "",
     std::string("\nERROR: Size_Resolution -1 is negative: give the distance in bp (0 or more) at which lengths fall "
                 "into one peak.") +
         Aborted},
    {"required parameter missing", "Max_DNA_Degeneration 2\nTable_Header no\n", "p.txt", "",
     "", "app/missing_required_console.txt", true},
};
INSTANTIATE_TEST_SUITE_P(Console, BadParameterFiles, ::testing::ValuesIn(BadInputs));

// Keeps only the rows flagged endToEnd, four in this table, for the binary suite.
std::vector<BadInput> EndToEndInputs()
{
    std::vector<BadInput> inputs;
    for (const BadInput& input : BadInputs)
        if (input.endToEnd) inputs.push_back(input);
    return inputs;
}
// Same instantiation prefix as the in-process suite; the suite names keep the two apart.
INSTANTIATE_TEST_SUITE_P(Console, BadParameterFilesOfTheBinary, ::testing::ValuesIn(EndToEndInputs()));

}  // namespace
