#pragma once
// The predicted T-RFs of the calibration members, kept per sequence id
// while the sequences are committed: the report model holds lengths by
// taxon, and a mock community is calibrated member by member.
//
// A member's T-RFs are those of its first counted amplicon of the observed
// pair, per enzyme and end, as the run's statistics count them.

#include "app/sequence/SequenceResult.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MemberFragments {
public:
    MemberFragments(const std::vector<std::string>& ids, std::size_t forwardIndex, std::size_t reverseIndex,
                    std::size_t enzymes);

    // The committed sequence `id` and what evaluating it found; other ids
    // and repeats of a member's id are passed over.
    void Add(std::string_view id, const SequenceResult& result);

    // Null when no sequence of `id` was read; an empty list when it was
    // read without a counted amplicon of the pair; else one entry per enzyme.
    const std::vector<FragmentResult>* Find(const std::string& id) const;

private:
    std::size_t forward_;
    std::size_t reverse_;
    std::size_t enzymes_;
    std::map<std::string, std::optional<std::vector<FragmentResult>>, std::less<>> members_;
};
