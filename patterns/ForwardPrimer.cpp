/*
 * Fills and compiles primer records. BeginText resets name, text and cells, AssignText upper-cases
 * the pattern into InternalFasta, and MakePattern turns each letter into a cell, binding them only
 * when every letter compiles. The dictionary form of Assign resolves the item first. Write prints
 * the name, or the text when there is no name.
 */
#include "patterns/ForwardPrimer.h"

#include "patterns/ItemResolution.h"
#include "patterns/PatternChars.h"

ForwardPrimer::ForwardPrimer()
{
    Name.reserve(16);
    InternalFasta.reserve(32);
}

bool ForwardPrimer::Assign(const std::string& name, const std::string& pattern)
{
    return AssignText(name, pattern, 0);
}

void ForwardPrimer::BeginText(const std::string& name)
{
    Name = name;
    InternalFasta.clear();
    // A record whose text is being replaced must not keep searching the
    // old cells, whatever the outcome.
    UnbindPattern();
}

bool ForwardPrimer::AssignText(const std::string& name, std::string_view pattern, int acceptedCarets)
{
    BeginText(name);
    for (const char c : pattern) {
        const char upper = AsciiUpper(c);
        // On a refused character the letters before it stay in InternalFasta, and the record has
        // no cells.
        if (!IsPatternChar(upper)) return false;
        // Post-decrement: with 0 allowed, the first caret fails; with 1, the first passes (1
        // becomes 0) and a second fails.
        if (upper == '^' && acceptedCarets-- == 0) return false;
        InternalFasta.push_back(upper);
    }
    return true;
}

bool ForwardPrimer::Assign(const std::string& text, const NucDictionary& dictionary)
{
    const ResolvedItem item = ResolveItem(text, dictionary);
    if (item.kind == ResolvedItem::Kind::UnknownName) {
        // The unknown name is still stored, so Write can report it.
        BeginText(item.name);
        return false;
    }
    return Assign(item.name, item.pattern);
}

bool ForwardPrimer::MakePattern(int maxDegeneracy, bool strict, bool alignedOnly)
{
    Pattern.clear();
    for (const char c : InternalFasta) {
        if (!IsCompilable(c)) {
            UnbindPattern();
            return false;
        }
        Pattern.push_back(MakePatternCell(c, maxDegeneracy, strict, alignedOnly));
    }
    BindPattern();
    return true;
}

void ForwardPrimer::Write(std::ostream& out) const
{
    if (Name.empty())
        Write_Internal_Fasta_Definition(out);
    else
        out << Name;
}

void ForwardPrimer::Write_Internal_Fasta_Definition(std::ostream& out) const { out << InternalFasta; }

void ForwardPrimer::Write_Complemented_Internal_Fasta_Definition(std::ostream& out) const
{
    for (auto c = InternalFasta.rbegin(); c != InternalFasta.rend(); ++c)
        out << Fasta2CompFasta_table[static_cast<unsigned char>(*c)];
}
