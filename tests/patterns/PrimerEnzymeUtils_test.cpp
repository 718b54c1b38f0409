#include "patterns/PrimerEnzymeUtils.h"

#include "support/TestSupport.h"
#include "util/ConsoleUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

enum class Kind { Forward, Reverse, Enzyme };

struct Selection {
    Kind kind;
    Names files;
    Names names;
    bool singleRecordHeading = false;
};

// Standard output swapped for a string while the object lives.
class ConsoleCapture {
public:
    ConsoleCapture() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(saved_); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

template <class Record>
std::vector<std::string> NamesOf(const std::vector<Record>& records)
{
    std::vector<std::string> names;
    for (const Record& record : records) names.push_back(record.Name);
    return names;
}

// Runs the kind's helper; returns the names of the records it built.
std::vector<std::string> Define(const Selection& s, std::ostream& log)
{
    NucDictionary dictionary;
    switch (s.kind) {
    case Kind::Forward: {
        std::vector<ForwardPrimer> records;
        Helper_DefineForwardPrimers(log, dictionary, records, s.names, s.files, s.singleRecordHeading, 4, false, false);
        return NamesOf(records);
    }
    case Kind::Reverse: {
        std::vector<ReversePrimer> records;
        Helper_DefineReversePrimers(log, dictionary, records, s.names, s.files, s.singleRecordHeading, 4, false, false);
        return NamesOf(records);
    }
    case Kind::Enzyme: {
        std::vector<Enzyme> records;
        Helper_DefineEnzymes(log, dictionary, records, s.names, s.files, s.singleRecordHeading, 4, false, false);
        return NamesOf(records);
    }
    }
    return {};
}

std::string FileError(const std::string& path)
{
    return "\nERROR: File \"" + path + "\" could not be opened\nor errors discoverd in file contents." + AbortTrailer;
}

}  // namespace

