#include "params/TxtParamDict.h"

#include <gtest/gtest.h>

namespace {

struct CompareCase {
    const char* a;
    const char* b;
    bool less;
};

TEST(UppercaseConstCharCmp, ComparesUpperCaseFormsAsSignedCharacters)
{
    const CompareCase cases[] = {
        {"no", "NO", false},     {"NO", "no", false},  {"all", "NONE", true}, {"NONE", "all", false},
        {"AB", "abc", true},     {"abc", "AB", false}, {"", "a", true},       {"", "", false},
        {"a", "B", true},        // 'a' > 'B' as bytes, but 'A' < 'B'
        {"a", "_", true},        // '_' lies between 'Z' and 'a'
        {"\xE9", "A", true},     // a high byte is negative as a signed character
        {"A", "A\xE9", false},   // ... so it sorts before the end of the shorter text
        {"A\xE9", "A", true},
    };
    const UppercaseConstCharCmp less;
    for (const CompareCase& c : cases) EXPECT_EQ(less(c.a, c.b), c.less) << '"' << c.a << "\" < \"" << c.b << '"';
}

TEST(TxtParamDict, SymbolsMatchInAnyCaseAndFirstEntryStays)
{
    TxtParamDict dict{{"ALL", "0"}, {"NONE", "-1"}};
    EXPECT_FALSE(dict.insert({"none", "7"}).second);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict.at("None"), "-1");
    EXPECT_EQ(dict.begin()->first, "ALL");
    EXPECT_EQ(dict.count("NO"), 0u);
}

}  // namespace
