// Observed T-RFLP profiles matched as a user runs them: a synthetic profile
// made from the predicted T-RFs of known demo genes (shifted, jittered,
// with noise) must name exactly their taxa; golden tables on a small
// fixture; and every fault of the files or the parameters stops before
// any output.
#include "RunFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;

using Row = std::vector<std::string>;

const char* const MatchesHeader = "sample\tenzyme\tend\tsize\trelative_area\tpredicted_length\ttaxon\tsequences";
const char* const SummaryHeader =
    "sample\tpeaks\texplained_peaks\tunexplained_peaks\texplained_area_percent\tconsistent_taxa\t"
    "consistent_taxa_area_percent";
const char* const TrfHeader = "forward_primer\treverse_primer\tenzyme\tend\ttrf_length\tsequences\ttaxa\tcomposition";

std::string Dictionaries()
{
    return "Forward_Primer_Dictionary \"" + ShippedDictionary("forward_primers.txt") + "\"\n" +
           "Reverse_Primer_Dictionary \"" + ShippedDictionary("reverse_primers.txt") + "\"\n" +
           "Enzyme_Dictionary \"" + ShippedDictionary("enzymes.txt") + "\"\n" +
           "Output_Directory_Root results\nOutput_Directory_Append_Date NO\n";
}

const char* const ProfileOutputs =
    "Profile_Matches_File_Name profile_matches.tsv\n"
    "Profile_Summary_File_Name profile_summary.tsv\n";

// The synthetic profile: for each of the demo's phyla whose forward T-RFs
// of 27F @ 785R with MspI and with RsaI lie where no other phylum has a
// T-RF within a few bp, one gene's two T-RFs; peaks shifted by 2.3 bp and
// jittered by up to 0.4 bp, weighed so the phyla rank in a known order;
// then noise peaks where no T-RF lies near, and tiny peaks under 1 %.
class SyntheticRoundTrip : public ::testing::Test {
protected:
    static constexpr const char* Enzymes[2] = {"MspI", "RsaI"};
    static constexpr int Margin = 2;  // bp free of other taxa around a chosen length: jitter plus tolerance

    // enzyme -> length -> phyla with a forward T-RF of that length
    using Lengths = std::map<std::string, std::map<unsigned, std::set<std::string>>>;