TEST(DefineRecords, TranscriptListings)
{
    struct Case {
        std::string golden;
        Selection selection;
        std::string console;
        Names records;
    };
    const std::vector<Case> cases = {
        {"listing_forward_all.txt",
         {Kind::Forward, {TestData("patterns/forward_three.txt")}, {}},
         "\n\n",
         {"27F", "515F", "8F"}},
        {"listing_forward_named.txt",
         {Kind::Forward, {TestData("patterns/forward_three.txt")}, {"515f", "agagtttgatcctggctcag", "ACGTN", "515f"}},
         "\n\n",
         {"515f", "8F", "ACGTN", "515f"}},
        {"listing_reverse_literal.txt",
         {Kind::Reverse, {}, {"AACGR"}},
         "\n\nReverse Primer dictionary is empty.\n\n",
         {"AACGR"}},
        {"listing_reverse_shipped.txt",
         {Kind::Reverse, {ShippedDictionary("reverse_primers.txt")}, {"806r", "1492R"}},
         "\n\n",
         {"806r", "1492R"}},
        {"listing_enzymes_shipped.txt",
         {Kind::Enzyme, {ShippedDictionary("enzymes.txt")}, {}},
         "\n\n",
         {"AciI",   "AluI",   "BfaI",   "BsaJI",  "BslI",   "BstNI",     "BstUI",    "Csp6I",
          "DdeI",   "FatI",   "Fnu4HI", "HaeIII", "HhaI",   "HinfI",     "HinP1I",   "Hpy188I",
          "HpyCH4III", "HpyCH4IV", "MboI", "MseI", "MspI",  "MwoI",      "NlaIII",   "RsaI",
          "Sau96I", "ScrFI",  "TaqI",   "Tsp509I"}},
        {"listing_enzyme_single.txt",
         {Kind::Enzyme, {ShippedDictionary("enzymes.txt")}, {"hhai"}, true},
         "\n\n",
         {"hhai"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        std::ostringstream log;
        std::vector<std::string> records;
        std::string console;
        {
            ConsoleCapture capture;
            records = Define(c.selection, log);
            console = capture.Text();
        }
        EXPECT_EQ(console, c.console);
        EXPECT_EQ(records, c.records);
        ExpectMatchesGolden(log.str(), "patterns/" + c.golden);
    }
}

TEST(DefineRecords, NothingChosen)
{
    const std::vector<std::pair<Kind, std::string>> cases = {
        {Kind::Forward, "No Forward Primer patterns are specified.\n\n"},
        {Kind::Reverse, "No Reverse Primers are specified.\n\n"},
        {Kind::Enzyme, "No Enzymes are specified.\nThe analysis is limited to Primers.\n\n"},
    };
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(text);
        std::ostringstream log;
        ConsoleCapture capture;
        EXPECT_TRUE(Define({kind, {}, {}}, log).empty());
        EXPECT_EQ(capture.Text(), text);
        EXPECT_EQ(log.str(), text);
    }
}

TEST(DefineRecords, SettingsReachTheKindsBuilderAndTheListIsReplaced)
{
    NucDictionary dictionary;
    std::ostringstream log;
    ConsoleCapture capture;
    std::vector<Enzyme> enzymes(3);
    Helper_DefineEnzymes(log, dictionary, enzymes, {"nG^AATTC"}, {}, false, 2, true, true);
    ASSERT_EQ(enzymes.size(), 1u);
    EXPECT_EQ(enzymes[0].CutPosition, 1);
    EXPECT_EQ(enzymes[0].LeadingWildcards, 1);
    ASSERT_EQ(enzymes[0].PatternLength(), 6u);
    EXPECT_EQ(enzymes[0].Pattern[0], MakePatternCell('G', 2, true, true));

    std::vector<ReversePrimer> primers;
    Helper_DefineReversePrimers(log, dictionary, primers, {"AACGR"}, {}, false, 3, false, true);
    ASSERT_EQ(primers.size(), 1u);
    EXPECT_EQ(primers[0].PatternLength(), 5u);
    EXPECT_EQ(primers[0].Pattern[0], MakePatternCell('Y', 3, false, true));
}

// The orderly stops, as a user sees them on the console, and their copy in
// the transcript.
TEST(DefineRecordsDeathTest, AbortsWithTheirTexts)
{
    const std::string bad = TestData("patterns/bad_pattern.txt");
    const std::string three = TestData("patterns/forward_three.txt");
    const std::string ambiguous = TestData("patterns/ambiguous_second.txt");
    const std::string missing = TestData("patterns/no_such_dictionary.txt");
    const std::string aliases = TestData("patterns/duplicates_long.txt");
    const std::string aliasWarnings =
        "\n*****     WARNING: pattern: acgtacgt with name: fp_alias_1 already exists with name: fp_kept_A "
        "(ignoring second definition)\n"
        "\n*****     WARNING: pattern: ACGTACGT with name: fp_alias_2 already exists with name: fp_kept_A "
        "(ignoring second definition)\n"
        "\n*****     WARNING: pattern: GGCCAATT with name: fp_a_very_long_alias_name_27 already exists with name: "
        "fp_kept_B (ignoring second definition)\n"
        "\n*****     WARNING: pattern: ACGTACGT with name: fp_alias_1 already exists with name: fp_kept_A "
        "(ignoring second definition)\n";
    struct Case {
        Selection selection;
        std::string console;
        std::string transcriptBefore;  // dictionary warnings, transcript only
    };
    const std::vector<Case> cases = {
        {{Kind::Forward, {bad}, {}},
         std::string("\nERROR: Invalid Forward Primer pattern ACGU (with name bad1).") + AbortTrailer,
         ""},
        {{Kind::Reverse, {bad}, {}}, std::string("\nERROR: Invalid Reverse Primer ACGU (with name bad1).") + AbortTrailer, ""},
        {{Kind::Enzyme, {}, {"G^A^C"}}, std::string("\nERROR: Invalid Enzyme pattern G^A^C.") + AbortTrailer, ""},
        {{Kind::Forward, {three}, {"27F", "ACGU"}},
         std::string("\nERROR: Invalid Forward Primer pattern ACGU.") + AbortTrailer,
         ""},
        {{Kind::Forward, {aliases}, {"fp_alias_1"}},
         std::string("\nERROR: Invalid Forward Primer pattern fp_alias_1.") + AbortTrailer,
         aliasWarnings},
        {{Kind::Forward, {three, ambiguous}, {}},
         FileError(ambiguous),
         "\n*****     ERROR: ambiguous pattern: 27F (two different definitions with the same name)\n"},
        {{Kind::Enzyme, {missing}, {}}, FileError(missing), ""},
    };
    TempDir dir("define-aborts");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.console);
        const std::string transcript = dir.File("screen_output.txt");
        EXPECT_EXIT(
            {
                std::cout.rdbuf(std::cerr.rdbuf());
                std::ofstream log(transcript);
                Define(c.selection, log);
            },
            ::testing::ExitedWithCode(1), ::testing::Eq(c.console));
        EXPECT_EQ(ReadFile(transcript), c.transcriptBefore + c.console);
    }
}
