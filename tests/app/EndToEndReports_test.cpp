// The built program on a small collection with a parameter file that names
// every report and the three sequence outputs: each file it writes is
// compared byte for byte with its golden file, and so are the console and
// the transcript after the set-up.
//
// The fixture (tests/data/app/endtoend) reads two DNA files with
// 27F (AGAGTTTGATCMTGGCTCAG) and the literal forward primer
// gtgycagcmgccgcggtaa, which is in no dictionary and so is named by its own
// text; all reverse primers of the dictionary, in name order 1492R then
// 806R; all enzymes, in name order HaeIII (GG^CC), MspI (C^CGG) and NotI
// (GC^GGCCGC, no site anywhere); Treat_No_Enzyme_As_Full_Hit NO, so an
// amplicon without a cut gives no T-RF. The sequences are built from random
// spacers between the sites. s01, numbered from its first letter:
//   1-5 spacer, 6-25 27F, 26-55, 56-74 literal, 75-94, 95-98 GGCC,
//   99-123, 124-127 CCGG, 128-147, 148-167 806R site, 168-207,
//   208-226 1492R site, 227-231.
// Amplicons: 27F @ 1492R 226 - 6 + 1 = 221, 27F @ 806R 162, literal @ 1492R
// 171, literal @ 806R 112. HaeIII cuts before letter 97 on both strands:
// forward T-RFs 97 - 6 = 91 (27F) and 41 (literal), reverse T-RFs
// 227 - 97 = 130 (1492R) and 71 (806R). MspI cuts before 125 and, mirrored,
// before 127: forward 119 and 69, reverse 100 and 41.
// The others: s02 has s01's lengths with other spacers, s03 longer spacers,
// s04 27F (its M read as A) with 1492R only, s05 is the reverse strand of a
// full layout and matches on the retry ("[!REV!]" in the accepted file),
// s06 has no primer site (rejected, no primers), s07 27F and 1492R without
// an enzyme site (rejected, no enzymes, but its amplicon of 109 counts),
// s08 two HaeIII sites (forward T-RF 32 to the first, reverse 33 from the
// last, amplicon 99), s09 HaeIII before the literal primer, s10 a long
// amplicon of 1063 (written 1.063 under de_DE); in the second file s11 is
// aligned, its gap columns (one inside the 806R site) not counted, so its
// 27F @ 1492R amplicon is 224, and s12 has 27F, MspI and 806R.
// So 27F @ 1492R matches 10 sequences, amplicons 221, 221, 244, 133, 223,
// 109, 99, 148, 1063, 224: average 2685 / 10 = 268.5; its forward HaeIII
// T-RFs 91, 91, 101, 62, 92, 32, 30, 93 average 592 / 8 = 74. 27F @ 806R
// (7 matches) ranks above the literal pairs (6 each), which tie on their 5
// lengths and follow the reverse primers' order. 27F @ 806R with MspI has 7
// matches but 4 forward T-RFs: row 6 by unique T-RFs, row 3 by DNA matches.
// NotI gives rows of zeros, no histogram and "No matches" in both pivot
// tables.

#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <locale>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Golden = "app/endtoend/expected/";

// Report files in the results directory "out".
const std::vector<std::string> Reports = {"primer_pairs.txt",    "forward_unique.txt", "reverse_unique.txt",
                                          "forward_matches.txt", "reverse_matches.txt", "forward_pivot.txt",
                                          "reverse_pivot.txt"};
const std::vector<std::string> SequenceFiles = {"accepted_sequences/accepted.fasta",
                                                "rejected_sequences/no_primers.fasta",
                                                "rejected_sequences/no_enzymes.fasta"};

// The fixture's inputs (the files beside expected/) copied into `dir`, with
// `extra` lines appended to its parameter file; then the run.
CommandResult RunFixture(const TempDir& dir, const std::string& extra = "", const std::string& environment = "")
{
    for (const fs::directory_entry& entry : fs::directory_iterator(TestData("app/endtoend")))
        if (fs::is_regular_file(entry.path()))
            fs::copy_file(entry.path(), fs::path(dir.Path()) / entry.path().filename());
    WriteFile(dir.File("params.txt"), ReadFile(dir.File("params.txt")) + extra);
    return RunQuorin("params.txt", dir.Path(), "", environment);
}

std::string AfterSetup(const std::string& text)
{
    const std::size_t separator = text.rfind(SetupSeparator);
    if (separator == std::string::npos) return "(no set-up separator in)\n" + text;
    return text.substr(separator + std::string(SetupSeparator).size());
}

std::string Output(const TempDir& dir, const std::string& name) { return ReadFile(dir.File("out/" + name)); }

// The golden file of an output, by the output's file name.
std::string GoldenOf(const std::string& name)
{
    return ReadFile(TestData(Golden + fs::path(name).filename().string()));
}

struct EngineCase {
    const char* name;
    const char* environment;
};

void PrintTo(const EngineCase& c, std::ostream* out) { *out << c.name; }

