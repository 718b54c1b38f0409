// Peak tables as fragment analysis software exports them: one sample file
// per digest joined into samples by a sheet, the labelled end told by the
// dye letter of Dye/Sample Peak, size-standard and unsized rows skipped
// and counted, extra columns ignored.
#include "app/profiles/DyeEnds.h"
#include "app/profiles/ProfileFile.h"
#include "app/profiles/SampleSheet.h"
#include "support/TestSupport.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

ObservedProfiles ReadExport(const std::string& text, const SampleSheet* sheet, const std::string& dyes)
{
    ProfileReadOptions options;
    options.Sheet = sheet;
    if (!dyes.empty()) options.DyeEnds = ParseDyeEnds(dyes);
    ProfileFileReader reader(options);
    std::istringstream in(text);
    reader.Read(in, "export.txt");
    return reader.Take();
}

TEST(ProfileExport, SheetAndDyesMakeOneSampleOfTwoDigestsAtBothEnds)
{
    const SampleSheet sheet = ReadSampleSheet(TestData("app/profiles/sample_sheet.csv"));
    // The sheet joins the sample files into the sample Pond1, and dye letters match without regard
    // to case, so lowercase g marks reverse just as B marks forward.
    const ObservedProfiles read = ReadExport(ReadFile(TestData("app/profiles/export.txt")), &sheet,
                                             "B:forward g:reverse");
    struct Expected {
        const char* enzyme;
        int end;
        std::vector<std::int64_t> sizes;
        std::uint64_t area;
    };
    // Sizes and areas are in millionths, so 101250000 is 101.25; End 0 is forward and 1 is
    // reverse. The profiles come in the order HhaI forward, HhaI reverse, MspI forward.
    const Expected expected[] = {{"HhaI", 0, {101250000, 180400000}, 4000000000},
                                 {"HhaI", 1, {240500000}, 1500000000},
                                 {"MspI", 0, {88700000}, 4000000000}};
    ASSERT_EQ(read.Profiles.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        const ObservedProfile& profile = read.Profiles[i];
        EXPECT_EQ(profile.Sample, "Pond1");
        EXPECT_EQ(profile.Enzyme, expected[i].enzyme);
        EXPECT_EQ(profile.End, expected[i].end);
        std::vector<std::int64_t> sizes;
        for (const ObservedPeak& peak : profile.Peaks) sizes.push_back(peak.Size);
        EXPECT_EQ(sizes, expected[i].sizes);
        // TotalArea adds only kept peaks, so the two unsized rows and the three rows of other dyes
        // weigh nothing.
        EXPECT_EQ(profile.TotalArea, expected[i].area) << "skipped rows weigh nothing";
    }
    ASSERT_EQ(read.Skipped.size(), 1U);
    EXPECT_EQ(read.Skipped[0].Unsized, 2U);
    EXPECT_EQ(read.Skipped[0].OtherDyes, 3U);
    EXPECT_EQ(SkippedPeaksNote(read.Skipped[0]), "Note: export.txt: 2 unsized peaks and 3 peaks of other dyes skipped.");
}

struct NoteCase {
    std::size_t unsized, otherDyes;
    const char* note;
};

class SkippedNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(SkippedNotes, CountWhatWasSkipped)
{
    // The braces build the skip record from the file name, the unsized count and the other-dye
    // count, in that order.
    EXPECT_EQ(SkippedPeaksNote({"t.txt", GetParam().unsized, GetParam().otherDyes}), GetParam().note);
}

// A count of one takes the singular "peak", and a zero count drops its clause. When both counts
// are nonzero, the two clauses join with "and".
INSTANTIATE_TEST_SUITE_P(Profiles, SkippedNotes,
                         ::testing::Values(NoteCase{1, 0, "Note: t.txt: 1 unsized peak skipped."},
                                           NoteCase{0, 64, "Note: t.txt: 64 peaks of other dyes skipped."},
                                           NoteCase{21, 1, "Note: t.txt: 21 unsized peaks and 1 peak of other dyes skipped."}));

TEST(ProfileExport, AnUnsizedRowIsSkippedWithoutADyeColumnToo)
{
    const ObservedProfiles read = ReadExport("sample,enzyme,end,size\ns,HhaI,forward,\ns,HhaI,forward,99\n", nullptr, "");
    ASSERT_EQ(read.Profiles.size(), 1U);
    EXPECT_EQ(read.Profiles[0].Peaks.size(), 1U);
    ASSERT_EQ(read.Skipped.size(), 1U);
    EXPECT_EQ(read.Skipped[0].Unsized, 1U);
}

