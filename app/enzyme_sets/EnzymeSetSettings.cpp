/*
 * Counts how many enzyme sets a settings choice yields and checks three limits before any counting
 * starts: the largest set size, the width of the detection window and the number of sets per
 * primer pair and end. Each check returns quietly when within bounds and otherwise throws a
 * RunError whose message names the parameter to change.
 */
#include "app/enzyme_sets/EnzymeSetSettings.h"

#include "util/RunError.h"

#include <algorithm>
#include <string>

std::uint64_t EnzymeSetCount(std::size_t maxSize, std::size_t enzymes)
{
    std::uint64_t sets = 0;
    // Each step turns C(enzymes, size - 1) into C(enzymes, size), multiplying before dividing so
    // the division is exact: 5 enzymes and maxSize 2 give 5 at size 1, then 5 * 4 / 2 = 10, 15
    // sets in all.
    std::uint64_t ofSize = 1;  // C(enzymes, size)
    for (std::size_t size = 1; size <= std::min(maxSize, enzymes); ++size) {
        ofSize = ofSize * (enzymes - size + 1) / size;
        sets += ofSize;
    }
    return sets;
}

void CheckEnzymeSetMaxSize(std::int32_t maxSize)
{
    if (maxSize >= 1 && maxSize <= MaxEnzymeSetSize) return;
    throw RunError("ERROR: Enzyme_Set_Max_Size " + std::to_string(maxSize) + " is outside 1 to " +
                   std::to_string(MaxEnzymeSetSize) +
                   ": give the number of enzymes of the largest set in the enzyme-set table "
                   "(Enzyme_Sets_Output_File_Name).");
}

void CheckEnzymeSetWindow(const ResolutionSettings& instrument)
{
    // The subtraction is done in 64 bits after the cast.
    const std::int64_t span = static_cast<std::int64_t>(instrument.MaxLength) - instrument.MinLength;
    if (span <= MaxEnzymeSetWindowSpan) return;
    throw RunError("ERROR: The detection window from Detection_Min_Length " + std::to_string(instrument.MinLength) +
                   " to Detection_Max_Length " + std::to_string(instrument.MaxLength) + " spans more than " +
                   std::to_string(MaxEnzymeSetWindowSpan) +
                   " bp, more than the enzyme-set table can hold: give the window of the instrument, or leave "
                   "Enzyme_Sets_Output_File_Name empty.");
}

void CheckEnzymeSetCount(std::size_t maxSize, std::size_t enzymes)
{
    const std::uint64_t sets = EnzymeSetCount(maxSize, enzymes);
    // The count is compared after it is computed, so the message can report the exact number of
    // sets.
    if (sets <= MaxEnzymeSetsPerPairEnd) return;
    throw RunError("ERROR: Enzyme_Set_Max_Size " + std::to_string(maxSize) + " with " + std::to_string(enzymes) +
                   " enzymes makes " + std::to_string(sets) + " sets per primer pair and end, more than the " +
                   std::to_string(MaxEnzymeSetsPerPairEnd) +
                   " the enzyme-set table keeps in memory: lower Enzyme_Set_Max_Size or name fewer Enzymes.");
}
