/*
 * Compares the two listings of TestChain, the grouped one and the one by category, against golden
 * files after reading a representative parameter text or an empty one, and checks both listings
 * for a chain with no parameters.
 */
#include "TestChain.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Some parameters set (symbolic values, a list on several lines, a quoted
// text), the rest at their defaults, the required one set.
constexpr const char* RepresentativeFile =
    "Files \"first.fa second.fa\"\n"
    "Files third.fa\n"
    "Limit no\n"
    "Histos NONE\n"
    "Flag yes\n"
    "Title \"a title with blanks\"\n"
    "Numbers \"3 NO 0\"\n"
    "Reals \"1.25 -2\"\n";

struct Listings {
    std::string grouped;
    std::string byCategory;
};

// Any read error propagates out of this helper and fails the calling test.
Listings ListAfterReading(const std::string& fileText)
{
    TestChain test;
    std::istringstream in(fileText);
    test.Chain.ReadFromStream(in);
    std::ostringstream grouped;
    std::ostringstream byCategory;
    test.Chain.WriteToStream(grouped);
    test.Chain.WriteComprehensiveToStream(byCategory);
    return {grouped.str(), byCategory.str()};
}

TEST(WriteToStream, SetDefaultAndRequiredSections)
{
    ExpectMatchesGolden(ListAfterReading(RepresentativeFile).grouped, "params/grouped_listing.txt");
    ExpectMatchesGolden(ListAfterReading("").grouped, "params/grouped_listing_nothing_set.txt");
}

TEST(WriteComprehensiveToStream, CategoriesInAscendingNumber)
{
    ExpectMatchesGolden(ListAfterReading(RepresentativeFile).byCategory, "params/category_listing.txt");
}

TEST(WriteListings, EmptyChain)
{
    const TxtParamChain chain;
    std::ostringstream grouped;
    std::ostringstream byCategory;
    chain.WriteToStream(grouped);
    chain.WriteComprehensiveToStream(byCategory);
    // An empty chain still writes a row of '=' in the grouped listing, while the category listing
    // writes nothing.
    EXPECT_EQ(grouped.str(), "==================================================\n");
    EXPECT_EQ(byCategory.str(), "");
}

}  // namespace
