#include "app/taxonomy/RecordLineage.h"

#include "app/taxonomy/Lineage.h"

namespace {

constexpr std::size_t MaxExamples = 2;

}  // namespace

RecordLineage::RecordLineage(const TaxonomyTable* taxonomy, std::size_t rank) : taxonomy_(taxonomy), rank_(rank) {}

void RecordLineage::Read(const std::string& title)
{
    id_ = SequenceIdOf(title);
    SplitLineage(LineageOf(title), ranks_);
    ++records_;
    if (Taxon() != UnclassifiedTaxon) return;
    ++unclassified_;
    if (examples_.size() < MaxExamples) examples_.push_back(title);
}

std::string_view RecordLineage::Taxon() const { return TaxonAtRank(ranks_, rank_); }

std::string_view RecordLineage::LineageOf(const std::string& title)
{
    if (taxonomy_ == nullptr) return TitleLineageOf(title);
    key_.assign(id_.data(), id_.size());
    const auto entry = taxonomy_->find(key_);
    if (entry != taxonomy_->end()) return entry->second;
    ++missingIds_;
    return {};
}
