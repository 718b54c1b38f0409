/*
 * Holds an optional fragment list for each calibration id, left empty until the first sequence
 * with that id is added. Find can therefore tell an id never read (null) from one read without a
 * counted amplicon (an empty list).
 */
#include "app/calibration/MemberFragments.h"

MemberFragments::MemberFragments(const std::vector<std::string>& ids, std::size_t forwardIndex,
                                 std::size_t reverseIndex, std::size_t enzymes)
    : forward_(forwardIndex), reverse_(reverseIndex), enzymes_(enzymes)
{
    for (const std::string& id : ids) members_.try_emplace(id);
}

void MemberFragments::Add(std::string_view id, const SequenceResult& result)
{
    const auto member = members_.find(id);
    // An engaged optional marks the id as already read, so only its first sequence is used.
    if (member == members_.end() || member->second) return;
    // The list is engaged before the amplicon search, so a sequence with no counted amplicon of
    // the pair leaves an empty list rather than none.
    std::vector<FragmentResult>& fragments = member->second.emplace();
    for (const AmpliconResult& amplicon : result.Amplicons) {
        if (!amplicon.Counted || amplicon.Forward != forward_ || amplicon.Reverse != reverse_) continue;
        for (std::size_t e = 0; e < enzymes_; ++e) fragments.push_back(result.FragmentsOf(amplicon, e));
        return;
    }
}

const std::vector<FragmentResult>* MemberFragments::Find(const std::string& id) const
{
    const auto member = members_.find(id);
    if (member == members_.end() || !member->second) return nullptr;
    return &*member->second;
}
