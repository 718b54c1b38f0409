// The user documentation checked against the program: the parameter
// reference against the registered parameter table and the corrections a
// run makes, the example parameter file against a run on the demo data,
// and the README's first commands, which CI and new users rely on.

#include "RunFixture.h"
#include "app/setup/ParameterTable.h"
#include "params/TxtParam.h"
#include "params/TxtParamChain.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "Name [label] = value" lines of a parameter listing, in listing order.
// A list's items stand on the following lines, so its value here is empty.
std::vector<std::pair<std::string, std::string>> ListedValues(const std::string& listing)
{
    static const std::regex line(R"(^(\w+) \[[^\]]+\] = (.*)$)");
    std::vector<std::pair<std::string, std::string>> values;
    std::smatch match;
    for (const std::string& text : Lines(listing))
        if (std::regex_match(text, match, line)) values.emplace_back(match[1], match[2]);
    return values;
}

// The run's parameter table in a chain of its own: nothing set, so the
// listing shows every default in registration order.
class RegisteredParameters {
public:
    RegisteredParameters() { RegisterRunParameters(chain_, parameters_); }
    const TxtParam& Get(const std::string& name) const { return *chain_.FindParam(name); }
    std::vector<std::pair<std::string, std::string>> Defaults() const
    {
        std::ostringstream listing;
        chain_.WriteToStream(listing);
        return ListedValues(listing.str());
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : Defaults()) names.push_back(entry.first);
        return names;
    }

private:
    RunParameters parameters_;
    TxtParamChain chain_;
};

struct ReferenceRow {
    int number = 0;
    std::string category;  // the "## " heading above the row
    std::string name;
    std::string kind;
    std::string defaultValue;
    std::string symbols;
    std::string allowed;
};

std::vector<std::string> TableCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
    return cells;
}

std::string Unquoted(const std::string& cell)
{
    return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`' ? cell.substr(1, cell.size() - 2) : cell;
}

// The numbered table rows of docs/parameters.md, in page order.
std::vector<ReferenceRow> ReferenceRows()
{
    static const std::regex numberedRow(R"(^\| [0-9]+ \|.*)");
    std::vector<ReferenceRow> rows;
    std::string category;
    for (const std::string& line : Lines(ReadFile(ProjectFile("docs/parameters.md")))) {
        if (line.rfind("## ", 0) == 0) category = line.substr(3);
        if (!std::regex_match(line, numberedRow)) continue;
        const std::vector<std::string> cells = TableCells(line);
        if (cells.size() < 7) {
            ADD_FAILURE() << "row with fewer than seven cells: " << line;
            continue;
        }
        rows.push_back({std::stoi(cells[0]), category, Unquoted(cells[1]), cells[2], cells[3], cells[4], cells[5]});
    }
    return rows;
}

// The page's words for the kind labels of the listings.
std::string KindWord(const std::string& label)
{
    static const std::map<std::string, std::string> words = {
        {"i", "integer"}, {"b", "yes/no"}, {"d", "decimal"}, {"string", "text"}, {"multiple string", "list of texts"}};
    const auto word = words.find(label);
    return word == words.end() ? "unexpected kind " + label : word->second;
}

std::string DefaultCell(const TxtParam& param, const std::string& listedDefault)
{
    std::string cell = param.Kind() == TxtParamKind::StringList ? "empty list" : "`" + listedDefault + "`";
    if (param.Required()) cell += ", **required**";
    return cell;
}

std::string SymbolsCell(const TxtParam& param)
{
    if (param.Dict() == nullptr) return "–";
    std::string cell;
    for (const auto& [symbol, number] : *param.Dict())
        cell += (cell.empty() ? "`" : ", `") + symbol + "` = " + number;
    return cell;
}

TEST(ParameterReference, ListsEveryParameterInRegistrationOrder)
{
    const RegisteredParameters registered;
    const std::vector<ReferenceRow> rows = ReferenceRows();
    std::vector<std::string> documented;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i + 1)) << rows[i].name;
        documented.push_back(rows[i].name);
    }
    EXPECT_EQ(documented, registered.Names());
}

TEST(ParameterReference, ShowsEachParametersCategoryKindDefaultAndSymbolicValues)
{
    const RegisteredParameters registered;
    std::map<std::string, std::string> defaults;
    for (const auto& [name, value] : registered.Defaults()) defaults[name] = value;
    for (const ReferenceRow& row : ReferenceRows()) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(defaults.count(row.name), 1U) << "not a registered parameter";
        const TxtParam& param = registered.Get(row.name);
        EXPECT_EQ(row.category, param.CategoryName());
        EXPECT_EQ(row.kind, KindWord(param.KindLabel()));
        EXPECT_EQ(row.defaultValue, DefaultCell(param, defaults[row.name]));
        EXPECT_EQ(row.symbols, SymbolsCell(param));
    }
}

