// Sizes calibrated on a mock community: the least-squares model per end,
// the pairing of members with the nearest kept peak in the window, and
// the calibration table against its golden file.
#include "app/calibration/CalibrationTable.h"
#include "app/calibration/SizeCalibration.h"
#include "support/TestSupport.h"
#include "util/RunError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct FitCase {
    const char* name;
    std::vector<std::pair<double, double>> pairs;  // length, size
    double a, b;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class SizeModelFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(SizeModelFits, RecoverThePlantedLine)
{
    const SizeModel model = FitSizeModel(GetParam().pairs);
    EXPECT_NEAR(model.A, GetParam().a, 1e-9);
    EXPECT_NEAR(model.B, GetParam().b, 1e-12);
}

const FitCase FitCases[] = {
    // size = L + 1.5 + 0.006 L exactly
    {"ExactLine", {{100, 102.1}, {200, 202.7}, {400, 403.9}}, 1.5, 0.006},
    // symmetric noise of +-0.2 around size = L + 1 + 0.01 L cancels out
    {"SymmetricNoise", {{100, 102.2}, {100, 101.8}, {300, 304.2}, {300, 303.8}}, 1.0, 0.01},
    {"TwoPairsGiveTheMeanDifference", {{100, 102}, {300, 305}}, 3.5, 0},
    {"OneLengthGivesNoSlope", {{150, 151}, {150, 152}, {150, 153}}, 2, 0},
};

INSTANTIATE_TEST_SUITE_P(Calibration, SizeModelFits, ::testing::ValuesIn(FitCases),
                         [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.name); });

ObservedProfile Profile(const std::string& sample, int end, std::vector<std::int64_t> sizes)
{
    ObservedProfile profile;
    profile.Sample = sample;
    profile.End = end;
    for (std::int64_t size : sizes) {
        profile.Peaks.push_back({size * 100000, 1000000, 0});  // sizes in tenths of a bp
        profile.TotalArea += 1000000;
    }
    return profile;
}

FragmentResult Trf(std::int64_t forward, std::int64_t reverse) { return {forward, reverse}; }

// A mock community of four members in one HhaI digest read at both ends:
// seqC's peak lies beyond the window, seqD has no T-RF.
class SmallMock : public ::testing::Test {
protected:
    SmallMock() : fragments_({"seqA", "seqB", "seqC", "seqD"}, 0, 0, 1)
    {
        profiles_.Profiles = {Profile("Mock1", 0, {1021, 3039, 2150}), Profile("Mock1", 1, {1495}),
                              Profile("Other", 0, {500})};
        members_ = {{"Mock1", "seqA", 2}, {"Mock1", "seqB", 3}, {"Mock1", "seqC", 4}, {"Mock1", "seqD", 5}};
        Commit("seqA", Trf(100, 150));
        Commit("seqB", Trf(300, -1));
        Commit("seqC", Trf(200, -1));
        Commit("seqD", Trf(-1, -1));
    }

    void Commit(const char* id, FragmentResult trf)
    {
        SequenceResult result;
        AmpliconResult amplicon;
        amplicon.Counted = true;
        result.Amplicons.push_back(amplicon);
        result.Fragments.push_back(trf);
        fragments_.Add(id, result);
    }

    ObservedProfiles profiles_;
    std::vector<CalibrationMember> members_;
    MemberFragments fragments_;
};

TEST_F(SmallMock, TableMatchesItsGoldenFileAndTheLinesTellEachEnd)
{
    const SizeCalibration calibration = CalibrateSizes(profiles_, members_, fragments_, {0, 0});
    std::ostringstream table;
    WriteCalibrationTable(table, calibration, {"HhaI"});
    ExpectMatchesGolden(table.str(), "app/profiles/calibration.tsv");
    ASSERT_EQ(calibration.Fits.size(), 2U);
    EXPECT_EQ(CalibrationLine(calibration.Fits[0]), "Calibration forward: size = L + 3.00 + 0.0000\u00b7L from 2 pairs, RMS 0.90 bp");
    EXPECT_EQ(CalibrationLine(calibration.Fits[1]), "Calibration reverse: size = L - 0.50 + 0.0000\u00b7L from 1 pair, RMS 0.00 bp");
    EXPECT_EQ(CalibrationNotes(calibration, {"HhaI"}),
              (std::vector<std::string>{"Note: calibration sample Mock1, HhaI forward: no predicted T-RF for seqD.",
                                        "Note: calibration sample Mock1, HhaI forward: no kept peak within 10 bp of "
                                        "the T-RF of seqC.",
                                        "Note: calibration sample Mock1, HhaI reverse: no predicted T-RF for seqB, "
                                        "seqC, seqD."}));
}

TEST_F(SmallMock, TheShiftOnlyCentresTheWindow)
{
    // Shifted by 5 bp, seqC's 215 bp peak lies exactly 10 bp from its
    // T-RF 200 + 5, in the window; the model is fitted on the sizes as read.
    const SizeCalibration calibration = CalibrateSizes(profiles_, members_, fragments_, {5 * MillionthsPerUnit, 0});
    ASSERT_EQ(calibration.Fits[0].Pairs, 3U);
    EXPECT_EQ(calibration.Rows[2].Observed, 215 * MillionthsPerUnit);
    EXPECT_NEAR(calibration.Fits[0].Model.A, (2.1 + 3.9 + 15) / 3 - calibration.Fits[0].Model.B * 200, 1e-9);
}

TEST_F(SmallMock, AMemberTheDnaFilesLackStopsTheRun)
{
    members_.push_back({"Mock1", "seqZ", 6});
    EXPECT_THROW(CalibrateSizes(profiles_, members_, fragments_, {0, 0}), RunError);
}

TEST_F(SmallMock, AnEndWithoutAPairStopsTheRunNamingIt)
{
    profiles_.Profiles[1].Peaks[0].Size = 400 * MillionthsPerUnit;
    try {
        CalibrateSizes(profiles_, members_, fragments_, {0, 0});
        ADD_FAILURE() << "no error";
    } catch (const RunError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "ERROR: Calibration reverse: no member of a calibration sample has a kept peak within 10 bp of its "
                  "predicted T-RF.");
    }
}

}  // namespace
