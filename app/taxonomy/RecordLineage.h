#pragma once
// The id, lineage and taxon of the record being committed, read from its
// title or looked up in the taxonomy files. One object serves the whole
// run and reuses its buffers, so reading a record allocates nothing once
// the longest id and lineage have been seen.

#include "app/taxonomy/TaxonomyFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecordLineage {
public:
    // `taxonomy` null: lineages come from the titles; else it must outlive
    // this object. `rank` counts from 1.
    RecordLineage(const TaxonomyTable* taxonomy, std::size_t rank);

    // Reads the record of `title` (NucDNA::Title()). The views below point
    // into `title` or the taxonomy and stay valid until the next Read.
    // `ordinal`, the record's place among the run's evaluated records,
    // orders the examples when the counts of several readers are added;
    // one reader is given its records in ascending order.
    void Read(const std::string& title, std::uint64_t ordinal = 0);
    // The views would outlive a temporary title.
    void Read(std::string&&, std::uint64_t = 0) = delete;
    // Adds the counts and examples of `other`, which read other records of
    // the same run: the examples are still the run's first.
    void AddCounts(const RecordLineage& other);

    std::string_view Id() const { return id_; }
    const std::vector<std::string_view>& Ranks() const { return ranks_; }
    // The rank reported, or UnclassifiedTaxon.
    std::string_view Taxon() const;
    // Records read whose id the taxonomy files do not hold.
    std::uint64_t MissingIds() const { return missingIds_; }
    // Records read, and those of them whose taxon is UnclassifiedTaxon.
    std::uint64_t Records() const { return records_; }
    std::uint64_t Unclassified() const { return unclassified_; }
    // The titles of the first Unclassified records, at most two: what the
    // user is shown when most of a collection gave no lineage.
    std::vector<std::string> UnclassifiedExamples() const;

private:
    std::string_view LineageOf(const std::string& title);

    const TaxonomyTable* taxonomy_;
    std::size_t rank_;
    std::string key_;  // the id as a string for the lookup, reused
    std::string_view id_;
    std::vector<std::string_view> ranks_;
    std::uint64_t missingIds_ = 0;
    std::uint64_t records_ = 0;
    std::uint64_t unclassified_ = 0;
    std::vector<std::pair<std::uint64_t, std::string>> examples_;  // ordinal, title
};