// A tiny valid run: one primer pair, one enzyme, one sequence (a run
// without any fails).
const char* const MinimalInputs =
    "DNA_File_Names                 one.fasta\n"
    "Forward_Primer_Dictionary      forward.txt\n"
    "Reverse_Primer_Dictionary      reverse.txt\n"
    "Enzyme_Dictionary              enzymes.txt\n"
    "Output_Directory_Root          results\n"
    "Output_Directory_Append_Date   NO\n";

void WriteMinimalInputs(const TempDir& work)
{
    WriteFile(work.File("one.fasta"), ">one\nAGAGTTTGATCCTGGCTCAGGATTGGCCAAAAGTCGTAACAAGGTAACC\n");
    WriteFile(work.File("forward.txt"), "fp  AGAGTTTGATCMTGGCTCAG\n");
    WriteFile(work.File("reverse.txt"), "rp  GGTTACCTTGTTACGACTT\n");
    WriteFile(work.File("enzymes.txt"), "MspI  C^CGG\n");
}

// The number the page says a value runs as, in the direction given
// ("smaller" or "larger"); `given` when the page names no correction.
int DocumentedCorrection(const std::string& allowed, const std::string& direction, int given)
{
    const std::regex correction(direction + " values run as `(-?[0-9]+)`");
    std::smatch match;
    return std::regex_search(allowed, match, correction) ? std::stoi(match[1]) : given;
}

std::string WrittenThroughDictionary(const TxtParam& param, int value)
{
    std::ostringstream out;
    param.WriteValue(value, out);
    return out.str();
}

struct CorrectionCase {
    const char* direction;
    int given;
};

void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << c.direction << " values"; }

class ParameterCorrections : public ::testing::TestWithParam<CorrectionCase> {};

