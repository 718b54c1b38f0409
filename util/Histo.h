#pragma once
// Counting histogram of non-negative integer values (amplicon and T-RF
// lengths), one bin per value. Adding a value beyond the bins grows them to
// 2*v bins, so a run of rising lengths reallocates only a few times.
//
// Range operations take half-open value ranges [from, to), cut at the
// number of bins; an empty range gives 0.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

template <typename Counter>
class Histo {
public:
    explicit Histo(int numBins = 0) : bins_(static_cast<std::size_t>(std::max(numBins, 0)), Counter(0)) {}

    void Add(unsigned value)
    {
        if (value >= bins_.size()) bins_.resize(value == 0 ? 1 : 2 * std::size_t(value), Counter(0));
        ++bins_[value];
    }

    // `times` additions of `value` at once (statistics read back from a file).
    void Add(unsigned value, Counter times)
    {
        if (times == 0) return;
        if (value >= bins_.size()) bins_.resize(value == 0 ? 1 : 2 * std::size_t(value), Counter(0));
        bins_[value] += times;
    }

    std::size_t Size() const { return bins_.size(); }

    // Calls visit(value, count) for every value with a count above 0,
    // smallest first. Readers walk the counts through this, never through
    // Size(): the number of bins depends on the order of additions.
    template <typename Visit>
    void ForEachCount(Visit&& visit) const
    {
        for (std::size_t v = 0; v < bins_.size(); ++v)
            if (bins_[v] > 0) visit(static_cast<std::uint32_t>(v), bins_[v]);
    }
    Counter Count(unsigned value) const { return value < bins_.size() ? bins_[value] : Counter(0); }
    Counter NumOver() const { return numOver_; }
    Counter MaxOver() const { return maxOver_; }

    // Smallest / largest value with a count above 0; -1 when there is none.
    std::int32_t FirstValue() const
    {
        for (std::size_t v = 0; v < bins_.size(); ++v)
            if (bins_[v] > 0) return static_cast<std::int32_t>(v);
        return -1;
    }

    std::int32_t LastValue() const
    {
        for (std::size_t v = bins_.size(); v-- > 0;)
            if (bins_[v] > 0) return static_cast<std::int32_t>(v);
        return -1;
    }

    unsigned DifferentEvents(unsigned from, unsigned to) const
    {
        unsigned different = 0;
        for (std::size_t v = from; v < RangeEnd(to); ++v)
            if (bins_[v] != 0) ++different;
        return different;
    }

    // Mean value of the events in the range; `from` when it holds none.
    // Sums are 64-bit: collections of millions of sequences would wrap 32.
    double COG(unsigned from, unsigned to) const
    {
        if (RangeEnd(to) <= from) return 0.0;
        std::uint64_t weight = 0;
        std::uint64_t moment = 0;
        for (std::size_t v = from; v < RangeEnd(to); ++v) {
            weight += bins_[v];
            moment += std::uint64_t(v - from) * bins_[v];
        }
        if (weight == 0) return static_cast<double>(from);
        return from + static_cast<double>(moment) / static_cast<double>(weight);
    }

    // Sample standard deviation (N - 1 divisor) of the events in the range
    // around `mean`; 0 for fewer than two events.
    double CM2(unsigned from, unsigned to, double mean) const
    {
        std::uint64_t events = 0;
        double squares = 0.0;
        for (std::size_t v = from; v < RangeEnd(to); ++v) {
            if (bins_[v] == 0) continue;
            events += bins_[v];
            const double deviation = static_cast<double>(v) - mean;
            squares += static_cast<double>(bins_[v]) * deviation * deviation;
        }
        if (events <= 1) return 0.0;
        return std::sqrt(squares / static_cast<double>(events - 1));
    }

    // One "value<separator>count" line per value with a count above 0.
    void Output(std::ostream& out, char separator) const
    {
        for (std::size_t v = 0; v < bins_.size(); ++v)
            if (bins_[v] > 0) out << static_cast<std::int64_t>(v) << separator << bins_[v] << '\n';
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
        for (std::size_t v = 0; v < bins_.size(); ++v) {
            if (!(bins_[v] > 0)) continue;
            appendInteger(text, static_cast<std::int64_t>(v));
            text += separator;
            appendInteger(text, bins_[v]);
            text += '\n';
        }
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
        const std::int32_t first = other.FirstValue();
        if (first < 0) return;
        const auto last = static_cast<std::size_t>(other.LastValue());
        if (bins_.size() <= last) bins_.resize(last + 1, Counter(0));
        for (std::size_t v = static_cast<std::size_t>(first); v <= last; ++v) bins_[v] += other.bins_[v];
        numOver_ += other.numOver_;
        maxOver_ = std::max(maxOver_, other.maxOver_);
    }

private:
    std::size_t RangeEnd(unsigned to) const { return std::min<std::size_t>(to, bins_.size()); }

    std::vector<Counter> bins_;
    Counter numOver_ = 0;
    Counter maxOver_ = 0;
};
