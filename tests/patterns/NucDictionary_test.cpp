/*
 * Pins down how NucDictionary::Read parses dictionary lines, settles names and patterns that meet
 * twice, and reports what it rejects, along with its case-insensitive comparisons, lookups and
 * listing. Most tests read a string into a fresh dictionary and compare four results: Read's
 * return value, the entries in the dictionary's own order, the exact text written to the messages
 * stream, and the duplicate pairs. The message builders repeat Read's wording character for
 * character, so a change of wording there must be made here too.
 */
#include "patterns/NucDictionary.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the entries in the order the dictionary iterates them, which the expectations follow,
// e.g. pr0 before pr1.
Entries EntriesOf(const NucDictionary& dictionary)
{
    return Entries(dictionary.Entries().begin(), dictionary.Entries().end());
}

// Lists each pair as kept name, then the ignored name, in the order Duplicates() holds them.
Pairs PairsOf(const NucDictionary& dictionary)
{
    Pairs pairs;
    for (const auto& p : dictionary.Duplicates().Pairs()) pairs.emplace_back(p.KeptName, p.Duplicate);
    return pairs;
}

// Written when a name returns, ignoring case, with a pattern equal ignoring case; the line adds
// nothing.
std::string Duplicate(const std::string& name)
{
    return "\n*****     WARNING: duplicate pattern with name: " + name + " (ignoring second definition)\n";
}

// Written when a name returns with another pattern; Read stops at that line and returns false.
std::string Ambiguous(const std::string& name)
{
    return "\n*****     ERROR: ambiguous pattern: " + name + " (two different definitions with the same name)\n";
}

// Written when a new name brings a pattern an entry already has; the pair of kept name and new
// name is recorded.
std::string Equal(const std::string& pattern, const std::string& newName, const std::string& keptName)
{
    return "\n*****     WARNING: pattern: " + pattern + " with name: " + newName + " already exists with name: " +
           keptName + " (ignoring second definition)\n";
}

struct ReadCase {
    std::string what;
    std::string input;
    bool result;
    Entries entries;
    std::string messages;
    Pairs duplicates;
};

std::vector<ReadCase> FormatCases()
{
    // In longPatternLine, 250 characters and a blank fill 251 places, so the ten-letter pattern
    // starts at place 252 and only its first four letters fall inside the first 255.
    const std::string name254(254, 'n');
    const std::string name255(255, 'n');
    // A pattern that runs past the examined part of its line is cut there.
    const std::string longPatternLine = std::string(250, 'p') + " ACGTACGTAC";
    // A name with only blanks after it gets an empty pattern, while a bare name is invalid.
    // Invalid lines make Read return false, yet later lines are still stored. A quote or semicolon
    // inside a name is part of it. A carriage return never joins a pattern, even inside an open
    // quote.
    return {
        {"empty input", "", true, {}, "", {}},
        {"only comments and blank lines", "; forward primers\n\n   \n\t; indented\n\r\n", true, {}, "", {}},
        {"name and pattern", "fp1 AGAGTTTGATCMTGGCTCAG\n", true, {{"fp1", "AGAGTTTGATCMTGGCTCAG"}}, "", {}},
        {"indented, remark after the pattern", "   enz1\tG^AATTC cuts after G\n", true, {{"enz1", "G^AATTC"}}, "", {}},
        {"blanks and tabs between", "fp1 \t \tACGT\n", true, {{"fp1", "ACGT"}}, "", {}},
        {"vertical tab and form feed skipped", "\v\f fp1 ACGT\n", true, {{"fp1", "ACGT"}}, "", {}},
        {"quoted pattern keeps its blank", "fp5 \"ACG T\" remark\n", true, {{"fp5", "ACG T"}}, "", {}},
        {"unterminated quote runs to the end", "fp5 \"ACG T\n", true, {{"fp5", "ACG T"}}, "", {}},
        {"empty quotes", "fp5 \"\"\n", true, {{"fp5", ""}}, "", {}},
        {"name followed only by blanks", "fp5   \n", true, {{"fp5", ""}}, "", {}},
        {"name of visible ASCII and DEL", "a\"b;c\x7f ACGT\n", true, {{"a\"b;c\x7f", "ACGT"}}, "", {}},
        {"name alone is invalid, reading goes on", "fp6\nfp1 ACGT\n", false, {{"fp1", "ACGT"}}, "", {}},
        {"line starting with a control character", "\x01" "fp ACGT\nfp1 ACGT\n", false, {{"fp1", "ACGT"}}, "", {}},
        {"name followed by a byte above 127", "fp\x80 ACGT\n", false, {}, "", {}},
        {"name followed by a control character", "fp\x01 ACGT\n", false, {}, "", {}},
        {"last line without line break", "fp1 ACGT\nfp2 GGCC", true, {{"fp1", "ACGT"}, {"fp2", "GGCC"}}, "", {}},
        {"CR LF line ends", "fp1 ACGT\r\nfp2\r\nfp3 \"GG\r\n", false, {{"fp1", "ACGT"}, {"fp3", "GG"}}, "", {}},
        // The blank after a 254-character name is the last examined one: its
        // pattern lies beyond, and an entry without it would be wrong.
        {"name of 254 characters", name254 + " ACGT\n", false, {}, "", {}},
        {"name of 255 characters", name255 + " ACGT\n", false, {}, "", {}},
        // A pattern cut where reading stops is refused, not shortened.
        {"pattern cut at 255 characters", longPatternLine + "\n", false, {}, "", {}},
    };
}