// Every integer parameter is given a value far outside any range. The
// listing of the run must show exactly the corrections the page states,
// and no correction the page does not state.
TEST_P(ParameterCorrections, AreTheOnesTheReferenceStates)
{
    const RegisteredParameters registered;
    const std::vector<ReferenceRow> rows = ReferenceRows();
    TempDir work("corrections");
    WriteMinimalInputs(work);
    std::string params = MinimalInputs;
    for (const ReferenceRow& row : rows)
        if (registered.Get(row.name).Kind() == TxtParamKind::Integer)
            params += row.name + "  " + std::to_string(GetParam().given) + "\n";
    WriteFile(work.File("params.txt"), params);
    const CommandResult result = RunQuorin("params.txt", work.Path());
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    std::map<std::string, std::string> listed;
    for (const auto& [name, value] : ListedValues(ReadFile(work.File("results/log_of_analysis/effective_params_2.txt"))))
        listed[name] = value;
    for (const ReferenceRow& row : rows) {
        const TxtParam& param = registered.Get(row.name);
        if (param.Kind() != TxtParamKind::Integer) continue;
        SCOPED_TRACE(row.name);
        const int expected = DocumentedCorrection(row.allowed, GetParam().direction, GetParam().given);
        EXPECT_EQ(listed[row.name], WrittenThroughDictionary(param, expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, ParameterCorrections,
                         ::testing::Values(CorrectionCase{"smaller", -1000}, CorrectionCase{"larger", 1000}),
                         [](const auto& row) { return std::string(row.param.direction); });

// The page sets no limit on the length of a parameter line: a list of
// DNA files on one quoted line of over 600 characters is read to its end.
TEST(ParameterFileSyntax, ReadsALineOfAnyLengthWhole)
{
    TempDir work("long-line");
    WriteMinimalInputs(work);
    std::string files;
    for (int i = 1; i <= 40; ++i) {
        const std::string name = "collection_part_" + std::to_string(100 + i) + ".fasta";
        WriteFile(work.File(name), ">gene\nACGT\n");
        files += (files.empty() ? "" : " ") + name;
    }
    ASSERT_GT(files.size(), 600U);
    WriteFile(work.File("params.txt"), std::string(MinimalInputs) + "DNA_File_Names  \"" + files + "\"\n");
    const CommandResult result = RunQuorin("params.txt", work.Path());
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_NE(result.output.find("Opening DNA file: collection_part_140.fasta... OK."), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Total so far processed DNA sequences: 40\n"), std::string::npos) << result.output;
}

std::string ExampleFile() { return ReadFile(ProjectFile("examples/Quorin_params.txt")); }

TEST(ExampleParameterFile, SetsEveryParameterOnceInRegistrationOrderEachAfterItsComment)
{
    const std::vector<std::string> lines = Lines(ExampleFile());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line[0] == ';') continue;
        names.push_back(line.substr(0, line.find_first_of(" \t")));
        EXPECT_TRUE(i > 0 && Trim(lines[i - 1]).rfind(';', 0) == 0) << "no comment line above " << names.back();
    }
    EXPECT_EQ(names, RegisteredParameters().Names());
}

std::string OnlyResultsDirectory(const std::string& path)
{
    static const std::regex stamp(StampPattern);
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        if (fs::is_directory(entry.path()) && std::regex_match(entry.path().filename().string(), stamp))
            found.push_back(entry.path().string());
    EXPECT_EQ(found.size(), 1U);
    return found.empty() ? path : found.front();
}

// As a user would: the file and the demo folder side by side, started from
// their folder. The listing proves what the file promises: everything but
// the four input lists is set to its default.
TEST(ExampleParameterFile, RunsAsItStandsOnTheDemoDataWithDefaultsForAllButTheInputs)
{
    TempDir work("example");
    WriteFile(work.File("Quorin_params.txt"), ExampleFile());
    fs::create_directory_symlink(fs::absolute(ProjectFile("examples/demo")), work.File("demo"));
    const CommandResult result = RunQuorin("Quorin_params.txt", work.Path());
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_NE(result.output.find("Total so far processed DNA sequences: 500\n"), std::string::npos);

    const fs::path results = OnlyResultsDirectory(work.Path());
    const std::string log = results.string() + "/log_of_analysis/";
    EXPECT_EQ(ReadFile(log + "Quorin_params.txt"), ExampleFile());
    const std::string listing = ReadFile(log + "effective_params_2.txt");
    EXPECT_EQ(listing.find("List of default parameters"), std::string::npos) << "a parameter is not set";
    const std::set<std::string> inputs = {"DNA_File_Names", "Forward_Primer_Dictionary", "Reverse_Primer_Dictionary",
                                          "Enzyme_Dictionary"};
    std::map<std::string, std::string> listed;
    for (const auto& [name, value] : ListedValues(listing)) listed[name] = value;
    for (const auto& [name, value] : RegisteredParameters().Defaults()) {
        if (inputs.count(name) != 0 || name == "Output_Directory_Root") continue;
        EXPECT_EQ(listed[name], value) << name;
    }
    // The listings show the directory name the time stamp completed.
    EXPECT_EQ(listed["Output_Directory_Root"], '"' + results.filename().string() + '"');
}

// CI runs .ci/run, which runs the README's test command; a new user types
// the first two commands of the page.
TEST(Readme, StartsWithTheHeadingAndTheTwoSetUpCommands)
{
    const std::vector<std::string> lines = Lines(ReadFile(ProjectFile("README.md")));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "# Quorin");
    std::vector<std::string> commands;
    for (const std::string& line : lines)
        if (line.rfind("bash ", 0) == 0 && commands.size() < 2) commands.push_back(line.substr(0, 20));
    EXPECT_EQ(commands, (std::vector<std::string>{"bash scripts/demo.sh", "bash scripts/test.sh"}));
}

// The test command passes in a clone alone, so no test and no part of the
// test script reaches for the data folder the benchmarks use beside the
// project: what a test reads lives in tests/data or examples/.
TEST(Readme, TestCommandNeedsNothingBesideTheClone)
{
    const std::string outside = std::string("..") + "/shared";
    std::vector<std::string> files = {ProjectFile("scripts/test.sh"), ProjectFile(".ci/run")};
    for (fs::recursive_directory_iterator it(ProjectFile("tests")), end; it != end; ++it)
        if (fs::is_regular_file(it->path())) files.push_back(it->path().string());
    for (const std::string& file : files) EXPECT_EQ(ReadFile(file).find(outside), std::string::npos) << file;
}

// A parameter renamed in the program must not live on in the prose.
TEST(Documentation, NamesOnlyRegisteredParameters)
{
    const RegisteredParameters registered;
    const std::vector<std::string> registeredNames = registered.Names();
    const std::set<std::string> known(registeredNames.begin(), registeredNames.end());
    static const std::regex quotedName("`([A-Z][A-Za-z]*(?:_[A-Za-z]+)+)`");
    for (const char* page : {"README.md", "docs/parameters.md"}) {
        const std::string text = ReadFile(ProjectFile(page));
        for (std::sregex_iterator it(text.begin(), text.end(), quotedName), end; it != end; ++it) {
            const std::string name = (*it)[1];
            // Parameters mix cases; all capitals is a CMake option such as QUORIN_WERROR.
            if (std::none_of(name.begin(), name.end(), ::islower)) continue;
            EXPECT_EQ(known.count(name), 1U) << page << " names " << name;
        }
    }
}

}  // namespace

namespace {

// The files the demo's parameter file names, as `*_File_Name value` lines.
std::vector<std::string> DemoOutputFiles()
{
    std::vector<std::string> files;
    for (const std::string& line : Lines(ReadFile(ProjectFile("examples/demo/demo_params.txt")))) {
        std::istringstream words(line);
        std::string name;
        std::string value;
        words >> name >> value;
        const std::string suffix = "_File_Name";
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(value);
    }
    return files;
}

}  // namespace

// The README sends the user to the resolution report first; the demo's
// closing list is where a new user looks for it.
TEST(DemoScript, ClosingListNamesEveryFileTheDemoWrites)
{
    const std::string script = ReadFile(ProjectFile("scripts/demo.sh"));
    const std::string list = script.substr(script.find("Demo finished."));
    const std::vector<std::string> files = DemoOutputFiles();
    EXPECT_GE(files.size(), 10U);
    for (const std::string& file : files) EXPECT_NE(list.find(file), std::string::npos) << file;
}
