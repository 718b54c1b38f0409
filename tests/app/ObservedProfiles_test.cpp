// Observed T-RFLP profiles matched as a user runs them: a synthetic profile
// made from the predicted T-RFs of known demo genes (shifted, jittered,
// with noise) must name exactly their taxa; golden tables on a small
// fixture; and every fault of the files or the parameters stops before
// any output.
#include "RunFixture.h"
#include "run/InProcessRun.h"
#include "app/profiles/SizeModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <regex>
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

// Sizes that drift by a known line per end, size = L + a + b·L, as dyes
// run in a capillary: a planted sample of three genera's own predicted
// T-RFs of 27F @ 785R with MspI and RsaI (genus level), noise peaks where no
// T-RF lies near, and a mock community of other genes of known ids. The
// calibration must find the planted lines and, through them, the genera;
// matched with a shift of 0 instead, the same drift leaves the peaks
// unexplained.
class PlantedDrift : public ::testing::Test {
protected:
    static constexpr const char* Enzymes[2] = {"MspI", "RsaI"};
    static constexpr SizeModel Planted[2] = {{1.2, 0.006}, {0.9, 0.008}};  // forward, reverse
    // Calibrated, a peak lies within a few tenths of a bp of its fitted
    // size, and the tolerance is 1.5 bp: a T-RF 1 bp away is a candidate
    // too, one 2 bp away never.
    static constexpr unsigned Margin = 1;
    static constexpr unsigned NoiseMargin = 3;  // bp free of T-RFs around a noise peak, fitted or not
    // bp between members' T-RFs: a neighbour's peak, drifted by up to 8 bp
    // like the member's own, then lies outside the 10 bp window.
    static constexpr unsigned MockSpacing = 20;
    static constexpr double Jitter[5] = {0.1, -0.1, 0.05, -0.05, 0};

    struct Gene {
        std::string id;
        std::string genus;
        std::map<std::string, unsigned> trfs;  // "enzyme end" -> T-RF
    };

    static std::string Profile(const std::string& enzyme, int end)
    {
        return enzyme + (end == 0 ? " forward" : " reverse");
    }

