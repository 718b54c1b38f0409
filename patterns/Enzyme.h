#pragma once
// A restriction enzyme: a recognition site whose optional caret marks the
// cut on the top strand. Wildcards (N, X, I) at either end of the site are
// trimmed: they match anything and would only lengthen the search.

#include "patterns/ForwardPrimer.h"

#include <cstdint>

class Enzyme final : public ForwardPrimer {
public:
    using ForwardPrimer::Assign;
    // As for a primer, but one caret is kept in the text.
    bool Assign(const std::string& name, const std::string& pattern) override;

    // Compiles the letters from the first through the last non-wildcard
    // letter and sets the three counts. False, with no cells, for a
    // refused character or a second caret.
    bool MakePattern(int maxDegeneracy, bool strict, bool alignedOnly);

    std::int32_t LeadingWildcards = 0;
    std::int32_t TrailingWildcards = 0;
    // The enzyme cuts before the searched letter with this 0-based index
    // (index 0 is the first cell). May be negative or beyond the last cell.
    std::int32_t CutPosition = 0;
};
