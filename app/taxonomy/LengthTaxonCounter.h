#pragma once
// Sequences per (T-RF length, taxon) of one pair, enzyme and end, counted
// while results are committed. The run keeps one counter per pair-enzyme
// and end, and each committed amplicon adds to several of them, so an
// addition should cost about what a histogram addition costs: a flat table
// with linear probing, one cache line per addition, no allocation once it
// has grown to the number of distinct keys.

#include "app/taxonomy/TaxonCounts.h"

#include <cstdint>
#include <vector>

class LengthTaxonCounter {
public:
    void Add(std::uint32_t length, std::uint32_t taxon);
    // Asks the cache for the slot where Add(length, taxon) starts looking.
    void Prefetch(std::uint32_t length, std::uint32_t taxon) const
    {
        if (!slots_.empty()) __builtin_prefetch(&slots_[StartSlot(length, taxon)]);
    }
    // One entry per key seen, by length, then taxon id.
    std::vector<TaxonLengthCount> Sorted() const;

private:
    struct Slot {
        std::uint64_t Key;
        std::uint32_t Count;
    };
    // No T-RF is 2^32 - 1 letters long, so this key never occurs.
    static constexpr std::uint64_t EmptyKey = ~std::uint64_t{0};

    std::size_t StartSlot(std::uint32_t length, std::uint32_t taxon) const
    {
        return static_cast<std::size_t>(((length * 0x9E3779B97F4A7C15ull) >> 32) + taxon) & (slots_.size() - 1);
    }
    std::size_t SlotOf(std::uint64_t key) const;
    void Grow();

    std::vector<Slot> slots_;  // size a power of two, or empty
    std::size_t used_ = 0;
};