// Names are compared ignoring case and the first spelling is kept. Patterns are compared as text
// ignoring case, so ACGR and ACGG stay apart. A repeated ignored line warns each time but adds no
// second pair; only a spelling that differs, as PR2, makes a new one.
std::vector<ReadCase> ConflictCases()
{
    return {
        {"repeated definition in other case", "pr1 ACGT\nPR1 acgt\n", true, {{"pr1", "ACGT"}}, Duplicate("PR1"), {}},
        {"first spelling of a name is kept", "Pr1 ACGT\npR1 ACGT\n", true, {{"Pr1", "ACGT"}}, Duplicate("pR1"), {}},
        {"ambiguous name stops reading",
         "pr1 ACGT\npr0 TTTT\npr1 ACGA\npr2 GGGG\nbad\n",
         false,
         {{"pr0", "TTTT"}, {"pr1", "ACGT"}},
         Ambiguous("pr1"),
         {}},
        {"equal pattern under a new name",
         "pr1 ACGT\npr2 acgt\n",
         true,
         {{"pr1", "ACGT"}},
         Equal("acgt", "pr2", "pr1"),
         {{"pr1", "pr2"}}},
        {"equality is textual, not by base sets", "pr1 ACGR\npr2 ACGG\n", true, {{"pr1", "ACGR"}, {"pr2", "ACGG"}}, "", {}},
        {"the same ignored line twice gives one pair",
         "pr1 ACGT\npr2 ACGT\npr2 ACGT\n",
         true,
         {{"pr1", "ACGT"}},
         Equal("ACGT", "pr2", "pr1") + Equal("ACGT", "pr2", "pr1"),
         {{"pr1", "pr2"}}},
        {"ignored name in another case gives a second pair",
         "pr1 ACGT\npr2 ACGT\nPR2 ACGT\n",
         true,
         {{"pr1", "ACGT"}},
         Equal("ACGT", "pr2", "pr1") + Equal("ACGT", "PR2", "pr1"),
         {{"pr1", "pr2"}, {"pr1", "PR2"}}},
        {"two empty patterns are equal", "e1 \"\"\ne2\t\n", true, {{"e1", ""}}, Equal("", "e2", "e1"), {{"e1", "e2"}}},
    };
}

// Each case gets its own dictionary and streams, so no entry or message carries over, and
// SCOPED_TRACE names a failing case by its description.
void CheckCases(const std::vector<ReadCase>& cases)
{
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        NucDictionary dictionary;
        std::istringstream in(c.input);
        std::ostringstream messages;
        EXPECT_EQ(dictionary.Read(in, messages), c.result);
        EXPECT_EQ(EntriesOf(dictionary), c.entries);
        EXPECT_EQ(messages.str(), c.messages);
        EXPECT_EQ(PairsOf(dictionary), c.duplicates);
    }
}

}  // namespace

