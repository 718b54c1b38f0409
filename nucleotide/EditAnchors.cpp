/*
 * Builds windows of possible match begins and ends for each pattern. A pattern is cut into
 * maxEdits + 1 pieces, and SiteIndex finds where each piece occurs exactly in the letters. Each
 * occurrence marks begins and ends within maxEdits of where the whole pattern would start and end.
 * The constructor fixes the pieces; Index fills begins_ and ends_ for one sequence.
 */
#include "nucleotide/EditAnchors.h"

#include <algorithm>

EditAnchors::EditAnchors(const std::vector<PatternSpan>& patterns, std::uint32_t maxEdits, std::size_t maxSites)
    : maxEdits_(maxEdits), begins_(patterns.size()), ends_(patterns.size())
{
    std::vector<PatternSpan> pieceSpans;
    const std::size_t pieceCount = std::size_t(maxEdits) + 1;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const std::size_t n = patterns[p].Length();
        lengths_.push_back(static_cast<std::int64_t>(n));
        // Every piece needs a cell, or the empty one would be everywhere.
        filtered_.push_back(n >= pieceCount);
        if (!filtered_.back()) continue;
        for (std::size_t j = 0; j < pieceCount; ++j) {
            // Pieces split the length evenly: n = 10 with maxEdits 2 gives [0, 3), [3, 6) and [6,
            // 10).
            const std::size_t first = j * n / pieceCount;
            const std::size_t last = (j + 1) * n / pieceCount;
            pieces_.push_back({p, static_cast<std::int64_t>(first)});
            pieceSpans.push_back({patterns[p].First + first, patterns[p].First + last});
        }
    }
    pieceSites_ = SiteIndex(pieceSpans, 0, maxSites);
}

void EditAnchors::Open(std::vector<bool>& windows, std::int64_t centre, std::int64_t radius)
{
    const std::int64_t size = static_cast<std::int64_t>(windows.size());
    const std::int64_t from = std::max<std::int64_t>(centre - radius, 0);
    const std::int64_t to = std::min<std::int64_t>(centre + radius + 1, size);
    // Windows are clamped to the anchors: centre 1 with radius 2 over 5 anchors marks 0 to 3.
    if (from < to) std::fill(windows.begin() + from, windows.begin() + to, true);
}

bool EditAnchors::Index(const LetterCodes& letters)
{
    // Anchors are the offsets 0 .. letters + 1 (one past the last letter).
    const std::size_t anchors = letters.Size() + 2;
    for (std::size_t p = 0; p < lengths_.size(); ++p) {
        if (!filtered_[p]) continue;
        begins_[p].assign(anchors, false);
        ends_[p].assign(anchors, false);
    }
    // Windows are cleared first, so a failed indexing leaves them all false.
    if (!pieceSites_.Index(letters)) return false;
    for (std::size_t k = 0; k < pieces_.size(); ++k) {
        const Piece& piece = pieces_[k];
        const SiteIndex::Sites sites = pieceSites_.SitesOf(k);
        for (std::size_t i = 0; i < sites.Size; ++i) {
            const std::int64_t start = sites.Starts[i];
            Open(begins_[piece.pattern], start - piece.first, maxEdits_);
            Open(ends_[piece.pattern], start + (lengths_[piece.pattern] - piece.first), maxEdits_);
        }
    }
    return true;
}
