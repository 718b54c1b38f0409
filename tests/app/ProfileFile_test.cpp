// Reading peak tables as instruments and spreadsheets export them: both
// separators, the column aliases, quotes, CR LF and byte order marks,
// exact decimals, and each fault stopping with its file, line and reason.
#include "app/profiles/DelimitedLine.h"
#include "app/profiles/ProfileDecimal.h"
#include "app/profiles/ProfileFile.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The reader has default options: no sample sheet and no dye ends, so the sample, enzyme and end
// come from their own columns. Every message names the file peaks.txt.
ObservedProfiles Read(const std::string& text)
{
    ProfileFileReader reader;
    std::istringstream in(text);
    reader.Read(in, "peaks.txt");
    return reader.Take();
}

// The outcome is turned into one string, so a table case compares a single message, and "no error"
// fails against any expected message.
std::string ReadError(const std::string& text)
{
    try {
        Read(text);
    } catch (const RunError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ProfileDecimal, ReadsExactMillionthsAndRefusesWhatIsNotADecimal)
{
    // Values are held in millionths: "101.25" gives 101250000, ".5" gives 500000 and "7." gives
    // 7000000. A point may lack digits on one side, but not on both, as "." below shows.
    EXPECT_EQ(ParseProfileDecimal("101"), 101000000U);
    EXPECT_EQ(ParseProfileDecimal("101.25"), 101250000U);
    EXPECT_EQ(ParseProfileDecimal(".5"), 500000U);
    EXPECT_EQ(ParseProfileDecimal("7."), 7000000U);
    // A seventh decimal is accepted when it is zero, so "0.0000010" is 1 millionth, while
    // "0.0000001" below is refused.
    EXPECT_EQ(ParseProfileDecimal("0.0000010"), 1U);
    // This is the largest value the test reads, just under 10^9; "1000000000" is refused.
    EXPECT_EQ(ParseProfileDecimal("999999999.999999"), 999999999999999U);
    // Signs, exponents, a decimal comma, a second point, inner spaces and words such as nan all
    // give an empty result.
    for (const char* bad : {"", ".", "-1", "+1", "1e3", "1,5", "1.2.3", "12 3", "0.0000001", "1000000000", "nan"})
        EXPECT_FALSE(ParseProfileDecimal(bad)) << bad;
}

TEST(ProfileDecimal, WritesWithoutTrailingZeros)
{
    // Trailing zeros are dropped, and so is a bare point, so 100000000 reads "100". Fractions
    // below one keep a leading zero, as in "0.000001" and "-0.5".
    EXPECT_EQ(ProfileDecimalText(101500000), "101.5");
    EXPECT_EQ(ProfileDecimalText(100000000), "100");
    EXPECT_EQ(ProfileDecimalText(1), "0.000001");
    EXPECT_EQ(ProfileDecimalText(-500000), "-0.5");
    // 0.1 and -2.3 are not exact as doubles, yet they give the whole millionths 100000 and
    // -2300000. An infinite value gives an empty result.
    EXPECT_EQ(MillionthsOf(0.1), 100000);
    EXPECT_EQ(MillionthsOf(-2.3), -2300000);
    EXPECT_FALSE(MillionthsOf(1.0 / 0.0));
}

TEST(DelimitedLine, SplitsQuotedAndTrimmedFields)
{
    // A tab anywhere in the line wins over a comma. A line with neither, such as one split by
    // semicolons, gives no separator.
    EXPECT_EQ(DetectSeparator("a\tb,c"), '\t');
    EXPECT_EQ(DetectSeparator("a,b"), ',');
    EXPECT_FALSE(DetectSeparator("a;b"));
    using Fields = std::vector<std::string>;
    // Unquoted fields are trimmed, a quoted field keeps its comma, and a doubled quote inside
    // quotes stands for one quote. A trailing separator adds an empty last field.
    EXPECT_EQ(SplitFields(" a , \"b, c\" ,\"say \"\"hi\"\"\",", ','), (Fields{"a", "b, c", "say \"hi\"", ""}));
    EXPECT_EQ(SplitFields("a\t\tb", '\t'), (Fields{"a", "", "b"}));
    // An unclosed quote, or text after a closing quote, refuses the whole line.
    EXPECT_FALSE(SplitFields("\"open,b", ','));
    EXPECT_FALSE(SplitFields("\"a\"x,b", ','));
}

TEST(ProfileFile, ReadsTabsWithAreasIntoProfilesInTheOrderFirstMet)
{
    // Rows group into profiles by sample, enzyme and end. "hhai" and "Forward" join the first
    // profile, which keeps the enzyme spelling it met first. The blank line holds no peak but
    // still counts as a line.
    const ObservedProfiles read = Read("sample\tenzyme\tend\tsize\tarea\n"
                                       "lake\tHhaI\tforward\t101.5\t200\n"
                                       "lake\tMspI\treverse\t55\t10.25\n"
                                       "\n"
                                       "lake\thhai\tForward\t60.25\t0\n"
                                       "soil\tHhaI\tforward\t300\t1\n");
    ASSERT_EQ(read.Profiles.size(), 3U);
    const ObservedProfile& first = read.Profiles[0];
    EXPECT_EQ(first.Sample, "lake");
    EXPECT_EQ(first.Enzyme, "HhaI");
    EXPECT_EQ(first.End, 0);
    EXPECT_EQ(first.Line, 2U);
    ASSERT_EQ(first.Peaks.size(), 2U);
    EXPECT_EQ(first.Peaks[1].Size, 60250000);
    EXPECT_EQ(first.Peaks[1].Line, 5U);
    // Areas 200 and 0 sum to 200, which is 200000000 in millionths.
    EXPECT_EQ(first.TotalArea, 200000000U);
    EXPECT_EQ(read.Profiles[1].End, 1);
    EXPECT_EQ(read.Profiles[1].TotalArea, 10250000U);
    EXPECT_EQ(read.Profiles[2].Sample, "soil");
}

TEST(ProfileFile, ReadsAnInstrumentExportThroughAliasesQuotesAndCrLf)
{
    // After a byte order mark and with CR LF endings, quoted header names resolve through aliases:
    // Sample File Name for sample, Labelled_End for end and Area in Point for area. The row of
    // empty fields adds no peak.
    const ObservedProfiles read = Read("\xEF\xBB\xBF\"Dye/Sample Peak\",\"Sample File Name\",Enzyme,Labelled_End,"
                                       "\"Size\",\"Height\",\"Area in Point\"\r\n"
                                       "\"B,1\",\"A01_lake.fsa\",MspI,reverse,\"75.32\",\"1200\",\"8800\"\r\n"
                                       ",,,,,,\r\n");
    ASSERT_EQ(read.Profiles.size(), 1U);
    EXPECT_EQ(read.Profiles[0].Sample, "A01_lake.fsa");
    ASSERT_EQ(read.Profiles[0].Peaks.size(), 1U);
    EXPECT_EQ(read.Profiles[0].Peaks[0].Size, 75320000);
    EXPECT_EQ(read.Profiles[0].Peaks[0].Area, 8800000000U) << "area wins over height";
}

TEST(ProfileFile, WeighsByHeightWithoutAreaAndByOneWithoutEither)
{
    // Height, in millionths, stands in for area when there is no area column. When there is
    // neither, each peak weighs 1, that is 1000000.
    EXPECT_EQ(Read("Sample Name,Enzyme,End,Size,Height\ns,HhaI,forward,100,12\n").Profiles[0].Peaks[0].Area,
              12000000U);
    EXPECT_EQ(Read("sample,enzyme,end,size\ns,HhaI,forward,100\n").Profiles[0].Peaks[0].Area, 1000000U);
}

// A header followed only by blank lines gives no profile and no error.
TEST(ProfileFile, AHeaderAloneHoldsNoProfile) { EXPECT_TRUE(Read("sample\tenzyme\tend\tsize\n\n").Empty()); }

struct BadTable {
    const char* name;
    const char* text;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const BadTable& c) { return out << c.name; }

class BadProfileTables : public ::testing::TestWithParam<BadTable> {};

// Each message names the file, and also the line when the fault lies on one; an empty file has no
// line to name.
TEST_P(BadProfileTables, StopWithFileLineAndReason) { EXPECT_EQ(ReadError(GetParam().text), GetParam().message); }

const BadTable BadTables[] = {
    {"Empty", "", "ERROR: Observed profile file peaks.txt has no header line."},
    {"OneColumnHeader", "\nsample;enzyme;end;size\n",
     "ERROR: Observed profile file peaks.txt, line 2: the header line names no columns separated by tabs or commas."},
    {"MissingSize", "sample,enzyme,end,area\n",
     "ERROR: Observed profile file peaks.txt, line 1: no column size (or size (bp), size bp, fragment size, peak "
     "size)."},
    {"MissingEnd", "sample\tenzyme\tsize\n",
     "ERROR: Observed profile file peaks.txt, line 1: no column end (or labelled end, labeled end, label)."},
    {"TwiceNamed", "sample,enzyme,end,size,SIZE\n",
     "ERROR: Observed profile file peaks.txt, line 1: two columns are named size."},
    {"CommaDecimal", "sample\tenzyme\tend\tsize\ns\tHhaI\tforward\t101,5\n",
     "ERROR: Observed profile file peaks.txt, line 2: size '101,5' is not a decimal number (digits with at most one "
     "'.', at most six decimals, below 10^9)."},
    {"NegativeArea", "sample,enzyme,end,size,area\ns,HhaI,forward,101,-3\n",
     "ERROR: Observed profile file peaks.txt, line 2: area '-3' is not a decimal number (digits with at most one "
     "'.', at most six decimals, below 10^9)."},
    {"PointAloneAsSize", "sample,enzyme,end,size\ns,HhaI,forward,.\n",
     "ERROR: Observed profile file peaks.txt, line 2: size '.' is not a decimal number (digits with at most one '.', "
     "at most six decimals, below 10^9)."},
    {"BadEnd", "sample,enzyme,end,size\ns,HhaI,FAM,100\n",
     "ERROR: Observed profile file peaks.txt, line 2: end 'FAM' is neither forward nor reverse."},
    {"ShortRow", "sample,enzyme,end,size\ns,HhaI,forward\n",
     "ERROR: Observed profile file peaks.txt, line 2: 3 fields, but the columns read need 4."},
    {"EmptySample", "sample,enzyme,end,size\n,HhaI,forward,100\n",
     "ERROR: Observed profile file peaks.txt, line 2: the sample is empty."},
    {"EmptyEnzyme", "sample,enzyme,end,size\ns,,forward,100\n",
     "ERROR: Observed profile file peaks.txt, line 2: the enzyme is empty."},
    {"OpenQuote", "sample,enzyme,end,size\n\"s,HhaI,forward,100\n",
     "ERROR: Observed profile file peaks.txt, line 2: a quoted field does not end where its field ends."},
    {"TabInSample", "sample,enzyme,end,size\n\"a\tb\",HhaI,forward,100\n",
     "ERROR: Observed profile file peaks.txt, line 2: the sample holds a tab."},
};

INSTANTIATE_TEST_SUITE_P(Profiles, BadProfileTables, ::testing::ValuesIn(BadTables),
                         [](const ::testing::TestParamInfo<BadTable>& param) { return std::string(param.param.name); });

}  // namespace
