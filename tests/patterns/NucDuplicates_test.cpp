/*
 * Tests NucDuplicates, the list of kept-name and duplicate-name pairs a dictionary builds while
 * reading, and the duplicates report a dictionary writes from it. Pairs are matched exactly, case
 * included. The report tests compare whole outputs with golden files.
 */
#include "patterns/NucDictionary.h"
#include "patterns/NucDuplicates.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Writes the duplicates filed under keptName in the order they were added, with the given
// separator between them; nothing when there are none.
std::string Enumerated(const NucDuplicates& duplicates, const std::string& keptName)
{
    std::ostringstream out;
    duplicates.EnumerateDuplicates(keptName, out, ", ");
    return out.str();
}

// Reads the dictionary file, expecting success, and returns its duplicates report under the given
// label.
std::string ReportOf(const std::string& dictionaryFile, const std::string& label)
{
    NucDictionary dictionary;
    std::ostringstream messages;
    EXPECT_TRUE(dictionary.Read(dictionaryFile, messages));
    std::ostringstream report;
    dictionary.CreateDuplicatesReport(report, label);
    return report.str();
}

}  // namespace

TEST(NucDuplicates, PairsAreUniqueAndCompareExactly)
{
    NucDuplicates duplicates;
    EXPECT_EQ(duplicates.MaxOriginalNameLength(), 0);
    EXPECT_EQ(duplicates.MaxDuplicateNameLength(), 0);

    duplicates.Add("enz1", "enzA");
    duplicates.Add("enz2", "enzLonger");
    duplicates.Add("enz1", "enzB");
    // The exact repeat of enz1 and enzA is dropped, leaving four pairs, while ENZA differs in case
    // and is kept.
    duplicates.Add("enz1", "enzA");
    duplicates.Add("enz1", "ENZA");
    EXPECT_EQ(duplicates.Pairs().size(), 4u);
    EXPECT_TRUE(duplicates.EntryExists("enz1", "ENZA"));
    EXPECT_FALSE(duplicates.EntryExists("ENZ1", "enzA"));
    EXPECT_TRUE(duplicates.OriginalNameExists("enz2"));
    EXPECT_FALSE(duplicates.OriginalNameExists("enzA"));
    EXPECT_EQ(duplicates.OriginalNameCount("enz1"), 3u);
    EXPECT_EQ(duplicates.OriginalNameCount("Enz1"), 0u);
    EXPECT_EQ(Enumerated(duplicates, "enz1"), "enzA, enzB, ENZA");
    EXPECT_EQ(Enumerated(duplicates, "enz2"), "enzLonger");
    EXPECT_EQ(Enumerated(duplicates, "enz3"), "");
    // The widths are those of the longest names seen: enz1 has 4 characters, enzLonger 9.
    EXPECT_EQ(duplicates.MaxOriginalNameLength(), 4);
    EXPECT_EQ(duplicates.MaxDuplicateNameLength(), 9);
}

TEST(CreateDuplicatesReport, NothingWithoutDuplicates)
{
    NucDictionary dictionary;
    // The repeated pr1 line is a same-name repeat, not a second name for a pattern, so no pair is
    // filed and the report is empty.
    std::istringstream in("pr1 ACGT\npr1 ACGT\npr2 GGCC\n");
    std::ostringstream messages;
    ASSERT_TRUE(dictionary.Read(in, messages));
    std::ostringstream report;
    dictionary.CreateDuplicatesReport(report, "Forward Primers");
    EXPECT_EQ(report.str(), "");
}

// Isoschizomers of the shipped enzymes: singular and plural groups, names
// shorter than the table header.
TEST(CreateDuplicatesReport, ShippedEnzymes)
{
    ExpectMatchesGolden(ReportOf(ShippedDictionary("enzymes.txt"), "Enzymes"),
                        "patterns/DuplicateEnzymes.txt");
}

// A duplicate name wider than the header widens the first column only.
TEST(CreateDuplicatesReport, LongDuplicateName)
{
    ExpectMatchesGolden(ReportOf(TestData("patterns/duplicates_long.txt"), "Forward Primers"),
                        "patterns/DuplicateForwardPrimers_long.txt");
}