TEST(NucDictionaryRead, FormatRules) { CheckCases(FormatCases()); }

TEST(NucDictionaryRead, ConflictRules) { CheckCases(ConflictCases()); }

// Lines longer than the reader's line limit must neither stall the reader
// nor have their tail read as a line of its own.
TEST(NucDictionaryRead, OverlongLinesAreReadWhole)
{
    // Both lines run 70000 characters past the line limit; zz1 and fp9 sit in their tails and must
    // not turn into entries.
    const std::string longComment = ";" + std::string(70000, 'a') + "zz1 ACGT\n";
    const std::string longEntry = "fp0 ACGT" + std::string(70000, ' ') + "fp9 GGGG\n";
    NucDictionary dictionary;
    std::istringstream in(longComment + longEntry + "fp1 TTTT\n");
    std::ostringstream messages;
    EXPECT_TRUE(dictionary.Read(in, messages));
    EXPECT_EQ(EntriesOf(dictionary), (Entries{{"fp0", "ACGT"}, {"fp1", "TTTT"}}));
    EXPECT_EQ(messages.str(), "");
}

TEST(NucDictionaryRead, SecondInputMeetsTheEntriesOfTheFirst)
{
    NucDictionary dictionary;
    std::ostringstream messages;
    std::istringstream first("pr1 ACGT\npr2 GGCC\n");
    // Checked against the first read's entries. PR2 ggcc repeats pr2, and acgt is pr1's pattern
    // under the new name pr3. pr2 TTTT contradicts pr2, which stops the read before pr4.
    std::istringstream second("PR2 ggcc\npr3 acgt\npr2 TTTT\npr4 AAAA\n");
    EXPECT_TRUE(dictionary.Read(first, messages));
    EXPECT_FALSE(dictionary.Read(second, messages));
    EXPECT_EQ(EntriesOf(dictionary), (Entries{{"pr1", "ACGT"}, {"pr2", "GGCC"}}));
    EXPECT_EQ(messages.str(), Duplicate("PR2") + Equal("acgt", "pr3", "pr1") + Ambiguous("pr2"));
    EXPECT_EQ(PairsOf(dictionary), (Pairs{{"pr1", "pr3"}}));
}

// A path that cannot be opened and a stream already in a bad state both make Read return false
// without writing a message or storing an entry.
TEST(NucDictionaryRead, UnreadableInputFailsSilently)
{
    NucDictionary dictionary;
    std::ostringstream messages;
    EXPECT_FALSE(dictionary.Read(TestData("patterns/no_such_dictionary.txt"), messages));

    std::istringstream broken("fp1 ACGT\n");
    broken.setstate(std::ios::badbit);
    EXPECT_FALSE(dictionary.Read(broken, messages));
    EXPECT_EQ(dictionary.Size(), 0u);
    EXPECT_EQ(messages.str(), "");
}

TEST(NucDictionaryRead, ShippedDictionariesLoad)
{
    // The counts fix the number of entries in each shipped file; editing those files means
    // changing them here.
    const std::vector<std::pair<std::string, std::size_t>> files = {
        {"forward_primers.txt", 7}, {"reverse_primers.txt", 8}, {"enzymes.txt", 28}};
    for (const auto& [file, size] : files) {
        SCOPED_TRACE(file);
        NucDictionary dictionary;
        std::ostringstream messages;
        EXPECT_TRUE(dictionary.Read(ShippedDictionary(file), messages));
        EXPECT_EQ(dictionary.Size(), size);
    }
}

