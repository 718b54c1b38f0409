/*
 * Builds Pascal's triangle up to the enzyme count and the first number of each set size, then
 * ranks and unranks sets with these tables by arithmetic alone.
 */
#include "app/enzyme_sets/EnzymeSetIndex.h"

#include <algorithm>

EnzymeSetIndex::EnzymeSetIndex(std::size_t enzymes, std::size_t maxSize)
    : enzymes_(enzymes), maxSize_(std::min(maxSize, enzymes))
{
    for (std::size_t k = 0; k < choose_.size(); ++k) {
        // Pascal's rule C(n,k) = C(n-1,k) + C(n-1,k-1), with C(n,0) = 1 and C(0,k) = 0 for k > 0.
        choose_[k].assign(enzymes + 1, 0);
        for (std::size_t n = 0; n <= enzymes; ++n) {
            if (k == 0)
                choose_[k][n] = 1;
            else if (n > 0)
                choose_[k][n] = choose_[k][n - 1] + choose_[k - 1][n - 1];
        }
    }
    first_.fill(0);
    // first_[k+1] adds the C(enzymes,k) sets of size k, and sizes above maxSize_ add nothing. With
    // 4 enzymes and maxSize 2, first_ is 0,0,4,10,10,10 and Count is 10.
    for (std::size_t k = 1; k + 1 < first_.size(); ++k)
        first_[k + 1] = first_[k] + (k <= maxSize_ ? static_cast<std::size_t>(Choose(enzymes, k)) : 0);
}

std::size_t EnzymeSetIndex::Number(const EnzymeSet& set) const
{
    std::uint64_t rank = 0;
    // For members {1,3}: C(1,1) + C(3,2) = 1 + 3 = 4, plus first_[2] = 4, gives number 8.
    for (std::size_t i = 0; i < set.Size; ++i) rank += Choose(set.Members[i], i + 1);
    return first_[set.Size] + static_cast<std::size_t>(rank);
}

// Colexicographic unranking: the largest member first, each the largest n
// with C(n, position + 1) within what is left of the rank.
EnzymeSet EnzymeSetIndex::Set(std::size_t number) const
{
    EnzymeSet set;
    set.Size = 1;
    while (set.Size < maxSize_ && number >= first_[set.Size + 1]) ++set.Size;
    std::uint64_t rank = number - first_[set.Size];
    std::size_t below = enzymes_;
    for (std::size_t i = set.Size; i-- > 0;) {
        std::size_t n = below - 1;
        while (Choose(n, i + 1) > rank) --n;
        set.Members[i] = static_cast<std::uint32_t>(n);
        rank -= Choose(n, i + 1);
        below = n;
    }
    return set;
}
