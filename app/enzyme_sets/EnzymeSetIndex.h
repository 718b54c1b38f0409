#pragma once
// Every set of 1 up to MaxSize of a run's enzymes, numbered without a
// table: the sets of one size follow those of the size below, and within a
// size a set's number is its rank in colexicographic order (the sum of
// C(member, position + 1) over its members, ascending). A set's subsets of
// one enzyme fewer are then found by arithmetic.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Enzyme indices in list order, ascending; Size of them are used.
struct EnzymeSet {
    std::array<std::uint32_t, 4> Members{};
    std::size_t Size = 0;
};

class EnzymeSetIndex {
public:
    // maxSize 1 to 4; above `enzymes` it counts all of them.
    EnzymeSetIndex(std::size_t enzymes, std::size_t maxSize);

    std::size_t Enzymes() const { return enzymes_; }
    std::size_t MaxSize() const { return maxSize_; }
    std::size_t Count() const { return first_[maxSize_ + 1]; }
    std::size_t Number(const EnzymeSet& set) const;
    EnzymeSet Set(std::size_t number) const;

private:
    // C(n, k) for n up to enzymes, k up to maxSize + 1.
    std::uint64_t Choose(std::size_t n, std::size_t k) const { return choose_[k][n]; }

    std::size_t enzymes_;
    std::size_t maxSize_;
    std::array<std::vector<std::uint64_t>, 6> choose_;
    // first_[k]: the number of the first set of k enzymes (first_[1] = 0).
    std::array<std::size_t, 6> first_{};
};