TEST(UppercaseStringsCmp, OrdersByUpperCaseSignedBytes)
{
    struct Case {
        std::string a;
        std::string b;
        bool less;
    };
    // Letters are raised to upper case before bytes are compared as signed chars. So aZ precedes
    // a_ because Z (90) is below _ (95), and a_ does not precede az since z becomes Z. \x80 is
    // negative as a signed char and precedes A. 27F precedes 8F byte by byte. pr1 and PR1 are
    // equivalent, neither before the other.
    const std::vector<Case> cases = {
        {"abc", "ABD", true},  {"ABD", "abc", false}, {"pr1", "PR1", false}, {"PR1", "pr1", false},
        {"ab", "abc", true},   {"abc", "ab", false},  {"aZ", "a_", true},    {"a_", "az", false},
        {"\x80", "A", true},   {"", "a", true},       {"a", "", false},      {"27F", "8F", true},
    };
    const UppercaseStringsCmp less;
    for (const Case& c : cases) EXPECT_EQ(less(c.a, c.b), c.less) << c.a << " < " << c.b;
}

// True only for equal lengths whose letters match ignoring case. _ and DEL differ just in the bit
// that separates upper from lower case letters, so the last line checks that only letters are
// folded.
TEST(CaseInsensitiveStringCompare, SameLengthAndLettersIgnoringCase)
{
    EXPECT_TRUE(CaseInsensitiveStringCompare("acgT", "ACGt"));
    EXPECT_TRUE(CaseInsensitiveStringCompare("", ""));
    EXPECT_FALSE(CaseInsensitiveStringCompare("ACG", "ACGT"));
    EXPECT_FALSE(CaseInsensitiveStringCompare("ACGR", "ACGG"));
    EXPECT_FALSE(CaseInsensitiveStringCompare("a_", "A\x7f"));
}

// GetPattern looks up by name and GetName by pattern, both ignoring case and giving null when
// nothing matches; GetName returns the name as written, PR0 here.
TEST(NucDictionary, LookupIgnoresCase)
{
    NucDictionary dictionary;
    std::istringstream in("pr1 ACGT\nPR0 ggcc\n");
    ASSERT_TRUE(dictionary.Read(in));
    ASSERT_NE(dictionary.GetPattern("PR1"), nullptr);
    EXPECT_EQ(*dictionary.GetPattern("PR1"), "ACGT");
    EXPECT_EQ(dictionary.GetPattern("pr2"), nullptr);
    ASSERT_NE(dictionary.GetName("acgt"), nullptr);
    EXPECT_EQ(*dictionary.GetName("acgt"), "pr1");
    ASSERT_NE(dictionary.GetName("GGCC"), nullptr);
    EXPECT_EQ(*dictionary.GetName("GGCC"), "PR0");
    EXPECT_EQ(dictionary.GetName("ACG"), nullptr);
}

TEST(NucDictionary, WriteListsEntriesInNameOrder)
{
    NucDictionary dictionary;
    // Write follows UppercaseStringsCmp order, so aZ precedes a_x. Names are right-aligned in a
    // column of 20 before a tab, and a longer name is written whole.
    std::istringstream in("b ACGT\na_x GGCC\naZ TTAA\nname_longer_than_twenty G^AATTC\n");
    ASSERT_TRUE(dictionary.Read(in));
    std::ostringstream out;
    out << std::left;  // the listing lays out its own columns
    dictionary.Write(out);
    EXPECT_EQ(out.str(),
              "                  aZ\tTTAA\n"
              "                 a_x\tGGCC\n"
              "                   b\tACGT\n"
              "name_longer_than_twenty\tG^AATTC\n");
}

