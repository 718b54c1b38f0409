/*
 * Chooses the matching engine from the QUORIN_ENGINE environment variable. It then builds the
 * SequenceMatcher from the run's forward primers, reverse primers and enzymes, each passed as a
 * list of NucPattern pointers.
 */
#include "app/sequence/MatchingEngine.h"

#include <cstdlib>
#include <cstring>

namespace {

template <class Item>
std::vector<const NucPattern*> PatternsOf(const std::vector<Item>& items)
{
    std::vector<const NucPattern*> patterns;
    patterns.reserve(items.size());
    // Taking &item as a NucPattern pointer needs Item to derive from NucPattern. The pointers stay
    // valid only while the item vector is neither resized nor destroyed.
    for (const Item& item : items) patterns.push_back(&item);
    return patterns;
}

}  // namespace

bool ReferenceEngineRequested()
{
    const char* engine = std::getenv("QUORIN_ENGINE");
    // Only the exact text "reference" picks it; an unset variable or any other value, "Reference"
    // included, gives the indexed engine.
    return engine != nullptr && std::strcmp(engine, "reference") == 0;
}

SequenceMatcher::Engine RequestedEngine()
{
    return ReferenceEngineRequested() ? SequenceMatcher::Engine::Reference : SequenceMatcher::Engine::Indexed;
}

SequenceMatcher MakeSequenceMatcher(const PrimerEnzymeParameters& parameters, const RunItems& items,
                                    SequenceMatcher::Engine engine)
{
    return SequenceMatcher(parameters, PatternsOf(items.Forward), PatternsOf(items.Reverse),
                           PatternsOf(items.Enzymes), engine);
}
