// The indexed matcher against the reference scans on real 16S genes, plain
// (the demo's genes) and NAST-aligned (the aligned records of the first 50
// of them), in both orientations, with every primer and enzyme of the
// shipped dictionaries compiled as a run compiles them.

#include "EngineComparison.h"
#include "MatchingTestSupport.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "patterns/PrimerEnzyme.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

namespace {


// Loads the shipped primer and enzyme dictionaries, compiles each entry under a setting's
// degeneracy, strictness and aligned-only options, and hands the compiled set with the matching
// parameters to an EngineComparison, which runs the indexed matcher and the reference scans side
// by side. Each setting reads the same number of records from the plain demo genes and from the
// NAST-aligned records, and lower-cases a stretch of every third one. Each record is compared as
// given and reverse complemented. Every comparison must succeed and must have gone through the
// index. The tallied reverse primers and cuts must then pass thresholds that scale with
// recordsPerFile.
struct Setting {
    const char* name;
    int primerMismatches;
    int primerLookAhead;
    int enzymeMismatches;
    int enzymeLookAhead;
    int maxDegeneracy;
    bool strict;
    bool alignedOnly;
    bool levenshtein;
    int recordsPerFile;  // the reference edit-distance search is slow
};

// A look-ahead of -1 gives as many steps as the pattern has cells, since EffectiveLookAhead counts
// negative values back from the pattern length. The edit-distance setting reads 8 records per file
// instead of 50, and the final thresholds shrink with it.
const Setting Settings[] = {
    {"Exact", 0, 0, 0, 0, 4, false, false, false, 50},
    {"PrimerMismatches2LookAheadPatternLength", 2, -1, 0, 0, 4, false, false, false, 50},
    {"EnzymeMismatches1LookAhead2", 0, 0, 1, 2, 4, false, false, false, 50},
    {"StrictDegeneracy2", 1, 3, 1, -1, 2, true, false, false, 50},
    {"AlignedOnly", 2, -1, 1, 0, 4, false, true, false, 50},
    {"EditDistance2LookAheadPatternLength", 2, -1, 0, 0, 4, false, false, true, 8},
};

// Name and pattern of each entry of a dictionary file.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& file)
{
    // If the dictionary cannot be opened, getline fails at once and the list comes back empty, so
    // the size assertions in the test catch it.
    std::ifstream in(ShippedDictionary(file));
    std::vector<std::pair<std::string, std::string>> entries;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, pattern;
        // Blank lines, lines starting with ';' and lines with fewer than two words are skipped.
        // Words after the pattern are ignored.
        if (line.empty() || line[0] == ';' || !(words >> name >> pattern)) continue;
        entries.emplace_back(name, pattern);
    }
    return entries;
}

// Record must offer Assign and MakePattern. An entry that fails either step is dropped, so the
// sizes asserted later count only entries that compiled under the setting. Each kept record is
// stored in the NucPattern vector.
template <class Record>
void Compile(const std::string& file, const Setting& s, std::vector<NucPattern>& patterns,
             std::vector<std::int32_t>* cuts = nullptr)
{
    for (const auto& [name, text] : Entries(file)) {
        Record record;
        if (!record.Assign(name, text) || !record.MakePattern(s.maxDegeneracy, s.strict, s.alignedOnly)) continue;
        patterns.push_back(record);
        // The cut vector is touched only when Record is Enzyme, so callers compiling enzymes must
        // pass it. Cuts then stays the same length and order as Enzymes.
        if constexpr (std::is_same_v<Record, Enzyme>) cuts->push_back(record.CutPosition);
    }
}

PatternSet DictionaryPatterns(const Setting& s)
{
    PatternSet set;
    Compile<ForwardPrimer>("forward_primers.txt", s, set.Forward);
    Compile<ReversePrimer>("reverse_primers.txt", s, set.Reverse);
    Compile<Enzyme>("enzymes.txt", s, set.Enzymes, &set.Cuts);
    return set;
}

