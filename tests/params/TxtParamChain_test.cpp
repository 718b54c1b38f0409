/*
 * Checks registration and lookup on a parameter chain: defaults written into the bound variables,
 * refusal of a taken name, case-sensitive lookup, category ordering, and the counts of default,
 * set and required parameters before and after a read.
 */
#include "TestChain.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(AddParam, StoresDefaultsAndEmptiesLists)
{
    std::vector<std::string> files{"left over"};
    std::string text = "left over";
    TxtParamChain chain;
    // Registering a list empties the bound vector, and registering a scalar overwrites the
    // variable with its default.
    chain.AddParam("Files", "Input", 1, files, true, nullptr);
    chain.AddParam("Text", "Input", 1, std::string("default"), text, false);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(text, "default");

    TestChain test;
    EXPECT_EQ(test.Count, 4);
    EXPECT_EQ(test.Limit, -1);
    EXPECT_FALSE(test.Flag);
    EXPECT_EQ(test.Ratio, 0.5);
    EXPECT_EQ(test.Letter, 'x');
    EXPECT_EQ(test.Title, "");
}

TEST(AddParam, TakenNameThrowsWithTheRegisteredParameter)
{
    TestChain test;
    std::int32_t other = 0;
    try {
        // The duplicate exception carries the parameter registered first, and category 9 is not
        // added by the refused call.
        test.Chain.AddParam("Count", "Other", 9, 1, other, false, nullptr);
        FAIL() << "no exception";
    } catch (const TxtParamDuplicate& e) {
        EXPECT_EQ(e.Param(), test.Chain.FindParam("Count"));
    }
    // 2147483647 is what the search returns when no category is greater.
    EXPECT_EQ(test.Chain.FindFirstCategoryGreaterThan(4), 2147483647);
}

TEST(TxtParamChain, FindParamIsCaseSensitive)
{
    TestChain test;
    ASSERT_NE(test.Chain.FindParam("Limit"), nullptr);
    EXPECT_EQ(test.Chain.FindParam("Limit")->Dict(), &test.NoLimit);
    EXPECT_EQ(test.Chain.FindParam("limit"), nullptr);
    EXPECT_EQ(test.Chain.FindParam("Limi"), nullptr);
}

TEST(TxtParamChain, CategoriesInAscendingOrder)
{
    TestChain test;
    // Categories come back in ascending order although TestChain registered them as 1, 3, 4, 1, 3,
    // 4; an empty chain has none.
    EXPECT_EQ(test.Chain.FindFirstCategoryGreaterThan(-1), 1);
    EXPECT_EQ(test.Chain.FindFirstCategoryGreaterThan(1), 3);
    EXPECT_EQ(test.Chain.FindFirstCategoryGreaterThan(3), 4);
    EXPECT_EQ(test.Chain.FindFirstCategoryGreaterThan(4), 2147483647);
    EXPECT_STREQ(test.Chain.FindCategoryName(3), "Numbers");
    EXPECT_EQ(test.Chain.FindCategoryName(2), nullptr);
    EXPECT_EQ(TxtParamChain().FindFirstCategoryGreaterThan(-1), 2147483647);
}

TEST(TxtParamChain, CountsFollowAssignments)
{
    TestChain test;
    // Ten parameters, all at their defaults, with the required Files not yet set.
    EXPECT_EQ(test.Chain.CountDefaults(), 10);
    EXPECT_EQ(test.Chain.CountNonDefaults(), 0);
    EXPECT_EQ(test.Chain.CountRequiredNonSet(), 1);

    // A Files line holding only blanks still counts as set, and Count 4 counts as set although it
    // equals the default.
    std::istringstream in("Files\t \nCount 4\n");
    test.Chain.ReadFromStream(in);
    EXPECT_EQ(test.Chain.CountDefaults(), 8);
    EXPECT_EQ(test.Chain.CountNonDefaults(), 2);
    EXPECT_EQ(test.Chain.CountRequiredNonSet(), 0);
}

}  // namespace
