#pragma once
// What the enzyme-set table counts: the instrument of the resolution report
// (the same peaks), sets of 1 up to MaxSize of the run's enzymes, and how
// many rows to keep per primer pair and end.

#include "app/resolution/ResolutionSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct EnzymeSetSettings {
    std::string Directory;  // the results directory
    std::string FileName;   // empty: no table
    ResolutionSettings Instrument;
    std::size_t MaxSize = 2;  // enzymes in the largest set, 1 to MaxEnzymeSetSize
    std::size_t PerPair = 20;  // rows per pair and end; 0: all
    std::size_t Threads = 1;   // threads sharing the sets, 1 or more
};

constexpr std::int32_t MaxEnzymeSetSize = 4;
// Each set of a pair and end keeps its figures until the pair and end are
// ranked, and the ranking a candidate for it (about 64 bytes a set): this
// many sets is about 130 MB.
constexpr std::uint64_t MaxEnzymeSetsPerPairEnd = 2000000;
// A peak is kept in two bytes, one value of which says "not seen".
constexpr std::int64_t MaxEnzymeSetWindowSpan = 65534;

// Sets of 1 up to maxSize of `enzymes` enzymes (maxSize above `enzymes`
// counts all of them).
std::uint64_t EnzymeSetCount(std::size_t maxSize, std::size_t enzymes);

// Each throws a RunError ("ERROR: ...") naming the parameter: a largest
// set outside 1 to MaxEnzymeSetSize, a detection window wider than a peak
// can be kept in, more sets than MaxEnzymeSetsPerPairEnd.
void CheckEnzymeSetMaxSize(std::int32_t maxSize);
void CheckEnzymeSetWindow(const ResolutionSettings& instrument);
void CheckEnzymeSetCount(std::size_t maxSize, std::size_t enzymes);
