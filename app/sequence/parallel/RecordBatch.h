#pragma once
// A run of consecutive records of one file on their way from the reader to
// the commit: the records to evaluate with their results, and, in reading
// order, every record the loop has to speak of (an invalid one and its
// rejection) or count. The commit walks the entries, so the messages and
// the progress dots come out exactly where a single-threaded run puts them.
//
// A batch is recycled rather than rebuilt: Clear() keeps every record's and
// result's buffers, so after the first batches no record read allocates.

#include "app/sequence/SequenceResult.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/RecordRejection.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct BatchEntry {
    enum class Kind : unsigned char { Evaluated, Invalid };
    Kind kind = Kind::Evaluated;
    unsigned recordNumber = 0;    // in its file, from 1
    RecordRejection rejection;    // Kind::Invalid: why
};

class RecordBatch {
public:
    // A batch is full at this many records to evaluate, or letters in them,
    // or entries: large enough that handing it over costs nothing per
    // record (a 16S gene against the shipped dictionaries takes tens of
    // microseconds), small enough that a few batches per thread stay far
    // below the run's statistics in memory: a result holds a T-RF pair per
    // amplicon and enzyme, 18 KB per gene on W1 (scripts/bench.sh), where
    // 256-record batches tripled the peak memory of a two-thread W1 run.
    static constexpr std::size_t MaxRecords = 64;
    static constexpr std::size_t MaxLetters = std::size_t(1) << 17;
    static constexpr std::size_t MaxEntries = 4 * MaxRecords;

    // Empties the batch; its first record to evaluate will be the run's
    // evaluated record number `firstOrdinal` (from 0).
    void Clear(std::uint64_t firstOrdinal);
    bool Full() const
    {
        return recordCount_ >= MaxRecords || letters_ >= MaxLetters || entries_.size() >= MaxEntries;
    }

    // The record the reader fills next; kept only by KeepRecord(its record number).
    NucDNA& NextRecord();
    void KeepRecord(unsigned recordNumber);
    void AddInvalid(unsigned recordNumber, const RecordRejection& rejection);
    // The input ended damaged while record `recordNumber` was read: the
    // commit stops the run after the entries before it.
    void StopAt(unsigned recordNumber, const std::string& damage);

    const std::vector<BatchEntry>& Entries() const { return entries_; }
    std::size_t RecordCount() const { return recordCount_; }
    const NucDNA& Record(std::size_t i) const { return records_[i]; }
    // Record i's place among the run's evaluated records.
    std::uint64_t Ordinal(std::size_t i) const { return firstOrdinal_ + i; }
    SequenceResult& Result(std::size_t i) { return results_[i]; }
    const SequenceResult& Result(std::size_t i) const { return results_[i]; }
    bool Damaged() const { return !damage_.empty(); }
    unsigned DamagedRecord() const { return damagedRecord_; }
    const std::string& Damage() const { return damage_; }

private:
    std::vector<BatchEntry> entries_;
    // records_[i] and results_[i] belong to the i-th Evaluated entry; both
    // only grow, the first recordCount_ are in use.
    std::vector<NucDNA> records_;
    std::vector<SequenceResult> results_;
    std::size_t recordCount_ = 0;
    std::size_t letters_ = 0;
    std::uint64_t firstOrdinal_ = 0;
    unsigned damagedRecord_ = 0;
    std::string damage_;
};
