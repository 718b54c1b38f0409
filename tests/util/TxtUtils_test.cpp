/*
 * Checks text helpers with table-driven rows: UTC timestamps appended for a given instant or
 * clock, exact yes/no words, texts that denote zero, and removal of one trailing line-end
 * character. It also covers upper-casing of only a to z and a case-insensitive edit distance. The
 * line-end and upper-case helpers are checked in both their std::string and null-terminated char
 * array forms, and each suite names its rows so a failing row can be identified.
 */
#include "util/TxtUtils.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

struct StampCase {
    const char* label;
    // The instant is given in seconds since the epoch.
    std::time_t when;
    const char* stamp;
};

class TimeStamp : public ::testing::TestWithParam<StampCase> {};

TEST_P(TimeStamp, AppendedForAGivenInstant)
{
    std::string text = "res_";
    // AppendDateTime appends, so the "res_" prefix must survive unchanged before the stamp.
    AppendDateTime(text, GetParam().when);
    EXPECT_EQ(text, std::string("res_") + GetParam().stamp);
}

// The stamp is UTC as UTC_year_month-number-and-abbreviation_day_Time_hour_minute_second, each
// number zero-padded, as single_digits shows with 04Apr, 09 and 05. The rows cover the epoch, a
// year's last second and a leap day.
INSTANTIATE_TEST_SUITE_P(
    Instants, TimeStamp,
    ::testing::Values(StampCase{"new_year", 1262304000, "UTC_2010_01Jan_01_Time_00_00_00"},
                      StampCase{"single_digits", 1241082307, "UTC_2009_04Apr_30_Time_09_05_07"},
                      StampCase{"year_end", 1704067199, "UTC_2023_12Dec_31_Time_23_59_59"},
                      StampCase{"leap_day", 1709209809, "UTC_2024_02Feb_29_Time_12_30_09"},
                      StampCase{"epoch", 0, "UTC_1970_01Jan_01_Time_00_00_00"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST(AppendCurrentDateTime, TakesTheTimeFromTheGivenClock)
{
    std::string text = "res_";
    // The clock is passed in as a callable, so the current-time form can be checked against a
    // fixed instant, the same one as the new_year row.
    AppendCurrentDateTime(text, [] { return std::time_t{1262304000}; });
    EXPECT_EQ(text, "res_UTC_2010_01Jan_01_Time_00_00_00");
}

struct WordCase {
    std::string text;
    bool yes;
    bool no;
};

class YesNoWord : public ::testing::TestWithParam<WordCase> {};

TEST_P(YesNoWord, ExactUpperCaseWordsOnly)
{
    EXPECT_EQ(CheckYes(GetParam().text), GetParam().yes);
    EXPECT_EQ(CheckNo(GetParam().text), GetParam().no);
}

// Only Y, T, YES, TRUE and N, F, NO, FALSE are accepted, exactly and in upper case. Lower or mixed
// case, surrounding spaces, prefixes, longer words and digits are rejected by both. The last row
// is Y followed by a null character with an explicit length of 2, so the whole string counts, not
// the text up to the null.
INSTANTIATE_TEST_SUITE_P(
    Words, YesNoWord,
    ::testing::Values(WordCase{"Y", true, false}, WordCase{"T", true, false}, WordCase{"YES", true, false},
                      WordCase{"TRUE", true, false}, WordCase{"N", false, true}, WordCase{"F", false, true},
                      WordCase{"NO", false, true}, WordCase{"FALSE", false, true}, WordCase{"yes", false, false},
                      WordCase{"Yes", false, false}, WordCase{"no", false, false}, WordCase{"YES ", false, false},
                      WordCase{" NO", false, false}, WordCase{"YE", false, false}, WordCase{"TRUEE", false, false},
                      WordCase{"1", false, false}, WordCase{"0", false, false}, WordCase{"", false, false},
                      WordCase{std::string("Y\0", 2), false, false}),
    [](const auto& row) { return CaseName(row.index, row.param.text); });

struct ZeroCase {
    const char* text;
    bool allZeros;
    bool allZerosDouble;
};

class ZeroText : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroText, RecognisesTextsDenotingZero)
{
    EXPECT_EQ(CheckAllZeros(GetParam().text), GetParam().allZeros) << '"' << GetParam().text << '"';
    EXPECT_EQ(CheckAllZerosDouble(GetParam().text), GetParam().allZerosDouble) << '"' << GetParam().text << '"';
}

// CheckAllZeros accepts only one or more '0'. CheckAllZerosDouble also accepts a '.' or ',' mark,
// even standing alone. Both reject the empty text, spaces, a sign, an exponent and any non-zero
// digit.
INSTANTIATE_TEST_SUITE_P(Texts, ZeroText,
                         ::testing::Values(ZeroCase{"0", true, true}, ZeroCase{"000", true, true},
                                           ZeroCase{"", false, false}, ZeroCase{"0.0", false, true},
                                           ZeroCase{"0,000", false, true}, ZeroCase{".", false, true},
                                           ZeroCase{",", false, true}, ZeroCase{"0.01", false, false},
                                           ZeroCase{"10", false, false}, ZeroCase{" 0", false, false},
                                           ZeroCase{"0 ", false, false}, ZeroCase{"-0", false, false},
                                           ZeroCase{"0e0", false, false}),
    [](const auto& row) { return CaseName(row.index, row.param.text); });

struct LineEndCase {
    std::string text;
    std::string trimmed;
};

class LineEnd : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnd, RemovesOneTrailingCharacter)
{
    std::string text = GetParam().text;
    RemoveTrailing_CR_NL(text);
    EXPECT_EQ(text, GetParam().trimmed);

    // The char array overload needs a terminator, so the text is copied into a vector and a null
    // is appended.
    std::vector<char> array(GetParam().text.begin(), GetParam().text.end());
    array.push_back('\0');
    RemoveTrailing_CR_NL(array.data());
    EXPECT_EQ(std::string(array.data()), GetParam().trimmed);
}

// Only the last character goes, and only if it is '\r' or '\n'. So "abc\r\n" keeps its '\r', a
// '\r' inside the text stays, and an empty text is left as it is.
INSTANTIATE_TEST_SUITE_P(Texts, LineEnd,
                         ::testing::Values(LineEndCase{"abc\r\n", "abc\r"}, LineEndCase{"abc\r", "abc"},
                                           LineEndCase{"abc\n", "abc"}, LineEndCase{"abc\n\r", "abc\n"},
                                           LineEndCase{"abc", "abc"}, LineEndCase{"a\rb", "a\rb"},
                                           LineEndCase{"\n", ""}, LineEndCase{"", ""},
                                           LineEndCase{"abc ", "abc "}),
    [](const auto& row) { return CaseName(row.index, row.param.text); });

struct UpperCase {
    std::string text;
    std::string upper;
};

class ToUpper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(ToUpper, OnlyLettersAToZChange)
{
    std::vector<char> array(GetParam().text.begin(), GetParam().text.end());
    array.push_back('\0');
    CharArrayToUpper(array.data());
    EXPECT_EQ(std::string(array.data()), GetParam().upper);

    std::string text = GetParam().text;
    CharArrayToUpper(text);
    EXPECT_EQ(text, GetParam().upper);
}

// Characters just outside the letter ranges, such as @ [ ` {, and bytes outside ASCII stay
// unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, ToUpper,
                         ::testing::Values(UpperCase{"yes", "YES"}, UpperCase{"acgt-n^ryk", "ACGT-N^RYK"},
                                           UpperCase{"MiXeD 12 _x_", "MIXED 12 _X_"}, UpperCase{"", ""},
                                           UpperCase{"az@[`{", "AZ@[`{"}, UpperCase{"\xe9t\xe9", "\xe9T\xe9"}),
    [](const auto& row) { return CaseName(row.index, row.param.text); });

}  // namespace