TEST(ProfileExport, WithDyeEndsTheDyeDecidesAndAnEndColumnIsIgnored)
{
    // The dye cell is quoted because it holds a comma. Its letter G maps to reverse, so End is 1
    // although the end column says forward.
    const ObservedProfiles read =
        ReadExport("sample,enzyme,end,dye,size\ns,HhaI,forward,\"G,4\",99\n", nullptr, "G:reverse");
    ASSERT_EQ(read.Profiles.size(), 1U);
    EXPECT_EQ(read.Profiles[0].End, 1);
}

struct ExportFault {
    const char* name;
    const char* text;
    bool sheet;
    const char* message;
};

// Printing only the case name lets gtest show it, instead of raw bytes, when a case fails.
std::ostream& operator<<(std::ostream& out, const ExportFault& c) { return out << c.name; }

class ExportFaults : public ::testing::TestWithParam<ExportFault> {};

TEST_P(ExportFaults, StopWithFileLineAndReason)
{
    const SampleSheet sheet = ReadSampleSheet(TestData("app/profiles/sample_sheet.csv"));
    try {
        // Every case passes dye ends, so a dye column is required. With the sheet, each sample
        // file must be listed in it; without the sheet, an enzyme column is needed.
        ReadExport(GetParam().text, GetParam().sheet ? &sheet : nullptr, "B:forward");
        ADD_FAILURE() << "no error";
    } catch (const RunError& error) {
        // The sheet is named by its path, which depends on the checkout.
        const std::string message = GetParam().message;
        EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
    }
}

const ExportFault ExportFaultCases[] = {
    {"SampleFileNotInTheSheet", "Dye/Sample Peak\tSample File Name\tSize\nB,1\tPond2_HhaI_A03.fsa\t100\n", true,
     "ERROR: Observed profile file export.txt, line 2: sample file Pond2_HhaI_A03.fsa is not in the sample sheet "},
    {"NoDyeColumn", "Sample File Name\tSize\nx\t100\n", true,
     "ERROR: Observed profile file export.txt, line 1: no column dye/sample peak (or dye)."},
    {"NoEnzymeWithoutASheet", "sample\tdye\tsize\ns\tB\t100\n", false,
     "ERROR: Observed profile file export.txt, line 1: no column enzyme (or restriction enzyme)."},
};

// The generator turns each case's name into its test name, so these names must stay unique and be
// valid identifiers.
INSTANTIATE_TEST_SUITE_P(Profiles, ExportFaults, ::testing::ValuesIn(ExportFaultCases),
                         [](const ::testing::TestParamInfo<ExportFault>& param) { return std::string(param.param.name); });

struct DyeText {
    const char* text;
    const char* reason;  // empty: read
};

class DyeEndTexts : public ::testing::TestWithParam<DyeText> {};

TEST_P(DyeEndTexts, ReadOrRefused)
{
    std::string reason;
    try {
        ParseDyeEnds(GetParam().text);
    } catch (const std::invalid_argument& error) {
        reason = error.what();
    }
    // An accepted text leaves the reason empty, which is how the table marks texts that are read.
    EXPECT_EQ(reason, GetParam().reason);
}

// Pairs may be separated by a space or a comma, and letters and end words match in any case. A
// letter named twice, a multi-letter dye, an unknown end and an empty text are refused.
INSTANTIATE_TEST_SUITE_P(Profiles, DyeEndTexts,
                         ::testing::Values(DyeText{"B:forward G:reverse", ""}, DyeText{"b:FORWARD,g:reverse", ""},
                                           DyeText{"B:forward B:reverse", "dye B is named twice"},
                                           DyeText{"FAM:forward", "'FAM:forward' is not a dye letter, ':' and an end"},
                                           DyeText{"B:up", "'B:up' does not name forward or reverse"},
                                           DyeText{"", "it names no dye"}));

TEST(ProfileExport, TheDyeOfACellIsItsLetterBeforeTheFirstComma)
{
    // DyeOfCell trims spaces and upper-cases the letter. Any cell whose part before the first
    // comma is not a single letter gives 0.
    EXPECT_EQ(DyeOfCell("B,12"), 'B');
    EXPECT_EQ(DyeOfCell(" g , 3"), 'G');
    EXPECT_EQ(DyeOfCell("O"), 'O');
    EXPECT_EQ(DyeOfCell("FAM,1"), 0);
    EXPECT_EQ(DyeOfCell(""), 0);
}

}  // namespace
