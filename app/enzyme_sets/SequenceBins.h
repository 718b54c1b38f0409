#pragma once
// Each amplified sequence's peak under every enzyme, kept per primer pair
// and end, with its taxon: what the enzyme-set table counts. While the
// sequences are committed a cell holds the T-RF's offset inside the
// detection window; once the last is in, Peaks() turns every offset into
// the index of its peak, formed as the resolution report forms them (the
// offsets sorted, each joining the peak of the one before when at most
// Size_Resolution bp from it).
//
// Memory: two bytes per amplified sequence, pair, enzyme and end, and four
// per amplified sequence and pair for its taxon.

#include "app/resolution/ResolutionSettings.h"
#include "app/sequence/SequenceResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A cell whose sequence has no T-RF there, or one outside the window.
constexpr std::uint16_t NotSeen = 0xFFFF;

struct PairBins {
    // Amplified sequence (in input order) -> taxon id.
    std::vector<std::uint32_t> Taxa;
    // [0] forward, [1] reverse end; enzyme -> amplified sequence -> peak
    // index (0 the shortest) or NotSeen.
    std::array<std::vector<std::vector<std::uint16_t>>, 2> Bins;
    // [end][enzyme] -> peaks.
    std::array<std::vector<std::uint32_t>, 2> Peaks;

    std::size_t Sequences() const { return Taxa.size(); }
};

struct SequenceBins {
    std::vector<std::string> TaxonNames;  // taxon id -> name
    std::vector<PairBins> Pairs;          // pair index p = f*nR + r
};

class SequenceBinCollector {
public:
    // `instrument` must satisfy CheckEnzymeSetWindow.
    SequenceBinCollector(std::size_t forwardCount, std::size_t reverseCount, std::size_t enzymeCount,
                         const ResolutionSettings& instrument);

    // One committed sequence of taxon `taxon`: a row in every pair it has a
    // counted amplicon of.
    void Add(std::string_view taxon, const SequenceResult& result);
    // The bins, offsets turned into peaks; the collector is left empty.
    SequenceBins TakePeaks();

private:
    std::uint32_t Intern(std::string_view taxon);
    std::uint16_t Cell(std::int64_t length) const;

    std::size_t nR_;
    std::size_t nE_;
    ResolutionSettings instrument_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::string key_;  // the taxon as a string for the lookup, reused
    SequenceBins bins_;
};
