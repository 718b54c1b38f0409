/*
 * Resolves an item in a fixed order: a stored name, a stored pattern, a duplicate name, a literal
 * written in one case, and otherwise an unknown name. The case tests look only at ASCII letters.
 */
#include "patterns/ItemResolution.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

bool AllCapitals(std::string_view text)
{
    bool upper = false;
    for (const char c : text) {
        if (IsLower(c)) return false;
        upper = upper || IsUpper(c);
    }
    // At least one capital is needed, so "123" is not all capitals.
    return upper;
}

}  // namespace

bool WrittenInOneCase(std::string_view text)
{
    bool upper = false;
    bool lower = false;
    for (const char c : text) {
        upper = upper || IsUpper(c);
        lower = lower || IsLower(c);
    }
    // A text with no letters, such as "^" or "", counts as written in one case.
    return !(upper && lower);
}

ResolvedItem ResolveItem(const std::string& item, const NucDictionary& dictionary)
{
    using Kind = ResolvedItem::Kind;
    // `HHAI`, typed with caps lock, is HhaI: the reports then name the enzyme
    // as the dictionary does. Other spellings are kept as written.
    if (const std::string* name = dictionary.StoredName(item)) {
        if (*name != item && AllCapitals(item)) return {Kind::EntryOtherCase, *name, *dictionary.GetPattern(*name)};
        return {Kind::Entry, item, *dictionary.GetPattern(*name)};
    }
    // The item is a stored pattern, so it stays the pattern and the entry's name is taken.
    if (const std::string* name = dictionary.GetName(item)) return {Kind::StoredPattern, *name, item};
    if (const std::string* kept = dictionary.KeptNameOfDuplicate(item))
        return {Kind::Duplicate, *kept, *dictionary.GetPattern(*kept)};
    if (WrittenInOneCase(item)) return {Kind::Literal, item, item};
    return {Kind::UnknownName, item, std::string()};
}

bool WrittenAsSite(std::string_view text)
{
    constexpr std::string_view SiteCharacters = "ACGTURYSWKMBDHVNacgturyswkmbdhvn^";
    // An empty text is never a site.
    return !text.empty() && text.find_first_not_of(SiteCharacters) == std::string_view::npos;
}
