// The enzyme-set table on the demo's 500 real 16S genes: sets of one enzyme
// against the resolution report of the same run (the table extends it),
// and sets of up to three against a plain recount from the per-sequence
// table of the same run, by maps of strings.

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// The columns are read by index below: 0 and 1 are the primers, 2 the end, 3 set_size, 4 the
// enzymes joined by '+', 5 profiles, 6 sequences, 7 simpson, 8 taxa, 9 resolved_taxa, 10 the
// resolved percent and 11 gain.
constexpr const char* SetsHeader =
    "forward_primer\treverse_primer\tend\tset_size\tenzymes\tprofiles\tsequences\tsimpson\ttaxa\tresolved_taxa\t"
    "resolved_taxa_percent\tgain";
// The recount reads columns 0 and 1 for the record key, 4 and 5 for the pair, 10 for the enzyme,
// 11 and 12 for the T-RFs and 13 for the lineage.
constexpr const char* SequenceTableHeader =
    "file\trecord\tsequence_id\tstrand\tforward_primer\treverse_primer\tamplicon_start\tamplicon_length\t"
    "forward_mismatches\treverse_mismatches\tenzyme\tforward_trf\treverse_trf\tlineage\t"
    "forward_mismatch_positions\treverse_mismatch_positions";

// The resolution and sequence tables stay empty unless the extra lines name their files. setsText
// keeps the raw table so two runs can be compared byte for byte.
struct DemoTables {
    std::vector<Row> sets;
    std::vector<Row> resolution;
    std::vector<Row> sequences;
    std::string setsText;
};