    void SetUp() override
    {
        WriteFile(dir_.File("params.txt"), Inputs() + "Sequence_Table_File_Name sequences.tsv\n");
        const CommandResult run = RunQuorin("params.txt", dir_.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const char* const header =
            "file\trecord\tsequence_id\tstrand\tforward_primer\treverse_primer\tamplicon_start\tamplicon_length\t"
            "forward_mismatches\treverse_mismatches\tenzyme\tforward_trf\treverse_trf\tlineage\t"
            "forward_mismatch_positions\treverse_mismatch_positions";
        std::map<std::string, Gene> genes;
        std::map<std::string, int> rows;  // per id and enzyme: one amplicon only
        for (const Row& row : ReadTidyTable(dir_.File("results/sequences.tsv"), header)) {
            Gene& gene = genes[row[2]];
            gene.id = row[2];
            gene.genus = row[13].substr(row[13].rfind(';') + 1);
            ++rows[row[2] + " " + row[10]];
            for (int end : {0, 1}) {
                if (row[11 + end].empty()) continue;
                const unsigned length = static_cast<unsigned>(std::stoul(row[11 + end]));
                gene.trfs[Profile(row[10], end)] = length;
                lengths_[Profile(row[10], end)][length].insert(gene.genus);
            }
        }
        for (const auto& [id, gene] : genes)
            if (gene.trfs.size() == 4 && rows[id + " MspI"] == 1 && rows[id + " RsaI"] == 1 &&
                std::count(gene.genus.begin(), gene.genus.end(), ' ') == 0 && !gene.genus.empty())
                genes_.push_back(gene);
    }

    std::string Inputs() const
    {
        return "DNA_File_Names \"" + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\"\n" +
               Dictionaries() + "Forward_Primers 27F\nReverse_Primers 785R\nEnzymes \"MspI RsaI\"\nTaxonomy_Rank 6\n";
    }

    // The genera with a T-RF within `margin` bp of `length` in `profile`.
    std::set<std::string> Near(const std::string& profile, double length, unsigned margin) const
    {
        std::set<std::string> near;
        const auto& byLength = lengths_.at(profile);
        for (auto it = byLength.lower_bound(static_cast<unsigned>(std::max(0.0, length - margin)));
             it != byLength.end() && it->first <= length + margin; ++it)
            near.insert(it->second.begin(), it->second.end());
        return near;
    }

    // Three genes of three genera whose forward T-RFs of both enzymes only
    // their genus has nearby, so no other genus can be consistent; their
    // drifted MspI forward peak has no T-RF within the tolerance, so
    // without calibration no genus can be.
    std::vector<Gene> PlantedGenes() const
    {
        std::vector<Gene> chosen;
        std::set<std::string> genera;
        for (const Gene& gene : genes_) {
            if (chosen.size() == 3 || genera.count(gene.genus)) continue;
            bool fits = Near(Profile(Enzymes[0], 0), Planted[0].FittedSize(gene.trfs.at(Profile(Enzymes[0], 0))), 2)
                            .empty();
            for (const char* enzyme : Enzymes)
                fits = fits && Near(Profile(enzyme, 0), gene.trfs.at(Profile(enzyme, 0)), Margin) ==
                                   std::set<std::string>{gene.genus};
            if (!fits) continue;
            genera.insert(gene.genus);
            chosen.push_back(gene);
        }
        return chosen;
    }

    // Genes of other genera whose T-RFs lie MockSpacing bp apart in every
    // profile, so each member pairs with its own peak.
    std::vector<Gene> MockMembers(const std::vector<Gene>& planted, std::size_t count) const
    {
        std::vector<Gene> members;
        for (const Gene& gene : genes_) {
            bool fits = members.size() < count;
            for (const Gene& other : planted) fits = fits && other.genus != gene.genus;
            for (const Gene& member : members)
                for (const auto& [profile, length] : gene.trfs)
                    fits = fits && (length > member.trfs.at(profile) ? length - member.trfs.at(profile)
                                                                     : member.trfs.at(profile) - length) >= MockSpacing;
            if (fits) members.push_back(gene);
        }
        return members;
    }

    // A size as the instrument writes it: the planted drift, a jitter.
    std::string Drifted(double length, int end)
    {
        std::ostringstream text;
        text.precision(2);
        text << std::fixed << Planted[end].FittedSize(length) + Jitter[jitter_++ % 5];
        return text.str();
    }

    TempDir dir_{"profiles-drift"};
    std::map<std::string, std::map<unsigned, std::set<std::string>>> lengths_;  // profile -> length -> genera
    std::vector<Gene> genes_;  // the genes of one amplicon with both T-RFs of both enzymes
    int jitter_ = 0;
};

// The fit's worst error when every size is off by at most `error` bp:
// b - b0 = Σ(L - L̄)ε / Σ(L - L̄)² and a - a0 = ε̄ - (b - b0)·L̄.
std::pair<double, double> LeastSquaresBounds(const std::vector<double>& lengths, double error)
{
    double mean = 0;
    for (double length : lengths) mean += length / static_cast<double>(lengths.size());
    double spread = 0, squares = 0;
    for (double length : lengths) {
        spread += std::fabs(length - mean);
        squares += (length - mean) * (length - mean);
    }
    const double slope = error * spread / squares;
    return {error + slope * mean, slope};
}

TEST_F(PlantedDrift, CalibrationRecoversTheLinesAndTheGenera)
{
    const std::vector<Gene> planted = PlantedGenes();
    ASSERT_EQ(planted.size(), 3U) << "the demo holds too few isolated genera";
    const std::vector<Gene> mock = MockMembers(planted, 5);
    ASSERT_EQ(mock.size(), 5U);

    std::string table = "Sample File Name,Enzyme,End,Size,Area\n";
    std::string members = "sample\tsequence_id\n";
    std::vector<double> lengths[2];  // per end: the members' T-RFs the fit sees
    for (const Gene& member : mock) {
        members += "Mock\t" + member.id + "\n";
        for (const auto& [profile, length] : member.trfs) {
            const int end = profile.find("forward") != std::string::npos ? 0 : 1;
            lengths[end].push_back(length);
            table += "Mock," + profile.substr(0, profile.find(' ')) + "," + profile.substr(profile.find(' ') + 1) + "," +
                     Drifted(length, end) + ",1000\n";
        }
    }
    std::string expectedTaxa;
    for (std::size_t g = 0; g < planted.size(); ++g) {
        for (const auto& [profile, length] : planted[g].trfs) {
            const int end = profile.find("forward") != std::string::npos ? 0 : 1;
            table += "Planted," + profile.substr(0, profile.find(' ')) + "," + profile.substr(profile.find(' ') + 1) +
                     "," + Drifted(length, end) + "," + std::to_string(4000 - 1000 * g) + "\n";
        }
        expectedTaxa += (g ? "; " : "") + planted[g].genus;
    }
    std::set<std::string> noise;
    for (const char* enzyme : Enzymes)
        for (int end : {0, 1}) {
            const std::string profile = Profile(enzyme, end);
            std::size_t added = 0;
            for (unsigned length = 100; length < 600 && added < 1; length += 7) {
                const double size = Planted[end].FittedSize(length) + 0.5;
                if (!Near(profile, length, NoiseMargin).empty() || !Near(profile, size, NoiseMargin).empty()) continue;
                std::ostringstream text;
                text.precision(2);
                text << std::fixed << size;
                table += "Planted," + std::string(enzyme) + (end == 0 ? ",forward," : ",reverse,") + text.str() +
                         ",400\n";
                std::string shown = text.str();  // as the matches table writes it
                shown.erase(shown.find_last_not_of('0') + 1);
                if (shown.back() == '.') shown.pop_back();
                noise.insert(profile + " " + shown);
                ++added;
            }
        }
    ASSERT_EQ(noise.size(), 4U);
    WriteFile(dir_.File("peaks.csv"), table);
    WriteFile(dir_.File("mock.tsv"), members);

    const std::string profileLines = Inputs() + ProfileOutputs +
                                     "Observed_Profile_File_Names peaks.csv\n"
                                     "Observed_Forward_Primer 27F\nObserved_Reverse_Primer 785R\n";
    fs::remove_all(dir_.File("results"));
    WriteFile(dir_.File("params.txt"), profileLines + "Observed_Calibration_File mock.tsv\n"
                                                      "Calibration_Output_File_Name calibration.tsv\n");
    const CommandResult run = RunQuorin("params.txt", dir_.Path());
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    // Each size is off the planted line by its jitter (0.1 bp at most) and
    // its rounding to two decimals; the console rounds a to 0.01 and b to
    // 0.0001. Within those bounds the fit cannot err further.
    const std::regex line("Calibration (forward|reverse): size = L ([+-]) ([0-9.]+) ([+-]) ([0-9.]+)\xC2\xB7L from "
                          "([0-9]+) pairs");
    for (int end : {0, 1}) {
        std::smatch found;
        const std::string text = run.output.substr(run.output.find(end == 0 ? "Calibration forward" : "Calibration reverse"));
        ASSERT_TRUE(std::regex_search(text, found, line)) << run.output;
        const double a = (found[2] == "-" ? -1 : 1) * std::stod(found[3]);
        const double b = (found[4] == "-" ? -1 : 1) * std::stod(found[5]);
        const auto [aBound, bBound] = LeastSquaresBounds(lengths[end], 0.1 + 0.005);
        EXPECT_EQ(std::stoul(found[6]), lengths[end].size());
        EXPECT_NEAR(a, Planted[end].A, aBound + 0.005) << found[0];
        EXPECT_NEAR(b, Planted[end].B, bBound + 0.00005) << found[0];
        std::cout << found[0] << " (planted a " << Planted[end].A << ", b " << Planted[end].B << "; bounds "
                  << aBound << ", " << bBound << ")\n";
    }

    const auto plantedRow = [&]() {
        for (const Row& row : ReadTidyTable(dir_.File("results/profile_summary.tsv"), SummaryHeader))
            if (row[0] == "Planted") return row;
        return Row{};
    };
    const Row calibrated = plantedRow();
    ASSERT_EQ(calibrated.size(), 7U);
    EXPECT_EQ(calibrated, (Row{"Planted", "16", "12", "4", calibrated[4], expectedTaxa, calibrated[6]}));
    std::set<std::string> unexplained;
    for (const Row& row : ReadTidyTable(dir_.File("results/profile_matches.tsv"), MatchesHeader))
        if (row[0] == "Planted" && row[5].empty()) unexplained.insert(row[1] + " " + row[2] + " " + row[3]);
    EXPECT_EQ(unexplained, noise);

    // Matched with a shift of 0, no MspI forward peak has a T-RF within
    // the tolerance, so no genus is consistent and the planted peaks of
    // that profile go unexplained with the noise.
    fs::remove_all(dir_.File("results"));
    WriteFile(dir_.File("params.txt"), profileLines);
    const CommandResult uncalibrated = RunQuorin("params.txt", dir_.Path());
    ASSERT_EQ(uncalibrated.exitStatus, 0) << uncalibrated.output;
    const Row shifted = plantedRow();
    ASSERT_EQ(shifted.size(), 7U);
    EXPECT_EQ(shifted[5], "");
    std::size_t mspiForward = 0;
    for (const Row& row : ReadTidyTable(dir_.File("results/profile_matches.tsv"), MatchesHeader))
        if (row[0] == "Planted" && row[1] == "MspI" && row[2] == "forward") {
            EXPECT_EQ(row[5], "") << row[3];
            ++mspiForward;
        }
    EXPECT_EQ(mspiForward, 4U);
    EXPECT_GT(std::stoul(shifted[3]), 4U) << "the drift leaves planted peaks unexplained too";
}

// The demo's export read through its sample sheet and dye ends gives the
// summary of the hand-edited table, column by column as it stood before
// the area per consistent taxon. The samples differ by design: the hand
// table names each sample by a sample file (gut_A.fsa), the sheet by the
// sample (gut_A).
TEST(DemoExport, GivesTheSummaryOfTheHandEditedTable)
{
    TempDir dir("profiles-demo-export");
    for (const char* path : {"data", "dictionaries"})
        for (const fs::directory_entry& entry : fs::directory_iterator(ProjectFile(std::string("examples/demo/") + path))) {
            fs::create_directories(dir.File(path));
            fs::copy_file(entry.path(), dir.File(std::string(path) + "/" + entry.path().filename().string()));
        }
    std::vector<Row> summaries[2];
    const char* const params[2] = {"demo_params.txt", "export_params.txt"};
    const char* const results[2] = {"demo_results", "export_results"};
    for (int i : {0, 1}) {
        fs::copy_file(ProjectFile(std::string("examples/demo/") + params[i]), dir.File(params[i]));
        const CommandResult run = RunQuorin(params[i], dir.Path());
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        summaries[i] = ReadTidyTable(dir.File(std::string(results[i]) + "/profile_summary.tsv"), SummaryHeader);
        ASSERT_EQ(summaries[i].size(), 2U);
        for (Row& row : summaries[i]) {
            row.pop_back();
            row[0] = row[0].substr(0, row[0].find(".fsa"));
        }
    }
    EXPECT_EQ(summaries[1], summaries[0]);
    EXPECT_EQ(summaries[1][0][0], "gut_A");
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

namespace {

// The set-up refusals of the export and calibration parameters, called in
// the test process: each stops before any directory exists.
struct ExportRefusal {
    const char* name;
    const char* lines;  // besides the DNA file and dictionaries
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ExportRefusal& c) { return out << c.name; }

class ExportRefusals : public ::testing::TestWithParam<ExportRefusal> {};

TEST_P(ExportRefusals, StopAtSetUpWithStatusOne)
{
    const ExportRefusal& c = GetParam();
    TempDir dir("profiles-export-refusal");
    // A merge reads statistics files instead of DNA files.
    const bool merge = std::string(c.lines).find("Merge_Statistics_Files") != std::string::npos;
    WriteFile(dir.File("p.txt"), (merge ? "" : "DNA_File_Names genes.fasta\n") + Dictionaries() +
                                     "Forward_Primers 27F\nReverse_Primers 785R\nEnzymes \"MspI RsaI\"\n" + c.lines);
    const CommandResult run = RunInProcess({"p.txt"}, dir.Path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.output.find(std::string("\n") + c.message + "\n\nProgram execution is aborted."), std::string::npos)
        << run.output;
    EXPECT_EQ(Tree(dir.Path()), std::vector<std::string>{"p.txt"});
}

#define QUORIN_PROFILE_LINES \
    "Observed_Profile_File_Names peaks.tsv\nObserved_Forward_Primer 27F\nObserved_Reverse_Primer 785R\n" \
    "Profile_Summary_File_Name s.tsv\n"

const ExportRefusal ExportRefusalCases[] = {
    {"MergeWithCalibration",
     "Merge_Statistics_Files \"a.json b.json\"\n" QUORIN_PROFILE_LINES "Observed_Calibration_File mock.tsv\n",
     "ERROR: Observed_Calibration_File cannot calibrate a merge: the statistics files carry no sequence's T-RFs. "
     "Calibrate in a run that reads the DNA files."},
    {"DyeEndsNotALetter", QUORIN_PROFILE_LINES "Observed_Dye_Ends FAM:forward\n",
     "ERROR: Observed_Dye_Ends FAM:forward: 'FAM:forward' is not a dye letter, ':' and an end (write dye letters and "
     "ends, e.g. B:forward G:reverse)."},
    {"DyeEndsTwice", QUORIN_PROFILE_LINES "Observed_Dye_Ends \"B:forward B:reverse\"\n",
     "ERROR: Observed_Dye_Ends B:forward B:reverse: dye B is named twice (write dye letters and ends, e.g. B:forward "
     "G:reverse)."},
    {"CalibrationOutputWithoutFile", QUORIN_PROFILE_LINES "Calibration_Output_File_Name c.tsv\n",
     "ERROR: Calibration_Output_File_Name is set, but Observed_Calibration_File names no file."},
    {"SampleSheetWithoutProfiles", "Observed_Sample_Sheet sheet.tsv\n",
     "ERROR: Observed_Sample_Sheet is set, but Observed_Profile_File_Names names no file."},
    {"DyeEndsWithoutProfiles", "Observed_Dye_Ends B:forward\n",
     "ERROR: Observed_Dye_Ends is set, but Observed_Profile_File_Names names no file."},
    {"CalibrationWithoutProfiles", "Observed_Calibration_File mock.tsv\n",
     "ERROR: Observed_Calibration_File is set, but Observed_Profile_File_Names names no file."},
};

#undef QUORIN_PROFILE_LINES

INSTANTIATE_TEST_SUITE_P(Profiles, ExportRefusals, ::testing::ValuesIn(ExportRefusalCases),
                         [](const ::testing::TestParamInfo<ExportRefusal>& param) { return std::string(param.param.name); });

}  // namespace
