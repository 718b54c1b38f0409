#pragma once
// The peaks of real T-RFLP runs, as the fragment analysis software exports
// them: per sample, enzyme and labelled end, the sizes it read against its
// size standard and the area (or height) of each peak.
//
// Sizes and areas are decimals read exactly, kept as whole millionths: a
// binary double would decide |size - shift - length| <= tolerance
// differently for the same numbers as written (100.3 - 0.1 - 100 > 0.2).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One million: the scale of every size, area, shift and tolerance.
constexpr std::int64_t MillionthsPerUnit = 1000000;

struct ObservedPeak {
    std::int64_t Size = 0;   // bp, in millionths, as read
    std::uint64_t Area = 0;  // area or height in millionths; one unit when the file has neither
    std::size_t Line = 0;    // 1-based line of its file
};

// One electropherogram: a sample digested with one enzyme, read at one
// labelled end.
struct ObservedProfile {
    std::string Sample;           // as written
    std::string Enzyme;           // as written in the file
    std::size_t EnzymeIndex = 0;  // in the run's enzyme list, once resolved
    int End = 0;                  // 0 forward, 1 reverse: the index of TaxonCounts::Fragments
    std::string File;             // the file it was read from
    std::size_t Line = 0;         // its first peak's line
    std::vector<ObservedPeak> Peaks;  // in file order
    std::uint64_t TotalArea = 0;      // of every peak, noise included
};

// Rows of one peak table that are not peaks to match: an export lists
// the peaks it could not size and those of the size standard's dye too.
struct SkippedPeaks {
    std::string File;
    std::size_t Unsized = 0;    // an empty size cell
    std::size_t OtherDyes = 0;  // a dye that labels no end of the run
};

struct ObservedProfiles {
    // In the order their first peak was met, files in list order.
    std::vector<ObservedProfile> Profiles;
    // One entry per file that had rows skipped, files in list order.
    std::vector<SkippedPeaks> Skipped;

    bool Empty() const { return Profiles.empty(); }
};