// Runs the 500-gene demo with the shipped dictionaries and any extra lines. Enzyme_Sets_Per_Pair 0
// makes the table hold every set, which the size checks below rely on.
DemoTables RunDemo(const std::string& extra)
{
    TempDir dir("enzyme-sets-demo");
    WriteFile(dir.File("p.txt"), "DNA_File_Names  " + ProjectFile("examples/demo/data/rRNA16S.demo500.fasta") + "\n" +
                                     ShippedDictionaryLines() +
                                     "Output_Directory_Root  out\nOutput_Directory_Append_Date  NO\n"
                                     "Enzyme_Sets_Output_File_Name  sets.tsv\nEnzyme_Sets_Per_Pair  0\n" +
                                     extra);
    const CommandResult run = RunQuorin("p.txt", dir.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    DemoTables tables;
    tables.setsText = ReadFile(dir.File("out/sets.tsv"));
    tables.sets = ReadTidyTable(dir.File("out/sets.tsv"), SetsHeader);
    // Only the parameter name is searched for, so the extra lines must name the file
    // resolution.tsv, the path read here. The same holds for sequences.tsv below.
    if (extra.find("Resolution_Output_File_Name") != std::string::npos)
        tables.resolution = ReadTidyTable(
            dir.File("out/resolution.tsv"),
            "rank\tforward_primer\treverse_primer\tenzyme\tend\tsequences\tpercent_of_collection\tuncut_percent\t"
            "in_window_percent\tpeaks\tlargest_peak_percent\tsingleton_peaks\tsimpson\ttaxa\t"
            "resolved_taxa_percent\tunclassified_sequences");
    if (extra.find("Sequence_Table_File_Name") != std::string::npos)
        tables.sequences = ReadTidyTable(dir.File("out/sequences.tsv"), SequenceTableHeader);
    return tables;
}

// Every pair, enzyme and end of the resolution report is a set of one with
// the same peaks, sequences, Simpson, taxa and share of taxa resolved.
TEST(EnzymeSetsDemo, SetsOfOneAreTheResolutionReportsRows)
{
    // With a largest set of 1, every row of the sets table is a single enzyme.
    const DemoTables tables = RunDemo("Enzyme_Set_Max_Size  1\nResolution_Output_File_Name  resolution.tsv\n");
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Row> resolution;
    for (const Row& row : tables.resolution)
        if (row.at(5) != "0") resolution[{row.at(1), row.at(2), row.at(3), row.at(4)}] = row;
    ASSERT_EQ(tables.sets.size(), resolution.size());
    ASSERT_GT(tables.sets.size(), 2000u);
    for (const Row& set : tables.sets) {
        // The key puts the enzyme (column 4) before the end (column 2) to follow the resolution
        // key's order.
        const auto found = resolution.find({set.at(0), set.at(1), set.at(4), set.at(2)});
        ASSERT_NE(found, resolution.end()) << set.at(0) << " " << set.at(1) << " " << set.at(4);
        const Row& row = found->second;
        EXPECT_EQ(set.at(3), "1");
        // Pairs columns across the two tables: profiles with peaks (9), sequences with sequences
        // (5), simpson (12), taxa (13) and the resolved percent (14).
        EXPECT_EQ(std::make_tuple(set.at(5), set.at(6), set.at(7), set.at(8), set.at(10)),
                  std::make_tuple(row.at(9), row.at(5), row.at(12), row.at(13), row.at(14)))
            << set.at(0) << " " << set.at(1) << " " << set.at(4) << " " << set.at(2);
        EXPECT_EQ(set.at(11), set.at(9));  // a set of one gains what it resolves
    }
}

// --- the plain recount -----------------------------------------------------

constexpr int MinLength = 50;
// The recount's detection window and peak spacing. The run gets no window lines, so these must
// equal what it uses when nothing is given.
constexpr int MaxLength = 500;
constexpr int Resolution = 1;

// One amplified sequence of a pair: its taxon and its T-RF texts by
// (enzyme, end).
struct Amplified {
    std::string taxon;
    // Keyed by enzyme and by "forward" or "reverse". The value is the raw T-RF text, which is
    // empty when that enzyme gives no fragment.
    std::map<std::pair<std::string, std::string>, std::string> trfs;
};

// The taxon at Taxonomy_Rank 2 of a lineage, as the run names it.
std::string PhylumOf(const std::string& lineage)
{
    const std::size_t first = lineage.find(';');
    if (first == std::string::npos) return "Unclassified";
    // Takes the second ';'-separated field: "Bacteria;Firmicutes;Bacilli" gives "Firmicutes".
    // "Bacteria" alone, or "Bacteria;;x", gives "Unclassified".
    const std::string phylum = lineage.substr(first + 1, lineage.find(';', first + 1) - first - 1);
    return phylum.empty() ? "Unclassified" : phylum;
}

using PairKey = std::pair<std::string, std::string>;

std::map<PairKey, std::map<std::string, Amplified>> ByPair(const std::vector<Row>& table)
{
    std::map<PairKey, std::map<std::string, Amplified>> pairs;
    for (const Row& row : table) {
        // Sequences are keyed "file#record", so equal record numbers in different files stay
        // apart. Each enzyme's row of a sequence adds that enzyme's two T-RFs.
        Amplified& sequence = pairs[{row.at(4), row.at(5)}][row.at(0) + "#" + row.at(1)];
        sequence.taxon = PhylumOf(row.at(13));
        sequence.trfs[{row.at(10), "forward"}] = row.at(11);
        sequence.trfs[{row.at(10), "reverse"}] = row.at(12);
    }
    return pairs;
}

// Length -> peak name ("p0", "p1", ...) over the lengths inside the window.
std::map<int, std::string> PeaksOf(const std::set<int>& lengths)
{
    std::map<int, std::string> peaks;
    int peak = -1;
    int last = 0;
    // The lengths come sorted, and a new peak starts when the gap from the last in-window length
    // exceeds Resolution. For {40, 60, 61, 63}, 40 is dropped, 60 and 61 become p0 and 63 becomes
    // p1.
    for (int length : lengths) {
        if (length < MinLength || length > MaxLength) continue;
        if (peak < 0 || length - last > Resolution) ++peak;
        peaks[length] = "p" + std::to_string(peak);
        last = length;
    }
    return peaks;
}

// Pads with zeros until a digit stands before the point. 8182 with 4 decimals gives "0.8182", and
// 5 with 2 gives "0.05".
std::string Fixed(std::uint64_t scaled, int decimals)
{
    std::string digits = std::to_string(scaled);
    while (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, "0");
    return digits.insert(digits.size() - decimals, ".");
}

// Rounds part·scale/whole half up. For 9 of 11 at scale 10000, (180000+11)/22 = 8182. A zero whole
// gives 0.
std::uint64_t HalfUp(std::uint64_t part, std::uint64_t whole, std::uint64_t scale)
{
    return whole == 0 ? 0 : (2 * part * scale + whole) / (2 * whole);
}

// The texts are formatted as the table writes them. resolved stays numeric so the gain can be
// worked out from it.
struct Recount {
    std::string profiles, simpson, taxa, resolvedPercent;
    std::size_t resolved = 0;
};

// Each sequence's profile joins, per enzyme, its peak name plus "," or a "-" when it has no T-RF
// or the T-RF lies outside the window. A sequence with "-" for every enzyme goes to the "unseen"
// group, which counts toward Simpson and taxa but is neither a profile nor a resolver.
Recount RecountSet(const std::map<std::string, Amplified>& sequences, const std::vector<std::string>& enzymes,
                   const std::string& end, const std::map<std::string, std::map<int, std::string>>& peaks)
{
    std::map<std::string, std::vector<std::string>> profiles;  // profile text -> taxa of its sequences
    std::set<std::string> taxa;
    const std::string unseen(enzymes.size(), '-');
    for (const auto& [id, sequence] : sequences) {
        std::string profile;
        for (const std::string& enzyme : enzymes) {
            const std::string& text = sequence.trfs.at({enzyme, end});
            const auto peak = text.empty() ? peaks.at(enzyme).end() : peaks.at(enzyme).find(std::stoi(text));
            profile += peak == peaks.at(enzyme).end() ? "-" : peak->second + ",";
        }
        profiles[profile == unseen ? std::string("unseen") : profile].push_back(sequence.taxon);
        taxa.insert(sequence.taxon);
    }
    std::uint64_t together = 0;
    std::set<std::string> resolved;
    for (const auto& [profile, owners] : profiles) {
        // Counts pairs of sequences that share a profile, including the unseen group.
        together += owners.size() * (owners.size() - 1) / 2;
        // A seen profile whose sequences are all of one taxon resolves it, and a taxon resolved by
        // several profiles counts once.
        if (profile != "unseen" && std::set<std::string>(owners.begin(), owners.end()).size() == 1)
            resolved.insert(owners.front());
    }
    const std::uint64_t n = sequences.size();
    // With fewer than two sequences there are no pairs, and HalfUp then gives 0.0000. Otherwise
    // Simpson is the share of pairs in different profiles: with 66 pairs and 12 together, 54/66
    // gives 0.8182.
    const std::uint64_t pairs = n * (n - 1) / 2;
    Recount recount;
    recount.profiles = std::to_string(profiles.size() - profiles.count("unseen"));
    recount.simpson = Fixed(HalfUp(pairs - together, pairs, 10000), 4);
    recount.taxa = std::to_string(taxa.size());
    recount.resolved = resolved.size();
    recount.resolvedPercent = Fixed(HalfUp(resolved.size(), taxa.size(), 10000), 2);
    return recount;
}

// The list order fixes how set members are named, such as "AluI+HhaI".
const std::vector<std::string> Enzymes = {"AluI", "HhaI", "MspI", "RsaI", "HaeIII", "MboI", "DdeI"};

std::string EnzymeList()
{
    std::string list;
    // The names are joined by spaces for the quoted Enzymes line.
    for (const std::string& enzyme : Enzymes) list += (list.empty() ? "" : " ") + enzyme;
    return list;
}

// Every set of 1, 2 and 3 of the enzymes, members in list order.
std::vector<std::vector<std::string>> SetsUpToThree()
{
    std::vector<std::vector<std::string>> sets;
    for (std::size_t a = 0; a < Enzymes.size(); ++a) {
        sets.push_back({Enzymes[a]});
        for (std::size_t b = a + 1; b < Enzymes.size(); ++b) {
            sets.push_back({Enzymes[a], Enzymes[b]});
            // For seven enzymes this gives 7 + 21 + 35 = 63 sets per pair and end. Members stay in
            // list order, so the names match the table's.
            for (std::size_t c = b + 1; c < Enzymes.size(); ++c) sets.push_back({Enzymes[a], Enzymes[b], Enzymes[c]});
        }
    }
    return sets;
}

// Every set of up to three of seven enzymes for four pairs, both ends: its
// figures, its gain over its subsets, and the rows' order.
TEST(EnzymeSetsDemo, SetsOfUpToThreeAgreeWithARecountFromTheSequenceTable)
{
    const std::string lines = "Forward_Primers  \"27F 515F\"\nReverse_Primers  \"806R 1492R\"\nEnzymes  \"" +
                              EnzymeList() + "\"\nEnzyme_Set_Max_Size  3\nSequence_Table_File_Name  sequences.tsv\n";
    // The second run uses two threads, and its table must be identical byte for byte.
    const DemoTables tables = RunDemo(lines + "Threads  1\n");
    EXPECT_EQ(RunDemo(lines + "Threads  2\n").setsText, tables.setsText);
    const auto pairs = ByPair(tables.sequences);
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Recount> expected;
    for (const auto& [pair, sequences] : pairs)
        for (const char* end : {"forward", "reverse"}) {
            std::map<std::string, std::map<int, std::string>> peaks;
            // Peaks are named over every sequence of the pair at this end, once per enzyme. Each
            // set therefore shares the same naming as that enzyme's set of one.
            for (const std::string& enzyme : Enzymes) {
                std::set<int> lengths;
                for (const auto& [id, sequence] : sequences) {
                    const std::string& text = sequence.trfs.at({enzyme, end});
                    if (!text.empty()) lengths.insert(std::stoi(text));
                }
                peaks[enzyme] = PeaksOf(lengths);
            }
            for (const std::vector<std::string>& set : SetsUpToThree()) {
                std::string name;
                for (const std::string& enzyme : set) name += (name.empty() ? "" : "+") + enzyme;
                expected[{pair.first, pair.second, end, name}] = RecountSet(sequences, set, end, peaks);
            }
        }
    // Expected rows exist only for pairs with amplified sequences, so the table may have neither
    // missing nor extra rows.
    ASSERT_EQ(tables.sets.size(), expected.size());
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::size_t> resolvedOf;
    for (const auto& [key, recount] : expected) resolvedOf[key] = recount.resolved;
    for (std::size_t i = 0; i < tables.sets.size(); ++i) {
        const Row& row = tables.sets[i];
        const auto key = std::make_tuple(row.at(0), row.at(1), row.at(2), row.at(4));
        ASSERT_EQ(expected.count(key), 1u) << row.at(4);
        const Recount& recount = expected.at(key);
        // Checks columns 5 to 10. The sequences column must equal the number of the pair's
        // sequences.
        EXPECT_EQ(std::make_tuple(row.at(5), row.at(6), row.at(7), row.at(8), row.at(9), row.at(10)),
                  std::make_tuple(recount.profiles, std::to_string(pairs.at({row.at(0), row.at(1)}).size()),
                                  recount.simpson, recount.taxa, std::to_string(recount.resolved),
                                  recount.resolvedPercent))
            << row.at(0) << " " << row.at(1) << " " << row.at(2) << " " << row.at(4);
        // The gain: over the best subset of one enzyme fewer.
        std::vector<std::string> members;
        // Splits on '+': for "AluI+HhaI", `at` 0 yields "AluI", `at` 5 yields "HhaI", and `at` 10
        // then passes the size and ends the loop.
        for (std::size_t at = 0, next; at <= row.at(4).size(); at = next + 1) {
            next = std::min(row.at(4).find('+', at), row.at(4).size());
            members.push_back(row.at(4).substr(at, next - at));
        }
        std::size_t best = 0;
        // Drops one member at a time and keeps the order of the rest, so the subset's name matches
        // its key. A set of one skips the loop.
        for (std::size_t left = 0; left < members.size() && members.size() > 1; ++left) {
            std::string subset;
            for (std::size_t m = 0; m < members.size(); ++m)
                if (m != left) subset += (subset.empty() ? "" : "+") + members[m];
            best = std::max(best, resolvedOf.at({row.at(0), row.at(1), row.at(2), subset}));
        }
        // A set of one gains all it resolves. For example, a pair resolving 4 whose best single
        // enzyme resolves 2 gains 2.
        EXPECT_EQ(row.at(11), std::to_string(members.size() == 1 ? recount.resolved : recount.resolved - best));
        // Order is checked only between neighbouring rows of the same pair and end.
        if (i == 0 || tables.sets[i - 1].at(0) != row.at(0) || tables.sets[i - 1].at(1) != row.at(1) ||
            tables.sets[i - 1].at(2) != row.at(2))
            continue;
        const Row& before = tables.sets[i - 1];
        // Rows sort by more resolved taxa, then higher Simpson, then fewer enzymes, then name. The
        // strict comparison rules out equal neighbours.
        const auto rank = [](const Row& r) {
            return std::make_tuple(-std::stol(r.at(9)), -std::stod(r.at(7)), std::stoi(r.at(3)), r.at(4));
        };
        EXPECT_LT(rank(before), rank(row)) << before.at(4) << " before " << row.at(4);
    }
}

}  // namespace