// The first records of a collection; every third one gets a lower-case
// stretch, as unaligned columns of an alignment would be.
std::vector<std::vector<SeqCell>> Records(const std::string& path, std::size_t count)
{
    std::ifstream in(path);
    NucDNA dna;
    FastaReader reader;
    reader.SetInputStream(&in);
    std::vector<std::vector<SeqCell>> records;
    // Reading stops at count records or when the stream is no longer good. Records without letters
    // are skipped and not counted.
    while (in.good() && records.size() < count) {
        if (!reader.Read(dna) || dna.LetterCount() == 0) continue;
        records.emplace_back(dna.SequenceBegin(), dna.SequenceEnd());
        // For the 3rd, 6th, 9th ... record, letters 1 to 199 get the lower-case flag. Index 0 is
        // the start cell and is left alone.
        if (records.size() % 3 == 0)
            for (std::size_t i = 1; i < records.back().size() && i < 200; ++i) records.back()[i] |= SNucLowercaseFlag;
    }
    return records;
}

std::vector<SeqCell> ReverseComplement(const std::vector<SeqCell>& cells)
{
    // The result keeps the start-cell layout. A fresh start cell comes first, then the letters
    // from last to first, each complemented. The input's start cell is not copied. For example,
    // [start, A, C] becomes [start, G, T].
    std::vector<SeqCell> reverted{MakeCell(0)};
    for (std::size_t i = cells.size(); i-- > 1;) reverted.push_back(MakeCell(SNuc2CompSNuc[CellNuc(cells[i]) & 0x1F]));
    return reverted;
}

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

// Empty fixture whose parameter is one row of Settings.
class IndexedMatcher16S : public ::testing::TestWithParam<Setting> {};

TEST_P(IndexedMatcher16S, EveryMarkAsTheReferenceScans)
{
    const Setting& s = GetParam();
    const PatternSet set = DictionaryPatterns(s);
    // These hold for every setting, the strict degeneracy-2 one included. Exactly 7 forward and 8
    // reverse primers must compile, and at least 28 enzymes.
    ASSERT_EQ(set.Forward.size(), 7u);
    ASSERT_EQ(set.Reverse.size(), 8u);
    ASSERT_GE(set.Enzymes.size(), 28u);
    PrimerEnzymeParameters parameters;
    parameters.PrimerMismatches = s.primerMismatches;
    parameters.PrimerLookAhead = s.primerLookAhead;
    parameters.EnzymeMismatches = s.enzymeMismatches;
    parameters.EnzymeLookAhead = s.enzymeLookAhead;
    parameters.Levenshtein = s.levenshtein;
    // Built once per setting and reused for every record of both files.
    EngineComparison engines(set, parameters);
    ComparisonTally tally;
    for (const std::string& file : {ProjectFile("examples/demo/data/rRNA16S.demo500.fasta"),
                                    TestData("matching/rRNA16S.gold.NAST_ALIGNED.first50.fasta")}) {
        const auto count = static_cast<std::size_t>(s.recordsPerFile);
        const std::vector<std::vector<SeqCell>> records = Records(file, count);
        // Each file must hold at least recordsPerFile records with letters.
        ASSERT_EQ(records.size(), count) << file;
        for (std::size_t i = 0; i < records.size(); ++i) {
            for (const std::vector<SeqCell>& cells : {records[i], ReverseComplement(records[i])}) {
                ASSERT_TRUE(engines.Compare(cells.data(), cells.data() + cells.size(), tally))
                    << file << ", record " << i + 1;
                // Indexed is checked after every comparison, so any record that sends the
                // comparison to the reference scans makes the test fail.
                ASSERT_TRUE(engines.Indexed());
            }
        }
    }
    // With 50 records per file there are 2 files, 2 orientations and 100 records, so 200
    // comparisons. The reverse primer tally must then exceed 1000 and the cut tally 10000. With 8
    // records the limits become 160 and 1600.
    EXPECT_GT(tally.ReverseFound, 20 * s.recordsPerFile);
    EXPECT_GT(tally.Cuts, 200 * s.recordsPerFile);
}

// CaseName names each instance after the setting's name field.
INSTANTIATE_TEST_SUITE_P(Settings, IndexedMatcher16S, ::testing::ValuesIn(Settings), CaseName());

}  // namespace
