#pragma once
// Counting histogram of non-negative integer values (amplicon and T-RF
// lengths). Values below DenseLimit have one bin each; adding a value
// beyond the bins grows them to 2*v bins (at most DenseLimit), so a run of
// rising lengths reallocates only a few times. Larger values (amplicons of
// genomes and long reference records) are kept sparse, one entry per
// distinct value, so memory follows the distinct lengths held rather than
// the longest one: one 76 Mb amplicon would otherwise cost 2 x 76 M bins.
// Every reader gives the same answer whichever part holds a value.
//
// Range operations take half-open value ranges [from, to), cut at the end
// of the bins (or just past the largest value, when it lies above them);
// an empty range gives 0.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

template <typename Counter>
class Histo {
public:
    // Above every 16S gene and every T-RF of one, so a 16S run never
    // touches the sparse part.
    static constexpr std::size_t DenseLimit = 4096;

    explicit Histo(int numBins = 0)
        : bins_(std::min(static_cast<std::size_t>(std::max(numBins, 0)), DenseLimit), Counter(0))
    {
    }

    void Add(unsigned value) { Add(value, Counter(1)); }

    // `times` additions of `value` at once (statistics read back from a file).
    void Add(unsigned value, Counter times)
    {
        if (times == 0) return;
        if (value >= DenseLimit) {
            AddSparse(value, times);
            return;
        }
        if (value >= bins_.size())
            bins_.resize(value == 0 ? 1 : std::min(2 * std::size_t(value), DenseLimit), Counter(0));
        bins_[value] += times;
    }

    // Bins of the dense part; depends on the order of additions.
    std::size_t Size() const { return bins_.size(); }

    // Calls visit(value, count) for every value with a count above 0,
    // smallest first. Readers walk the counts through this, never through
    // Size(): the number of bins depends on the order of additions.
    template <typename Visit>
    void ForEachCount(Visit&& visit) const
    {
        for (std::size_t v = 0; v < bins_.size(); ++v)
            if (bins_[v] > 0) visit(static_cast<std::uint32_t>(v), bins_[v]);
        for (const Entry& entry : sparse_) visit(entry.first, entry.second);
    }
    Counter Count(unsigned value) const
    {
        if (value < bins_.size()) return bins_[value];
        const auto found = SparseFrom(value);
        return found != sparse_.end() && found->first == value ? found->second : Counter(0);
    }
    Counter NumOver() const { return numOver_; }
    Counter MaxOver() const { return maxOver_; }

    // Smallest / largest value with a count above 0; -1 when there is none.
    std::int32_t FirstValue() const
    {
        const std::int32_t dense = FirstDenseValue();
        if (dense >= 0 || sparse_.empty()) return dense;
        return static_cast<std::int32_t>(sparse_.front().first);
    }

    std::int32_t LastValue() const
    {
        if (!sparse_.empty()) return static_cast<std::int32_t>(sparse_.back().first);
        return LastDenseValue();
    }

    unsigned DifferentEvents(unsigned from, unsigned to) const
    {
        unsigned different = 0;
        ForEachInRange(from, to, [&](std::size_t, Counter) { ++different; });
        return different;
    }

    // Mean value of the events in the range; `from` when it holds none.
    // Sums are 64-bit: collections of millions of sequences would wrap 32.
    double COG(unsigned from, unsigned to) const
    {
        if (RangeEnd(to) <= from) return 0.0;
        std::uint64_t weight = 0;
        std::uint64_t moment = 0;
        ForEachInRange(from, to, [&](std::size_t v, Counter count) {
            weight += count;
            moment += std::uint64_t(v - from) * count;
        });
        if (weight == 0) return static_cast<double>(from);
        return from + static_cast<double>(moment) / static_cast<double>(weight);
    }

    // Sample standard deviation (N - 1 divisor) of the events in the range
    // around `mean`; 0 for fewer than two events.
    double CM2(unsigned from, unsigned to, double mean) const
    {
        std::uint64_t events = 0;
        double squares = 0.0;
        ForEachInRange(from, to, [&](std::size_t v, Counter count) {
            events += count;
            const double deviation = static_cast<double>(v) - mean;
            squares += static_cast<double>(count) * deviation * deviation;
        });
        if (events <= 1) return 0.0;
        return std::sqrt(squares / static_cast<double>(events - 1));
    }

