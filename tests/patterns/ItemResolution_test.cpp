/*
 * Checks how ResolveItem sorts an item typed by the user against a dictionary. An item can be an
 * entry found by name, a stored pattern, a second name of a stored pattern, a literal pattern, or
 * an unknown name. Each parameter row reads a fresh four-entry dictionary and compares kind, name
 * and pattern.
 */
#include "patterns/ItemResolution.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Kind = ResolvedItem::Kind;

struct ResolveCase {
    const char* item;
    Kind kind;
    const char* name;
    const char* pattern;
};

std::ostream& operator<<(std::ostream& out, const ResolveCase& c) { return out << c.item; }

class Resolve : public ::testing::TestWithParam<ResolveCase> {};

// A dictionary shaped like the shipped enzyme list: an isoschizomer kept
// under its first name, and names that are spelt in IUPAC letters.
TEST_P(Resolve, ItemAgainstTheDictionary)
{
    NucDictionary dictionary;
    // CfoI has HhaI's pattern, so reading keeps HhaI and files CfoI as its duplicate rather than
    // as an entry.
    std::istringstream in("HhaI GCG^C\nCfoI GCG^C\nHaeIII GG^CC\nRsaI GT^AC\n");
    std::ostringstream messages;
    ASSERT_TRUE(dictionary.Read(in, messages));
    const ResolveCase& c = GetParam();
    const ResolvedItem resolved = ResolveItem(c.item, dictionary);
    EXPECT_EQ(resolved.kind, c.kind);
    EXPECT_EQ(resolved.name, c.name);
    EXPECT_EQ(resolved.pattern, c.pattern);
}

// A text in one letter case, such as BSAI, is taken as a literal pattern. A mixed-case text with
// no entry, as BsaI or nG^AATTC, is an unknown name.
const ResolveCase ResolveCases[] = {
    {"HhaI", Kind::Entry, "HhaI", "GCG^C"},
    {"hhai", Kind::Entry, "hhai", "GCG^C"},
    {"gg^cc", Kind::StoredPattern, "HaeIII", "gg^cc"},
    {"CfoI", Kind::Duplicate, "HhaI", "GCG^C"},
    {"CFOI", Kind::Duplicate, "HhaI", "GCG^C"},
    {"G^AATTC", Kind::Literal, "G^AATTC", "G^AATTC"},
    {"g^aattc", Kind::Literal, "g^aattc", "g^aattc"},
    {"BSAI", Kind::Literal, "BSAI", "BSAI"},
    {"BsaI", Kind::UnknownName, "BsaI", ""},
    {"nG^AATTC", Kind::UnknownName, "nG^AATTC", ""},
};

// Rows are named case0, case1 and so on by index, since item texts such as G^AATTC hold characters
// a test name cannot.
INSTANTIATE_TEST_SUITE_P(Items, Resolve, ::testing::ValuesIn(ResolveCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(WrittenInOneCase, OnlyLettersCount)
{
    for (const char* text : {"", "ACGT", "acgt", "G^AATTC", "27F", "27f", "^-1"})
        EXPECT_TRUE(WrittenInOneCase(text)) << text;
    for (const char* text : {"BsaI", "HhaI", "aC", "27F-v2", "g^AATTC"}) EXPECT_FALSE(WrittenInOneCase(text)) << text;
}

}  // namespace
