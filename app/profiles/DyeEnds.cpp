/*
 * Parses the dye setting into a map from upper-case letters to ends, and reads the dye letter from
 * a peak's dye cell.
 */
#include "app/profiles/DyeEnds.h"

#include "util/TxtUtils.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

int EndOfWord(const std::string& word, const std::string& entry)
{
    const std::string end = AsciiLowered(word);
    if (end == "forward") return 0;
    if (end == "reverse") return 1;
    throw std::invalid_argument("'" + entry + "' does not name forward or reverse");
}

}  // namespace

DyeEndMap ParseDyeEnds(const std::string& text)
{
    // Commas become blanks so the stream splits entries on either.
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream entries(spaced);
    DyeEndMap ends;
    std::string entry;
    while (entries >> entry) {
        const std::size_t colon = entry.find(':');
        // The colon must be the second character, so the dye is one letter: "B:forward" passes,
        // "BG:forward" fails.
        if (colon != 1 || !std::isalpha(static_cast<unsigned char>(entry[0])))
            throw std::invalid_argument("'" + entry + "' is not a dye letter, ':' and an end");
        const char dye = static_cast<char>(std::toupper(static_cast<unsigned char>(entry[0])));
        // try_emplace keeps an existing entry. A second entry for the same letter, in either case,
        // is therefore an error.
        if (!ends.try_emplace(dye, EndOfWord(entry.substr(2), entry)).second)
            throw std::invalid_argument(std::string("dye ") + dye + " is named twice");
    }
    if (ends.empty()) throw std::invalid_argument("it names no dye");
    return ends;
}

char DyeOfCell(const std::string& cell)
{
    std::string dye = cell.substr(0, cell.find(','));
    const std::size_t first = dye.find_first_not_of(' ');
    const std::size_t last = dye.find_last_not_of(' ');
    // Zero for an empty or blank cell, or more than one character: " G,3" gives 'G', "BG,3" gives
    // 0.
    if (first == std::string::npos || last != first) return 0;
    const char letter = dye[first];
    if (!std::isalpha(static_cast<unsigned char>(letter))) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}
