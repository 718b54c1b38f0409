/*
 * Implements the dictionary's case-insensitive order, comparing upper-case forms character by
 * character until either text ends.
 */
#include "params/TxtParamDict.h"

#include <cctype>

namespace {

signed char UpperSigned(char c)
{
    return static_cast<signed char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

bool UppercaseConstCharCmp::operator()(const char* a, const char* b) const
{
    for (;; ++a, ++b) {
        // At the end of either text the raw characters decide, e.g. "NO" sorts before "NONE".
        if (*a == '\0' || *b == '\0') return static_cast<signed char>(*a) < static_cast<signed char>(*b);
        const signed char upperA = UpperSigned(*a);
        const signed char upperB = UpperSigned(*b);
        if (upperA != upperB) return upperA < upperB;
    }
}
