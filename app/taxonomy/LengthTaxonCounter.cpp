#include "app/taxonomy/LengthTaxonCounter.h"

#include <algorithm>

namespace {

// Most counters of a run end with a few hundred keys (W1: 188 on average):
// starting there saves the rehashes (W1-counts in scripts/bench.sh, CPU
// 0.76 -> 0.63 s, on a loaded machine).
constexpr std::size_t InitialSlots = 256;

std::uint64_t KeyOf(std::uint32_t length, std::uint32_t taxon) { return std::uint64_t{length} << 32 | taxon; }

}  // namespace

// The taxa of one length start from one hashed place (StartSlot), one slot
// per taxon id, so the lengths a pair and enzyme give most often keep their
// taxa on a few neighbouring cache lines. The probe ends at the key or at
// the first empty slot.
std::size_t LengthTaxonCounter::SlotOf(std::uint64_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = StartSlot(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key));
    while (slots_[slot].Key != key && slots_[slot].Key != EmptyKey) slot = (slot + 1) & mask;
    return slot;
}

void LengthTaxonCounter::Add(std::uint32_t length, std::uint32_t taxon)
{
    // At most three quarters full, so probes stay short.
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    const std::uint64_t key = KeyOf(length, taxon);
    Slot& slot = slots_[SlotOf(key)];
    if (slot.Key == EmptyKey) {
        slot.Key = key;
        ++used_;
    }
    ++slot.Count;
}

void LengthTaxonCounter::Grow()
{
    std::vector<Slot> old(std::max(InitialSlots, 2 * slots_.size()), Slot{EmptyKey, 0});
    old.swap(slots_);
    for (const Slot& slot : old)
        if (slot.Key != EmptyKey) slots_[SlotOf(slot.Key)] = slot;
}

std::vector<TaxonLengthCount> LengthTaxonCounter::Sorted() const
{
    std::vector<TaxonLengthCount> counts;
    counts.reserve(used_);
    for (const Slot& slot : slots_)
        if (slot.Key != EmptyKey)
            counts.push_back({static_cast<std::uint32_t>(slot.Key >> 32), static_cast<std::uint32_t>(slot.Key),
                              slot.Count});
    std::sort(counts.begin(), counts.end(), [](const TaxonLengthCount& a, const TaxonLengthCount& b) {
        return a.Length != b.Length ? a.Length < b.Length : a.Taxon < b.Taxon;
    });
    return counts;
}
