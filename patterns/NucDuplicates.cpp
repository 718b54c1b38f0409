/*
 * Keeps the refused second names as (kept name, duplicate) pairs in one vector, in insertion
 * order. Every query scans the whole vector, so each Add also costs a full pass because it first
 * looks for the identical pair. Counts and enumerations filter by kept name. The two length
 * queries size the report columns.
 */
#include "patterns/NucDuplicates.h"

#include <algorithm>

void NucDuplicates::Add(const std::string& keptName, const std::string& duplicate)
{
    if (!EntryExists(keptName, duplicate)) pairs_.push_back({keptName, duplicate});
}

bool NucDuplicates::EntryExists(const std::string& keptName, const std::string& duplicate) const
{
    return std::any_of(pairs_.begin(), pairs_.end(),
                       [&](const Pair& p) { return p.KeptName == keptName && p.Duplicate == duplicate; });
}

bool NucDuplicates::OriginalNameExists(const std::string& keptName) const { return OriginalNameCount(keptName) > 0; }

unsigned NucDuplicates::OriginalNameCount(const std::string& keptName) const
{
    return static_cast<unsigned>(
        std::count_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.KeptName == keptName; }));
}

void NucDuplicates::EnumerateDuplicates(const std::string& keptName, std::ostream& out,
                                        const std::string& separator) const
{
    // Cleared after the first match, so the separator goes only between names, as in A1, A2.
    bool first = true;
    for (const Pair& p : pairs_) {
        if (p.KeptName != keptName) continue;
        if (!first) out << separator;
        out << p.Duplicate;
        first = false;
    }
}

int NucDuplicates::MaxOriginalNameLength() const
{
    std::size_t longest = 0;
    for (const Pair& p : pairs_) longest = std::max(longest, p.KeptName.size());
    return static_cast<int>(longest);
}

int NucDuplicates::MaxDuplicateNameLength() const
{
    std::size_t longest = 0;
    for (const Pair& p : pairs_) longest = std::max(longest, p.Duplicate.size());
    return static_cast<int>(longest);
}
