/*
 * Reads each record's id and lineage, taken from its title or from a taxonomy table keyed by id.
 * It counts records, unclassified records and ids the table lacks, and keeps the titles of the two
 * lowest-ordinal unclassified records.
 */
#include "app/taxonomy/RecordLineage.h"

#include "app/taxonomy/Lineage.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxExamples = 2;

}  // namespace

RecordLineage::RecordLineage(const TaxonomyTable* taxonomy, std::size_t rank) : taxonomy_(taxonomy), rank_(rank) {}

void RecordLineage::Read(const std::string& title, std::uint64_t ordinal)
{
    // id_ must be set before LineageOf, whose lookup reads it.
    id_ = SequenceIdOf(title);
    SplitLineage(LineageOf(title), ranks_);
    ++records_;
    if (Taxon() != UnclassifiedTaxon) return;
    ++unclassified_;
    if (examples_.size() < MaxExamples) examples_.emplace_back(ordinal, title);
}

void RecordLineage::AddCounts(const RecordLineage& other)
{
    records_ += other.records_;
    unclassified_ += other.unclassified_;
    missingIds_ += other.missingIds_;
    examples_.insert(examples_.end(), other.examples_.begin(), other.examples_.end());
    // The sort is stable and by ordinal, so after trimming, the examples are the lowest-ordinal
    // ones of all readers.
    std::stable_sort(examples_.begin(), examples_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (examples_.size() > MaxExamples) examples_.resize(MaxExamples);
}

std::vector<std::string> RecordLineage::UnclassifiedExamples() const
{
    std::vector<std::string> titles;
    for (const auto& example : examples_) titles.push_back(example.second);
    return titles;
}

std::string_view RecordLineage::Taxon() const { return TaxonAtRank(ranks_, rank_); }

std::string_view RecordLineage::LineageOf(const std::string& title)
{
    if (taxonomy_ == nullptr) return TitleLineageOf(title);
    // The id is copied into the reused string to look it up. An id the table lacks gives an empty
    // lineage, so the record is Unclassified.
    key_.assign(id_.data(), id_.size());
    const auto entry = taxonomy_->find(key_);
    if (entry != taxonomy_->end()) return entry->second;
    ++missingIds_;
    return {};
}
