/*
 * Tests the Helper_Define functions. They read dictionary files into a dictionary, turn the chosen
 * names or patterns into forward primer, reverse primer or enzyme records, and write a transcript
 * to a log stream and some text to standard output. They return notes meant for the console and
 * stop by throwing RunError. Define runs one helper on a fresh dictionary, and ConsoleCapture
 * swaps standard output for a string so console text can be compared. Transcripts are compared
 * with golden files, and stops by their exact text as FileError and NotInDictionary build it.
 */
#include "patterns/PrimerEnzymeUtils.h"

#include "support/TestSupport.h"
#include "util/ConsoleUtils.h"
#include "util/RunError.h"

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

// files are dictionary files read in order. An empty names list takes every entry of those files,
// and with no files either, nothing is chosen.
struct Selection {
    Kind kind;
    Names files;
    Names names;
    bool singleRecordHeading = false;
};

// Standard output swapped for a string while the object lives.
class ConsoleCapture {
public:
    // text_ is declared before saved_, so it is constructed first and its buffer exists when the
    // constructor swaps it into std::cout. Copying is deleted so the old buffer is restored only
    // once.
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

// Runs the kind's helper; returns the names of the records it built and
// puts the console notes it returned into *notes when given.
std::vector<std::string> Define(const Selection& s, std::ostream& log, Names* notes = nullptr)
{
    // A fresh dictionary per call, so no selection sees another's entries.
    NucDictionary dictionary;
    Names returned;
    Names records;
    switch (s.kind) {
    case Kind::Forward: {
        std::vector<ForwardPrimer> built;
        // The 4, false, false reach the pattern cells each record is built with, as the settings
        // test shows with other values.
        returned = Helper_DefineForwardPrimers(log, dictionary, built, s.names, s.files, s.singleRecordHeading, 4,
                                               false, false);
        records = NamesOf(built);
        break;
    }
    case Kind::Reverse: {
        std::vector<ReversePrimer> built;
        returned = Helper_DefineReversePrimers(log, dictionary, built, s.names, s.files, s.singleRecordHeading, 4,
                                               false, false);
        records = NamesOf(built);
        break;
    }
    case Kind::Enzyme: {
        std::vector<Enzyme> built;
        returned = Helper_DefineEnzymes(log, dictionary, built, s.names, s.files, s.singleRecordHeading, 4, false,
                                        false);
        records = NamesOf(built);
        break;
    }
    }
    if (notes != nullptr) *notes = returned;
    return records;
}

// The stop for a dictionary file: its path, then the path again with the problem Read recorded for
// it.
std::string FileError(const std::string& path, const std::string& detail)
{
    return "\nERROR: File \"" + path + "\" could not be opened\nor errors discovered in file contents.\n" + path +
           ": " + detail + "." + AbortTrailer;
}

// `names`: what the message says of the dictionary's names.
std::string NotInDictionary(const std::string& kindAndItem, const std::string& dictionary, const std::string& names,
                            const std::string& files)
{
    // The closing sentence is always added, telling the user that a pattern meant to be taken as
    // written must be in one letter case.
    return "\nERROR: " + kindAndItem + " is not in the " + dictionary + names + "\n" + files +
           " A pattern written instead of a name must be in one letter case." + AbortTrailer;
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
    // In the named case, 515f stays as typed and agagtttgatcctggctcag is found as 8F's pattern.
    // ACGTN is a literal, and a name given twice gives two records in the order given.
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
    // With nothing chosen, each helper writes the same text to the console and the transcript and
    // builds no records; only the enzyme text adds that the analysis is left to primers.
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
    // The list starts with three records and ends with one: the helper replaces the list rather
    // than appending.
    std::vector<Enzyme> enzymes(3);
    Helper_DefineEnzymes(log, dictionary, enzymes, {"NG^AATTC"}, {}, false, 2, true, true);
    ASSERT_EQ(enzymes.size(), 1u);
    // In NG^AATTC the caret stands after two letters, and minus the one leading wildcard this
    // gives cut 1; six cells remain.
    EXPECT_EQ(enzymes[0].CutPosition, 1);
    EXPECT_EQ(enzymes[0].LeadingWildcards, 1);
    ASSERT_EQ(enzymes[0].PatternLength(), 6u);
    EXPECT_EQ(enzymes[0].Pattern[0], MakePatternCell('G', 2, true, true));

    std::vector<ReversePrimer> primers;
    Helper_DefineReversePrimers(log, dictionary, primers, {"AACGR"}, {}, false, 3, false, true);
    ASSERT_EQ(primers.size(), 1u);
    EXPECT_EQ(primers[0].PatternLength(), 5u);
    // AACGR is stored reverse-complemented as YCGTT, so the first cell is built from Y with the
    // settings 3, false, true.
    EXPECT_EQ(primers[0].Pattern[0], MakePatternCell('Y', 3, false, true));
}

// The stops, as the driver will show them: the helpers write nothing of a
// stop themselves, neither on the console nor in the transcript.
TEST(DefineRecords, StopsWithTheirTexts)
{
    const std::string bad = TestData("patterns/bad_pattern.txt");
    const std::string three = TestData("patterns/forward_three.txt");
    const std::string ambiguous = TestData("patterns/ambiguous_second.txt");
    const std::string missing = TestData("patterns/no_such_dictionary.txt");
    const std::string isoschizomers = TestData("patterns/enzymes_isoschizomers.txt");
    struct Case {
        Selection selection;
        std::string stop;
        std::string transcriptBefore;  // dictionary warnings, transcript only
    };
    // ACGU in a named list is in one case, so it is taken as a literal and refused for its U;
    // having no name, its stop names only the pattern. Listed names follow the dictionary's
    // upper-case byte order: 27F, 515F and 8F come before bad1 because digits sort below letters.
    const std::vector<Case> cases = {
        {{Kind::Forward, {bad}, {}},
         std::string("\nERROR: Invalid Forward Primer pattern ACGU (with name bad1).") + AbortTrailer,
         ""},
        {{Kind::Reverse, {bad}, {}}, std::string("\nERROR: Invalid Reverse Primer ACGU (with name bad1).") + AbortTrailer, ""},
        {{Kind::Enzyme, {}, {"G^A^C"}}, std::string("\nERROR: Invalid Enzyme pattern G^A^C.") + AbortTrailer, ""},
        {{Kind::Forward, {three}, {"27F", "ACGU"}},
         std::string("\nERROR: Invalid Forward Primer pattern ACGU.") + AbortTrailer,
         ""},
        {{Kind::Forward, {three, ambiguous}, {}},
         FileError(ambiguous, "line 3: the name 27F was given another pattern before"),
         "\n*****     ERROR: ambiguous pattern: 27F (two different definitions with the same name)\n"},
        {{Kind::Enzyme, {missing}, {}}, FileError(missing, "the file cannot be opened: No such file or directory"), ""},
        // Mixed case and no entry: a name the dictionary lacks, never the
        // degenerate site B-S-A-I. Checked before any record is built.
        {{Kind::Enzyme, {isoschizomers}, {"ACGU", "HhaI", "BsaI"}},
         NotInDictionary("Enzyme BsaI", "enzyme dictionary",
                         "; its names are: HaeIII HhaI.\nThe closest name is HhaI.", "Dictionary files: " + isoschizomers + "."),
         "\n*****     WARNING: pattern: GCG^C with name: CfoI already exists with name: HhaI (ignoring second "
         "definition)\n"},
        {{Kind::Enzyme, {}, {"HhaI"}},
         NotInDictionary("Enzyme HhaI", "enzyme dictionary", ", which is empty.", "No dictionary file is named."),
         ""},
        {{Kind::Forward, {three, bad}, {"27F", "Bac8f"}},
         NotInDictionary("Forward primer Bac8f", "forward primer dictionary", "; its names are: 27F 515F 8F bad1 good1.",
                         "Dictionary files: " + three + " " + bad + "."),
         ""},
        {{Kind::Reverse, {}, {"Univ1492R"}},
         NotInDictionary("Reverse primer Univ1492R", "reverse primer dictionary", ", which is empty.", "No dictionary file is named."),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        std::ostringstream log;
        ConsoleCapture capture;
        try {
            Define(c.selection, log);
            // Reached only if Define returns instead of throwing.
            ADD_FAILURE() << "no stop";
        } catch (const RunError& error) {
            EXPECT_EQ(error.Text(), c.stop);
        }
        EXPECT_EQ(capture.Text(), "");
        EXPECT_EQ(log.str(), c.transcriptBefore);
    }
}

// Second names resolve to their kept entry and literal patterns are taken
// as written; each such item is noted once for the console.
TEST(DefineRecords, NotesOnNamedItems)
{
    struct Case {
        Selection selection;
        Names records;
        Names notes;
    };
    // A note is given once per spelling: G^AATTC given twice gives one note, while CfoI and cfoi
    // get one each. Entry names, and patterns found under a name such as agagtttgatcctggctcag,
    // give none.
    const std::vector<Case> cases = {
        {{Kind::Enzyme,
          {TestData("patterns/enzymes_isoschizomers.txt")},
          {"CfoI", "G^AATTC", "HhaI", "G^AATTC", "cfoi"}},
         {"HhaI", "G^AATTC", "HhaI", "G^AATTC", "HhaI"},
         {"CfoI is analysed as HhaI (same site)",
          "Enzyme G^AATTC is not a dictionary name: it is analysed as a literal pattern",
          "cfoi is analysed as HhaI (same site)"}},
        {{Kind::Forward, {TestData("patterns/duplicates_long.txt")}, {"fp_alias_1", "fp_kept_A"}},
         {"fp_kept_A", "fp_kept_A"},
         {"fp_alias_1 is analysed as fp_kept_A (same site)"}},
        {{Kind::Reverse, {}, {"aacgr"}}, {"aacgr"},
         {"Reverse primer aacgr is not a dictionary name: it is analysed as a literal pattern"}},
        {{Kind::Forward, {TestData("patterns/forward_three.txt")}, {"515f", "agagtttgatcctggctcag"}},
         {"515f", "8F"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records.front());
        std::ostringstream log;
        ConsoleCapture capture;
        Names notes;
        EXPECT_EQ(Define(c.selection, log, &notes), c.records);
        EXPECT_EQ(notes, c.notes);
    }
}
