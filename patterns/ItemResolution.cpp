#include "patterns/ItemResolution.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

bool WrittenInOneCase(std::string_view text)
{
    bool upper = false;
    bool lower = false;
    for (const char c : text) {
        upper = upper || IsUpper(c);
        lower = lower || IsLower(c);
    }
    return !(upper && lower);
}

ResolvedItem ResolveItem(const std::string& item, const NucDictionary& dictionary)
{
    using Kind = ResolvedItem::Kind;
    if (const std::string* pattern = dictionary.GetPattern(item)) return {Kind::Entry, item, *pattern};
    if (const std::string* name = dictionary.GetName(item)) return {Kind::StoredPattern, *name, item};
    if (const std::string* kept = dictionary.KeptNameOfDuplicate(item))
        return {Kind::Duplicate, *kept, *dictionary.GetPattern(*kept)};
    if (WrittenInOneCase(item)) return {Kind::Literal, item, item};
    return {Kind::UnknownName, item, std::string()};
}