// Both matching engines must give the same files.
const EngineCase EngineCases[] = {
    {"IndexedEngine", ""},
    {"ReferenceEngine", "QUORIN_ENGINE=reference"},
};

class EndToEndReports : public ::testing::TestWithParam<EngineCase> {};

TEST_P(EndToEndReports, EveryOutputMatchesItsGolden)
{
    TempDir dir("endtoend");
    const CommandResult run = RunFixture(dir, "", GetParam().environment);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    for (const std::string& name : Reports) ExpectMatchesGolden(Output(dir, name), Golden + name);
    for (const std::string& name : SequenceFiles)
        ExpectMatchesGolden(Output(dir, name), Golden + fs::path(name).filename().string());
    // Dots (one per enzyme) and the line before them go to the console only.
    ExpectMatchesGolden(AfterSetup(run.output), std::string(Golden) + "console.txt");
    ExpectMatchesGolden(AfterSetup(Output(dir, "log_of_analysis/screen_output.txt")),
                        std::string(Golden) + "transcript.txt");
    EXPECT_NE(run.output.find("\n\nGenerating report: Forward_Enzyme_Fragments... \n... done\n"
                              "\n\nGenerating report: Reverse_Enzyme_Fragments... \n... done\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Engines, EndToEndReports, ::testing::ValuesIn(EngineCases),
                         [](const ::testing::TestParamInfo<EngineCase>& test) { return test.param.name; });

// ----------------------------------------------------------------------
// Use_Locale_Settings

constexpr const char* CommaLocale = "de_DE.UTF-8";

bool LocaleInstalled(const char* name)
{
    try {
        const std::locale probe(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A number as de_DE writes it: a point between groups of three digits and
// a decimal comma.
std::string GermanNumber(const std::string& number)
{
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    const std::size_t sign = whole[0] == '-' ? 1 : 0;
    std::string grouped;
    for (std::size_t i = sign; i < whole.size(); ++i) {
        if (i > sign && (whole.size() - i) % 3 == 0) grouped += '.';
        grouped += whole[i];
    }
    return whole.substr(0, sign) + grouped + (point == std::string::npos ? "" : "," + number.substr(point + 1));
}

// `text` with every tab- or line-delimited field that is a number written
// as de_DE writes it; names, headers and letters stay.
std::string WithGermanNumbers(const std::string& text)
{
    static const std::regex Number("-?[0-9]+(\\.[0-9]+)?");
    std::string result;
    std::string field;
    for (const char c : text) {
        if (c != '\t' && c != '\n') {
            field += c;
            continue;
        }
        result += std::regex_match(field, Number) ? GermanNumber(field) : field;
        result += c;
        field.clear();
    }
    return result + field;
}

TEST(EndToEndLocaleHelper, GermanNumbers)
{
    EXPECT_EQ(WithGermanNumbers("1\t27F\t1063\t268.5\t1234567.25\n\t0\t-1000\t.5x\n"),
              "1\t27F\t1.063\t268,5\t1.234.567,25\n\t0\t-1.000\t.5x\n");
}

struct LocaleCase {
    const char* name;
    const char* useLocaleSettings;
    bool germanNumbers;  // the reports follow the environment's locale
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }

const LocaleCase LocaleCases[] = {
    {"SettingsUsed", "YES", true},
    {"SettingsNotUsed", "NO", false},
};

class EndToEndLocale : public ::testing::TestWithParam<LocaleCase> {};

// Under a locale with a decimal comma the reports change only in their
// numbers; sequences, console and transcript stay as they are.
TEST_P(EndToEndLocale, ChangesOnlyTheNumbersOfTheReports)
{
    if (!LocaleInstalled(CommaLocale)) GTEST_SKIP() << CommaLocale << " is not installed (scripts/install-locale.sh)";
    const LocaleCase& c = GetParam();
    TempDir dir("endtoend-locale");
    const std::string environment = std::string("LANG=") + CommaLocale + " LC_ALL=" + CommaLocale;
    const CommandResult run = RunFixture(dir, std::string("Use_Locale_Settings ") + c.useLocaleSettings + "\n",
                                         environment);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    for (const std::string& name : Reports) {
        const std::string golden = GoldenOf(name);
        EXPECT_EQ(Output(dir, name), c.germanNumbers ? WithGermanNumbers(golden) : golden) << name;
    }
    for (const std::string& name : SequenceFiles) EXPECT_EQ(Output(dir, name), GoldenOf(name)) << name;
    EXPECT_EQ(AfterSetup(run.output), GoldenOf("console.txt"));
    EXPECT_EQ(AfterSetup(Output(dir, "log_of_analysis/screen_output.txt")), GoldenOf("transcript.txt"));
    const std::string row =
        c.germanNumbers ? "\t99\t1.063\t964\t268,5\t284,301\n" : "\t99\t1063\t964\t268.5\t284.301\n";
    EXPECT_NE(Output(dir, "primer_pairs.txt").find(row), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(CommaLocale, EndToEndLocale, ::testing::ValuesIn(LocaleCases),
                         [](const ::testing::TestParamInfo<LocaleCase>& test) { return test.param.name; });

}  // namespace
