#include "app/taxonomy/LengthTaxonCounter.h"

#include <algorithm>

namespace {

constexpr std::size_t InitialSlots = 16;

std::uint64_t KeyOf(std::uint32_t length, std::uint32_t taxon) { return std::uint64_t{length} << 32 | taxon; }

}  // namespace

// Fibonacci hashing spreads the neighbouring lengths of one taxon over the
// table; the probe then ends at the key or at the first empty slot.
std::size_t LengthTaxonCounter::SlotOf(std::uint64_t key) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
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