namespace {

// problems lists Problems() in file order; an empty list means every line is valid.
struct ProblemCase {
    const char* what;
    std::string input;
    std::vector<std::string> problems;
};

std::ostream& operator<<(std::ostream& out, const ProblemCase& c) { return out << c.what; }

class DictionaryProblems : public ::testing::TestWithParam<ProblemCase> {};

// Line numbers count physical lines from 1, blank and comment lines
// included, so the number is the one an editor shows.
TEST_P(DictionaryProblems, NameTheLineAndWhatIsWrong)
{
    NucDictionary dictionary;
    std::istringstream in(GetParam().input);
    std::ostringstream messages;
    // In these cases Read returns true exactly when no problem was recorded.
    EXPECT_EQ(dictionary.Read(in, messages), GetParam().problems.empty());
    EXPECT_EQ(dictionary.Problems(), GetParam().problems);
}

// In both cut cases the pattern's first letter stands at place 253 and eight letters end at 260,
// past 255. A name of 250, a blank and ACGT end exactly at 255, and the comment beyond is never
// examined. In the ambiguous case only the second input line is reported, since the one after it
// is never read.
const ProblemCase ProblemCases[] = {
    {"valid lines", "; c\n\nfp1 ACGT\n", {}},
    {"name alone after blank and comment lines", "\n; c\n\n  \nfp1 ACGT\nfp6\n",
     {"line 6: the name has no pattern after it"}},
    {"every invalid line, in file order", "fp6\nfp1 ACGT\n\x01" "fp ACGT\nfp\x80 ACGT\n",
     {"line 1: the name has no pattern after it",
      "line 3: the name holds a character that is not printable ASCII",
      "line 4: the name holds a character that is not printable ASCII"}},
    {"CR LF line ends", "fp1 ACGT\r\n\r\nfp2\r\n", {"line 3: the name has no pattern after it"}},
    {"name of 255 characters", "fp1 ACGT\n" + std::string(255, 'n') + " ACGT\n",
     {"line 2: the name is longer than 254 characters"}},
    // Only 255 characters of a line are read: a pattern cut there would be
    // a shorter, wrong site, analysed without a word.
    {"pattern cut by the line limit", std::string(251, 'n') + " ACGTACGT\nok ACGT\n",
     {"line 1: the pattern runs past the 255th character of the line, where reading stops"}},
    {"quoted pattern cut by the line limit", std::string(250, 'n') + " \"ACGTACGT\"\n",
     {"line 1: the pattern runs past the 255th character of the line, where reading stops"}},
    {"pattern ending at the limit, a comment after it", std::string(250, 'n') + " ACGT ; a note\n", {}},
    {"ambiguous name stops reading", "pr1 ACGT\npr1 ACGA\nbad\n",
     {"line 2: the name pr1 was given another pattern before"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, DictionaryProblems, ::testing::ValuesIn(ProblemCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(DictionaryProblems, FileThatCannotBeOpenedGivesTheSystemsReason)
{
    NucDictionary dictionary;
    std::ostringstream messages;
    EXPECT_FALSE(dictionary.Read(TestData("patterns/no_such_dictionary.txt"), messages));
    // The problem carries the system's reason for the failed open.
    EXPECT_EQ(dictionary.Problems(), std::vector<std::string>{"the file cannot be opened: No such file or directory"});
    // The next read starts afresh: problems belong to one file.
    std::istringstream good("fp1 ACGT\n");
    EXPECT_TRUE(dictionary.Read(good, messages));
    EXPECT_TRUE(dictionary.Problems().empty());
}

TEST(DictionaryProblems, DirectoryCannotBeRead)
{
    NucDictionary dictionary;
    std::ostringstream messages;
    // A directory gives the read failure, not the open failure, with the system's reason.
    EXPECT_FALSE(dictionary.Read(TestData("patterns"), messages));
    EXPECT_EQ(dictionary.Problems(), std::vector<std::string>{"the file could not be read: Is a directory"});
}

// A second name of a stored pattern leads to the kept entry, whatever the
// case it is written in; entries and unknown names are not duplicates.
TEST(NucDictionary, KeptNameOfDuplicate)
{
    NucDictionary dictionary;
    // HinP1I's site is written differently from GCG^C, so it stays an entry of its own.
    std::istringstream in("HhaI GCG^C\nCfoI gcg^c\nHinP1I G^CGC\n");
    std::ostringstream messages;
    ASSERT_TRUE(dictionary.Read(in, messages));
    for (const char* name : {"CfoI", "cfoi", "CFOI"}) {
        SCOPED_TRACE(name);
        const std::string* kept = dictionary.KeptNameOfDuplicate(name);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, "HhaI");
    }
    // A kept entry's own name and a name the dictionary lacks both give null.
    EXPECT_EQ(dictionary.KeptNameOfDuplicate("HhaI"), nullptr);
    EXPECT_EQ(dictionary.KeptNameOfDuplicate("BsaI"), nullptr);
}

}  // namespace
