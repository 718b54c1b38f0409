/*
 * Fills a recycled batch as the reader goes: records land in slots that only grow, and each kept
 * or invalid record adds an entry in reading order.
 */
#include "app/sequence/parallel/RecordBatch.h"

void RecordBatch::Clear(std::uint64_t firstOrdinal)
{
    firstOrdinal_ = firstOrdinal;
    entries_.clear();
    recordCount_ = 0;
    letters_ = 0;
    damagedRecord_ = 0;
    damage_.clear();
}

NucDNA& RecordBatch::NextRecord()
{
    // A new slot is added only when every slot is in use, so the slot of a record that was not
    // kept is refilled next time.
    if (recordCount_ == records_.size()) {
        records_.emplace_back();
        results_.emplace_back();
    }
    return records_[recordCount_];
}

void RecordBatch::KeepRecord(unsigned recordNumber)
{
    letters_ += records_[recordCount_].LetterCount();
    ++recordCount_;
    entries_.push_back(BatchEntry{BatchEntry::Kind::Evaluated, recordNumber, {}});
}

void RecordBatch::AddInvalid(unsigned recordNumber, const RecordRejection& rejection)
{
    entries_.push_back(BatchEntry{BatchEntry::Kind::Invalid, recordNumber, rejection});
}

void RecordBatch::StopAt(unsigned recordNumber, const std::string& damage)
{
    damagedRecord_ = recordNumber;
    damage_ = damage;
}
