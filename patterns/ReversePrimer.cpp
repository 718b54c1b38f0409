/*
 * Stores a reverse primer by reading its pattern backward and complementing each letter.
 */
#include "patterns/ReversePrimer.h"

#include "patterns/PatternChars.h"

bool ReversePrimer::Assign(const std::string& name, const std::string& pattern)
{
    BeginText(name);
    for (auto c = pattern.rbegin(); c != pattern.rend(); ++c) {
        const char complement = Fasta2CompFasta_table[static_cast<unsigned char>(AsciiUpper(*c))];
        // Unknown characters and the caret refuse the pattern.
        if (complement == 0 || complement == '^') return false;
        InternalFasta.push_back(complement);
    }
    return true;
}
