// The primers and enzymes of a run as the built program sets them up: the
// stops when a primer kind has no record, and the duplicates reports.

#include "RunFixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <ostream>
#include <string>

namespace {

namespace fs = boost::filesystem;

constexpr const char* Aborted = "\n\nProgram execution is aborted.\n\n";

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct EmptyKindCase {
    const char* name;
    const char* dictionaries;  // parameter lines naming the dictionary files
    std::string end;           // how the console and the transcript end
};

void PrintTo(const EmptyKindCase& c, std::ostream* out) { *out << c.name; }

const EmptyKindCase EmptyKindCases[] = {
    {"NoForwardPrimer",
     "Reverse_Primer_Dictionary reverse_primers.txt\nEnzyme_Dictionary enzymes.txt\n",
     std::string("No Forward Primer patterns are specified.\n\n\n\n\nERROR: No Forward Primer specified.") + Aborted},
    {"NoPrimerAtAllStopsForTheForwardOnes",
     "Enzyme_Dictionary enzymes.txt\n",
     std::string("No Forward Primer patterns are specified.\n\nNo Reverse Primers are specified.\n\n"
                 "\nERROR: No Forward Primer specified.") +
         Aborted},
    {"NoReversePrimer",
     "Forward_Primer_Dictionary forward_primers.txt\nEnzyme_Dictionary enzymes.txt\n",
     std::string("\n\nNo Reverse Primers are specified.\n\n\nERROR: No Reverse Primer specified.") + Aborted},
};

class EmptyKind : public ::testing::TestWithParam<EmptyKindCase> {};

// A stop during the set-up takes the results directory it made with it,
// transcript included, so that the corrected rerun is not refused.
TEST_P(EmptyKind, StopsTheRunBeforeTheFirstSequence)
{
    const EmptyKindCase& c = GetParam();
    TempDir dir("empty-kind");
    CopyInputs(dir);
    WriteFile(dir.File("p.txt"), std::string("DNA_File_Names first.fasta\n") + c.dictionaries +
                                     "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(EndsWith(run.output, c.end)) << run.output;
    EXPECT_FALSE(fs::exists(dir.File("out")));
    EXPECT_EQ(run.output.find("Opening DNA file"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyKind, ::testing::ValuesIn(EmptyKindCases),
                         [](const ::testing::TestParamInfo<EmptyKindCase>& test) { return test.param.name; });

// Forward and enzyme dictionaries with duplicate entries, a reverse one
// without: a note on the console only, after both primer kinds are set up,
// and a report for each kind that has duplicates.
TEST(DuplicatesReports, NoteOnTheConsoleAndReportInTheLog)
{
    TempDir dir("duplicates");
    CopyInputs(dir);
    WriteFile(dir.File("forward.txt"), "27F AGAGTTTGATCMTGGCTCAG\n27F-again agagtttgatcmtggctcag\n");
    WriteFile(dir.File("enzymes2.txt"), "HaeIII GG^CC\nBsuRI GG^CC\n");
    WriteFile(dir.File("p.txt"), "DNA_File_Names first.fasta\n"
                                 "Forward_Primer_Dictionary forward.txt\n"
                                 "Reverse_Primer_Dictionary reverse_primers.txt\n"
                                 "Enzyme_Dictionary enzymes2.txt\n"
                                 "Output_Directory_Root out\nOutput_Directory_Append_Date NO\n");
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("\n\n\n\nDuplicate entries exist in Forward Primer Dictionary.\n"
                              "Please, examine detailed report in file DuplicateForwardPrimers.txt.\n\n"
                              "\n\nDuplicate entries exist in Enzyme Dictionary.\n"
                              "Please, examine detailed report in file DuplicateEnzymes.txt.\n\n" +
                              std::string(SetupSeparator)),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Reverse Primer Dictionary"), std::string::npos);

    const std::string log = dir.File("out/log_of_analysis/");
    EXPECT_EQ(ReadFile(log + "screen_output.txt").find("Duplicate entries exist in"), std::string::npos);
    EXPECT_NE(ReadFile(log + "DuplicateForwardPrimers.txt").find("dictionary Forward Primers |"), std::string::npos);
    EXPECT_NE(ReadFile(log + "DuplicateForwardPrimers.txt").find("27F-again"), std::string::npos);
    EXPECT_NE(ReadFile(log + "DuplicateEnzymes.txt").find("dictionary Enzymes |"), std::string::npos);
    EXPECT_NE(ReadFile(log + "DuplicateEnzymes.txt").find("BsuRI"), std::string::npos);
    EXPECT_FALSE(fs::exists(log + "DuplicateReversePrimers.txt"));
}

}  // namespace
