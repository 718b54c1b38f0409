#pragma once
// The names a peak table and the profile parameters use for the run's
// enzymes and primers, read as the parameter file's item lists are: letter
// case ignored, and a second name the dictionary recorded for a kept
// pattern (an isoschizomer such as CfoI for HhaI) standing for the kept
// name.

#include "app/profiles/ObservedProfile.h"
#include "app/reports/ReportModel.h"
#include "patterns/NucDuplicates.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The position in `items` of the item `text` names: its name or, for an
// item without a name, its pattern; else a duplicate whose kept name is
// an item's. Nothing when the run has no such item.
std::optional<std::size_t> FindRunItem(const std::string& text, const std::vector<ReportItemName>& items,
                                       const NucDuplicates& duplicates);

// The items' names joined by ", " ("none" for no item), for the messages
// that name what the run has.
std::string RunItemNames(const std::vector<ReportItemName>& items);

// The samples whose resolved profiles are all of one enzyme, with it, in
// the order first met: consistency across enzymes cannot narrow their taxa.
std::vector<std::pair<std::string, std::size_t>> SamplesOfOneEnzyme(const ObservedProfiles& profiles);

// Sets every profile's EnzymeIndex. An enzyme the run does not have, or a
// second profile of one sample, enzyme and end, throws a RunError naming
// the file and line.
void ResolveProfileEnzymes(ObservedProfiles& profiles, const std::vector<ReportItemName>& enzymes,
                           const NucDuplicates& duplicates);