    // One "value<separator>count" line per value with a count above 0.
    void Output(std::ostream& out, char separator) const
    {
        ForEachCount([&](std::uint32_t v, Counter count) {
            out << static_cast<std::int64_t>(v) << separator << count << '\n';
        });
        if (numOver_ != 0) {
            out << "NumOver: " << numOver_ << '\n';
            if (maxOver_ != 0) out << "MaxOver: " << maxOver_ << '\n';
        }
    }

    // The lines of Output appended to `text`, each number written by
    // appendInteger(text, value) (value an std::int64_t or a Counter), for
    // writers that format numbers faster than a stream and write in blocks.
    template <typename AppendInteger>
    void AppendLines(std::string& text, char separator, AppendInteger&& appendInteger) const
    {
        ForEachCount([&](std::uint32_t v, Counter count) {
            appendInteger(text, static_cast<std::int64_t>(v));
            text += separator;
            appendInteger(text, count);
            text += '\n';
        });
        if (numOver_ != 0) {
            text += "NumOver: ";
            appendInteger(text, numOver_);
            text += '\n';
            if (maxOver_ != 0) {
                text += "MaxOver: ";
                appendInteger(text, maxOver_);
                text += '\n';
            }
        }
    }

    void AddFrom(const Histo& other)
    {
        const std::int32_t first = other.FirstDenseValue();
        if (first >= 0) {
            const auto last = static_cast<std::size_t>(other.LastDenseValue());
            if (bins_.size() <= last) bins_.resize(last + 1, Counter(0));
            for (std::size_t v = static_cast<std::size_t>(first); v <= last; ++v) bins_[v] += other.bins_[v];
        }
        for (const Entry& entry : other.sparse_) AddSparse(entry.first, entry.second);
        numOver_ += other.numOver_;
        maxOver_ = std::max(maxOver_, other.maxOver_);
    }

private:
    using Entry = std::pair<std::uint32_t, Counter>;  // value, count; ascending values

    typename std::vector<Entry>::const_iterator SparseFrom(unsigned value) const
    {
        return std::lower_bound(sparse_.begin(), sparse_.end(), value,
                                [](const Entry& entry, unsigned v) { return entry.first < v; });
    }

    void AddSparse(unsigned value, Counter times)
    {
        auto found = sparse_.begin() + (SparseFrom(value) - sparse_.cbegin());
        if (found != sparse_.end() && found->first == value)
            found->second += times;
        else
            sparse_.insert(found, Entry(value, times));
    }

    std::int32_t FirstDenseValue() const
    {
        for (std::size_t v = 0; v < bins_.size(); ++v)
            if (bins_[v] > 0) return static_cast<std::int32_t>(v);
        return -1;
    }

    std::int32_t LastDenseValue() const
    {
        for (std::size_t v = bins_.size(); v-- > 0;)
            if (bins_[v] > 0) return static_cast<std::int32_t>(v);
        return -1;
    }

    std::size_t RangeEnd(unsigned to) const
    {
        const std::size_t end = sparse_.empty() ? bins_.size() : std::size_t(sparse_.back().first) + 1;
        return std::min<std::size_t>(to, end);
    }

    // visit(value, count) for the values with a count in [from, to), ascending.
    template <typename Visit>
    void ForEachInRange(unsigned from, unsigned to, Visit&& visit) const
    {
        const std::size_t end = RangeEnd(to);
        for (std::size_t v = from; v < std::min(end, bins_.size()); ++v)
            if (bins_[v] != 0) visit(v, bins_[v]);
        for (auto entry = SparseFrom(from); entry != sparse_.end() && entry->first < end; ++entry)
            visit(std::size_t(entry->first), entry->second);
    }

    std::vector<Counter> bins_;
    std::vector<Entry> sparse_;
    Counter numOver_ = 0;
    Counter maxOver_ = 0;
};
