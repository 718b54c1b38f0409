/*
 * Resolves the enzyme names written in peak tables to positions in the run's enzyme list and
 * rejects profiles that cannot be placed. Names compare without regard to ASCII letter case, and a
 * duplicate name falls back to the position of its kept name. ResolveProfileEnzymes sets each
 * profile's EnzymeIndex, which SamplesOfOneEnzyme then reads, so resolution must come first.
 * RunItemNames lists what the run has for the error messages.
 */
#include "app/profiles/ProfileRunItems.h"

#include "app/profiles/ProfileFile.h"
#include "util/TxtUtils.h"

#include <map>
#include <set>
#include <tuple>

namespace {

// The first match wins, so when two items show the same text the earlier position is returned.
std::optional<std::size_t> FindByName(const std::string& text, const std::vector<ReportItemName>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (SameIgnoringAsciiCase(items[i].Shown, text)) return i;
    return std::nullopt;
}

[[noreturn]] void StopAt(const ObservedProfile& profile, const std::string& reason)
{
    throw ProfileLineError(profile.File, profile.Line, reason);
}

const char* EndWord(int end) { return end == 0 ? "forward" : "reverse"; }

}  // namespace

std::optional<std::size_t> FindRunItem(const std::string& text, const std::vector<ReportItemName>& items,
                                       const NucDuplicates& duplicates)
{
    // A shown name takes precedence; duplicates are searched only when no item shows the text. A
    // duplicate whose kept name is not among the items is skipped, and the search goes on to later
    // pairs.
    if (const std::optional<std::size_t> item = FindByName(text, items)) return item;
    for (const NucDuplicates::Pair& pair : duplicates.Pairs())
        if (SameIgnoringAsciiCase(pair.Duplicate, text))
            if (const std::optional<std::size_t> kept = FindByName(pair.KeptName, items)) return kept;
    return std::nullopt;
}

std::string RunItemNames(const std::vector<ReportItemName>& items)
{
    std::string names;
    // The separator goes only before the second and later names.
    for (const ReportItemName& item : items) names += (names.empty() ? "" : ", ") + item.Shown;
    return names.empty() ? "none" : names;
}

void ResolveProfileEnzymes(ObservedProfiles& profiles, const std::vector<ReportItemName>& enzymes,
                           const NucDuplicates& duplicates)
{
    // The key is sample, enzyme position and end. The value points at the first profile with that
    // key, so a collision can name where that profile begins. The pointers stay valid because the
    // vector is not resized in the loop.
    std::map<std::tuple<std::string, std::size_t, int>, const ObservedProfile*> seen;
    for (ObservedProfile& profile : profiles.Profiles) {
        const std::optional<std::size_t> enzyme = FindRunItem(profile.Enzyme, enzymes, duplicates);
        if (!enzyme)
            StopAt(profile, "enzyme " + profile.Enzyme + " is not an enzyme of the run (" + RunItemNames(enzymes) + ")");
        profile.EnzymeIndex = *enzyme;
        // Two names of one enzyme, such as a duplicate and its kept name, resolve to the same
        // position and so collide here.
        const auto [first, added] = seen.try_emplace({profile.Sample, *enzyme, profile.End}, &profile);
        if (!added)
            StopAt(profile, "sample " + profile.Sample + " has a second " + enzymes[*enzyme].Shown + " " +
                                EndWord(profile.End) + " profile (the first begins in " + first->second->File +
                                ", line " + std::to_string(first->second->Line) + ")");
    }
}

std::vector<std::pair<std::string, std::size_t>> SamplesOfOneEnzyme(const ObservedProfiles& profiles)
{
    std::vector<std::string> order;
    // The map orders samples by name, and `order` keeps them in the order they were first met.
    std::map<std::string, std::set<std::size_t>> enzymes;
    for (const ObservedProfile& profile : profiles.Profiles) {
        std::set<std::size_t>& of = enzymes[profile.Sample];
        // A sample's set is empty only on its first visit, because it gains an index right after.
        if (of.empty()) order.push_back(profile.Sample);
        of.insert(profile.EnzymeIndex);
    }
    std::vector<std::pair<std::string, std::size_t>> single;
    for (const std::string& sample : order)
        if (enzymes[sample].size() == 1) single.emplace_back(sample, *enzymes[sample].begin());
    return single;
}
