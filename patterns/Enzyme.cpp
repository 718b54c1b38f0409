/*
 * Compiles an enzyme's text: FindCut records where the one caret stands, the wildcards before the
 * first and after the last site letter are counted and left out, and the letters between become
 * cells with the caret skipped. CutPosition is then moved back by the leading wildcards so that it
 * counts cells. For "NN^GATC" the caret at 2 minus 2 wildcards gives 0, a cut before G.
 */
#include "patterns/Enzyme.h"

#include "patterns/PatternChars.h"

#include <string_view>

namespace {

constexpr std::size_t NoLetter = std::string_view::npos;

// Index of the first caret in *cut (0 without one); false at a second caret.
bool FindCut(std::string_view text, std::int32_t& cut)
{
    const std::size_t first = text.find('^');
    if (first == std::string_view::npos) {
        cut = 0;
        return true;
    }
    cut = static_cast<std::int32_t>(first);
    return text.find('^', first + 1) == std::string_view::npos;
}

bool IsSiteLetter(char c) { return c != '^' && !IsWildcard(c); }

std::size_t FirstSiteLetter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsSiteLetter(text[i])) return i;
    return NoLetter;
}

std::size_t LastSiteLetter(std::string_view text)
{
    for (std::size_t i = text.size(); i-- > 0;)
        if (IsSiteLetter(text[i])) return i;
    return NoLetter;
}

std::int32_t CountWildcards(std::string_view stretch)
{
    std::int32_t count = 0;
    for (const char c : stretch)
        if (IsWildcard(c)) ++count;
    return count;
}

}  // namespace

bool Enzyme::Assign(const std::string& name, const std::string& pattern) { return AssignText(name, pattern, 1); }

bool Enzyme::MakePattern(int maxDegeneracy, bool strict, bool alignedOnly)
{
    Pattern.clear();
    const std::string_view text = InternalFasta;
    if (!FindCut(text, CutPosition)) {
        UnbindPattern();
        return false;
    }
    const std::size_t first = FirstSiteLetter(text);
    const std::size_t last = LastSiteLetter(text);
    LeadingWildcards = CountWildcards(text.substr(0, first));
    // Without a site letter, last is npos and last + 1 wraps to 0, which would count the whole
    // text a second time as trailing. A text of wildcards only, such as "NNN", counts 3 leading,
    // builds no cells and still returns true.
    TrailingWildcards = first == NoLetter ? 0 : CountWildcards(text.substr(last + 1));
    CutPosition -= LeadingWildcards;
    if (first != NoLetter) {
        for (const char c : text.substr(first, last - first + 1)) {
            if (c == '^') continue;
            if (!IsCompilable(c)) {
                UnbindPattern();
                return false;
            }
            Pattern.push_back(MakePatternCell(c, maxDegeneracy, strict, alignedOnly));
        }
    }
    BindPattern();
    return true;
}