    void RunPrediction()
    {
        WriteFile(dir_.File("params.txt"), Inputs() + "Sequence_Table_File_Name sequences.tsv\n"
                                                      "TRF_Taxa_File_Name trf_taxa.tsv\n");
        const CommandResult run = RunQuorin("params.txt", dir_.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        for (const Row& row : ReadTidyTable(dir_.File("results/trf_taxa.tsv"), TrfHeader)) {
            if (row[3] != "forward") continue;
            std::istringstream parts(row[7]);
            for (std::string part; std::getline(parts, part, ';');) {
                if (part.front() == ' ') part.erase(0, 1);
                lengths_[row[2]][std::stoul(row[4])].insert(part.substr(0, part.rfind(" (")));
            }
        }
    }

    std::string Inputs() const
    {
        return "DNA_File_Names \"" + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\"\n" +
               Dictionaries() + "Forward_Primers 27F\nReverse_Primers 785R\nEnzymes \"MspI RsaI\"\n";
    }

    // True when only `phylum` has forward T-RFs within Margin bp of `length`.
    bool Isolated(const std::string& enzyme, unsigned length, const std::string& phylum) const
    {
        const auto& byLength = lengths_.at(enzyme);
        for (auto it = byLength.lower_bound(length - Margin); it != byLength.end() && it->first <= length + Margin; ++it)
            if (it->second != std::set<std::string>{phylum}) return false;
        return true;
    }

    bool Empty(const std::string& enzyme, unsigned length) const
    {
        const auto& byLength = lengths_.at(enzyme);
        const auto it = byLength.lower_bound(length - Margin);
        return it == byLength.end() || it->first > length + Margin;
    }

    struct Gene {
        std::string phylum;
        unsigned first = 0;  // forward T-RF of Enzymes[0]
        unsigned second = 0;
    };

    // One gene per phylum whose two forward T-RFs are isolated, at most `count`.
    std::vector<Gene> KnownGenes(std::size_t count) const
    {
        const char* const header =
            "file\trecord\tsequence_id\tstrand\tforward_primer\treverse_primer\tamplicon_start\tamplicon_length\t"
            "forward_mismatches\treverse_mismatches\tenzyme\tforward_trf\treverse_trf\tlineage\t"
            "forward_mismatch_positions\treverse_mismatch_positions";
        std::map<std::string, Gene> genes;  // sequence id -> its T-RFs
        for (const Row& row : ReadTidyTable(dir_.File("results/sequences.tsv"), header)) {
            if (row[11].empty()) continue;
            Gene& gene = genes[row[2]];
            std::istringstream lineage(row[13]);
            std::string rank;
            std::getline(lineage, rank, ';');
            std::getline(lineage, gene.phylum, ';');
            (row[10] == Enzymes[0] ? gene.first : gene.second) = static_cast<unsigned>(std::stoul(row[11]));
        }
        std::vector<Gene> chosen;
        std::set<std::string> phyla;
        for (const auto& [id, gene] : genes) {
            if (chosen.size() == count || gene.phylum.empty() || phyla.count(gene.phylum)) continue;
            if (!Isolated(Enzymes[0], gene.first, gene.phylum) || !Isolated(Enzymes[1], gene.second, gene.phylum))
                continue;
            phyla.insert(gene.phylum);
            chosen.push_back(gene);
        }
        return chosen;
    }

    std::vector<unsigned> NoiseLengths(const std::string& enzyme, std::size_t count) const
    {
        std::vector<unsigned> noise;
        for (unsigned length = 60; length < 500 && noise.size() < count; length += 7)
            if (Empty(enzyme, length)) noise.push_back(length);
        return noise;
    }

    TempDir dir_{"profiles-round-trip"};
    Lengths lengths_;
};

TEST_F(SyntheticRoundTrip, RecoversTheKnownTaxaAndLeavesTheNoiseUnexplained)
{
    RunPrediction();
    const std::vector<Gene> genes = KnownGenes(4);
    ASSERT_EQ(genes.size(), 4U) << "the demo holds too few isolated T-RFs";
    const char* const jitter[] = {"0.4", "-0.3", "0.1", "-0.4", "0.2", "0"};
    std::string table = "Sample File Name,Enzyme,End,Size,Area\n";
    std::string expectedTaxa;
    int j = 0;
    for (std::size_t g = 0; g < genes.size(); ++g) {
        const std::string area = std::to_string(4000 - 1000 * g);
        for (const auto& [enzyme, length] : {std::pair<const char*, unsigned>{Enzymes[0], genes[g].first}, {Enzymes[1], genes[g].second}}) {
            const double size = length + 2.3 + std::stod(jitter[j++ % 6]);
            std::ostringstream text;
            text.precision(1);
            text << std::fixed << size;
            table += "synthetic," + std::string(enzyme) + ",forward," + text.str() + "," + area + "\n";
        }
        expectedTaxa += (g ? "; " : "") + genes[g].phylum;
    }
    std::set<std::string> noise;
    for (const char* enzyme : Enzymes)
        for (unsigned length : NoiseLengths(enzyme, 2)) {
            table += "synthetic," + std::string(enzyme) + ",forward," + std::to_string(length + 2) + ".5,400\n";
            noise.insert(std::string(enzyme) + " " + std::to_string(length + 2) + ".5");
        }
    ASSERT_EQ(noise.size(), 4U);
    table += "synthetic,MspI,forward,35.5,10\nsynthetic,RsaI,forward,80.25,10\n";  // under 1 %: dropped
    WriteFile(dir_.File("peaks.csv"), table);
    fs::remove_all(dir_.File("results"));
    WriteFile(dir_.File("params.txt"), Inputs() + ProfileOutputs +
                                           "Observed_Profile_File_Names peaks.csv\n"
                                           "Observed_Forward_Primer 27F\nObserved_Reverse_Primer 785R\n"
                                           "Observed_Size_Shift 2.3\n");
    const CommandResult run = RunQuorin("params.txt", dir_.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const std::vector<Row> summary = ReadTidyTable(dir_.File("results/profile_summary.tsv"), SummaryHeader);
    ASSERT_EQ(summary.size(), 1U);
    const std::size_t known = 2 * genes.size();
    EXPECT_EQ(summary[0], (Row{"synthetic", std::to_string(known + 4), std::to_string(known), "4",
                               summary[0][4], expectedTaxa, summary[0][6]}));
    std::set<std::string> unexplained;
    for (const Row& row : ReadTidyTable(dir_.File("results/profile_matches.tsv"), MatchesHeader)) {
        ASSERT_EQ(row.size(), 8U);
        if (row[5].empty()) unexplained.insert(row[1] + " " + row[3]);
        else EXPECT_NE(expectedTaxa.find(row[6]), std::string::npos) << row[3];
    }
    EXPECT_EQ(unexplained, noise);
}

// The small fixture: a peak between two predicted lengths, noise under and
// over 1 %, an isoschizomer's name, and a sample whose every peak weighs 0.
class SmallProfiles : public ::testing::Test {
protected:
    CommandResult Run(const std::string& extraLines, const std::string& peaks = "")
    {
        fs::copy_file(TestData("app/taxonomy/small.fasta"), dir_.File("small.fasta"));
        if (peaks.empty())
            fs::copy_file(TestData("app/profiles/small_peaks.tsv"), dir_.File("peaks.tsv"));
        else
            WriteFile(dir_.File("peaks.tsv"), peaks);
        WriteFile(dir_.File("params.txt"), "DNA_File_Names small.fasta\n" + Dictionaries() +
                                               "Forward_Primers \"27F 515F\"\n"
                                               "Reverse_Primers \"806R 1492R\"\n"
                                               "Enzymes \"HhaI MspI\"\n" +
                                               extraLines);
        return RunQuorin("params.txt", dir_.Path());
    }
    std::string Result(const std::string& name) const { return ReadFile(dir_.File("results/" + name)); }

    TempDir dir_{"profiles-small"};
};

const char* const SmallProfileLines =
    "Observed_Profile_File_Names peaks.tsv\n"
    "Observed_Forward_Primer 27f\n"
    "Observed_Reverse_Primer 806R\n"
    "Observed_Size_Shift 1\n";

TEST_F(SmallProfiles, TablesMatchTheirGoldenFiles)
{
    const CommandResult run = Run(std::string(SmallProfileLines) + ProfileOutputs);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    ExpectMatchesGolden(Result("profile_matches.tsv"), "app/profiles/profile_matches.tsv");
    ExpectMatchesGolden(Result("profile_summary.tsv"), "app/profiles/profile_summary.tsv");
}

TEST_F(SmallProfiles, ToleranceBoundsAreIncludedExactly)
{
    // 206.1 - 0.1 is 206, exactly 1 bp from 205 and from 207 (a double
    // would put it a hair off); at tolerance 0.9 neither matches.
    const std::string peaks = "sample\tenzyme\tend\tsize\ns\tHhaI\tforward\t206.1\n";
    const std::string lines = "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\n"
                              "Observed_Reverse_Primer 806R\nObserved_Size_Shift 0.1\n";
    ASSERT_EQ(Run(lines + "Observed_Size_Tolerance 1\nProfile_Matches_File_Name m.tsv\n", peaks).exitStatus, 0);
    EXPECT_EQ(Result("m.tsv"), std::string(MatchesHeader) +
                                   "\ns\tHhaI\tforward\t206.1\t100.00\t205\tProteobacteria\t1\n"
                                   "s\tHhaI\tforward\t206.1\t100.00\t207\tUnclassified\t1\n");
}

TEST_F(SmallProfiles, ToleranceJustUnderTheDistanceMatchesNothing)
{
    const std::string peaks = "sample\tenzyme\tend\tsize\ns\tHhaI\tforward\t206.1\n";
    const std::string lines = "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\n"
                              "Observed_Reverse_Primer 806R\nObserved_Size_Shift 0.1\n";
    ASSERT_EQ(Run(lines + "Observed_Size_Tolerance 0.999999\nProfile_Summary_File_Name s.tsv\n", peaks).exitStatus, 0);
    EXPECT_EQ(Result("s.tsv"), std::string(SummaryHeader) + "\ns\t1\t0\t1\t0.00\t\t\n");
}

struct ProfileStop {
    const char* name;
    const char* lines;  // parameter lines besides the fixture's
    const char* peaks;  // null: the fixture's peaks
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ProfileStop& c) { return out << c.name; }

class ProfileStops : public ::testing::TestWithParam<ProfileStop> {};

TEST_P(ProfileStops, BeforeAnyOutputWithStatusOne)
{
    const ProfileStop& c = GetParam();
    TempDir dir("profiles-stop");
    fs::copy_file(TestData("app/taxonomy/small.fasta"), dir.File("small.fasta"));
    if (c.peaks != nullptr) WriteFile(dir.File("peaks.tsv"), c.peaks);
    else fs::copy_file(TestData("app/profiles/small_peaks.tsv"), dir.File("peaks.tsv"));
    WriteFile(dir.File("params.txt"), "DNA_File_Names small.fasta\n" + Dictionaries() +
                                          "Forward_Primers \"27F 515F\"\nReverse_Primers \"806R 1492R\"\n"
                                          "Enzymes \"HhaI MspI\"\n" + c.lines);
    const CommandResult run = RunQuorin("params.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find(std::string("\n") + c.message + "\n\nProgram execution is aborted."), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(dir.File("results")));
}

const ProfileStop ProfileStopCases[] = {
    {"EnzymeNotInTheRun",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\n",
     "sample\tenzyme\tend\tsize\ns\tHhaI\tforward\t100\ns\tRsaI\treverse\t50\n",
     "ERROR: Observed profile file peaks.tsv, line 3: enzyme RsaI is not an enzyme of the run (HhaI, MspI)."},
    {"SecondProfileUnderAnIsoschizomer",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\n",
     "sample\tenzyme\tend\tsize\ns\tHhaI\tforward\t100\ns\tCfoI\tforward\t50\n",
     "ERROR: Observed profile file peaks.tsv, line 3: sample s has a second HhaI forward profile (the first begins "
     "in peaks.tsv, line 2)."},
    {"PrimerNotInTheRun",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 341F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\n",
     nullptr, "ERROR: Observed_Forward_Primer 341F is not a forward primer of the run (27F, 515F)."},
    {"MissingPrimers", "Observed_Profile_File_Names peaks.tsv\nProfile_Summary_File_Name s.tsv\n", nullptr,
     "ERROR: Observed_Profile_File_Names needs Observed_Forward_Primer and Observed_Reverse_Primer: the primer pair "
     "of the profiles."},
    {"NothingReadsTheProfiles",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n", nullptr,
     "ERROR: Observed_Profile_File_Names is set, but nothing reads the profiles: set Profile_Matches_File_Name, "
     "Profile_Summary_File_Name or Html_Report_File_Name."},
    {"TableWithoutProfiles", "Profile_Matches_File_Name m.tsv\n", nullptr,
     "ERROR: Profile_Matches_File_Name is set, but Observed_Profile_File_Names names no file."},
    {"NegativeTolerance",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\nObserved_Size_Tolerance -0.5\n",
     nullptr, "ERROR: Observed_Size_Tolerance -0.5 is not a size of 0 bp or more."},
    {"RelativeAreaAboveAHundred",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\nObserved_Min_Relative_Area 101\n",
     nullptr, "ERROR: Observed_Min_Relative_Area 101 is not a percentage from 0 to 100."},
    {"MissingFile",
     "Observed_Profile_File_Names nofile.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\n",
     nullptr, "ERROR: Observed profile file nofile.tsv could not be opened: No such file or directory."},
    {"MissingColumn",
     "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 806R\n"
     "Profile_Summary_File_Name s.tsv\n",
     "Sample,Enzyme,Size\ns,HhaI,100\n",
     "ERROR: Observed profile file peaks.tsv, line 1: no column end (or labelled end, labeled end, label)."},
};

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileStops, ::testing::ValuesIn(ProfileStopCases),
                         [](const ::testing::TestParamInfo<ProfileStop>& param) { return std::string(param.param.name); });

}  // namespace