namespace {

struct DistanceCase {
    const char* a;
    const char* b;
    std::size_t distance;
};

class EditDistance : public ::testing::TestWithParam<DistanceCase> {};

// Symmetric, so every row is checked both ways round.
TEST_P(EditDistance, CountsSingleCharacterEditsIgnoringCase)
{
    const DistanceCase& c = GetParam();
    EXPECT_EQ(CaseInsensitiveEditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(CaseInsensitiveEditDistance(c.b, c.a), c.distance);
}

// Each single-character insertion, deletion or substitution costs one, and case differences cost
// nothing. Ratio to Ratoi costs 2, so swapping neighbours is not one edit, and inserting DNA_
// costs 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditDistance,
    ::testing::Values(DistanceCase{"", "", 0}, DistanceCase{"", "abc", 3},
                      DistanceCase{"DNA_File_Names", "dna_file_names", 0},
                      DistanceCase{"Foward_Output_File_Name", "Forward_Output_File_Name", 1},
                      DistanceCase{"Ratio", "Ratoi", 2}, DistanceCase{"kitten", "sitting", 3},
                      DistanceCase{"Max_Degeneration", "Max_DNA_Degeneration", 4}, DistanceCase{"abc", "xyz", 3}),
    [](const auto& row) { return "case" + std::to_string(row.index); });

}  // namespace
