#include "util/TxtUtils.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppendDateTime, StampForAKnownInstant)
{
    std::string text = "res_";
    AppendDateTime(text, 1262304000);  // 2010-01-01 00:00:00 UTC
    EXPECT_EQ(text, "res_UTC_2010_01Jan_01_Time_00_00_00");

    std::string other;
    AppendDateTime(other, 1241082307);  // 2009-04-30 09:05:07 UTC
    EXPECT_EQ(other, "UTC_2009_04Apr_30_Time_09_05_07");
}
