// Reads a fuzzed dictionary file (the first byte chooses the compile
// settings), checks the dictionary's invariants, then builds a forward
// primer, a reverse primer and an enzyme from every entry.

#include "FuzzSupport.h"

#include "patterns/Enzyme.h"
#include "patterns/ForwardPrimer.h"
#include "patterns/NucDictionary.h"
#include "patterns/ReversePrimer.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

bool IsValidName(const std::string& name)
{
    if (name.empty() || name.size() > 254) return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

void CheckEntries(const NucDictionary& dictionary)
{
    for (const auto& [name, pattern] : dictionary.Entries()) {
        FUZZ_CHECK(IsValidName(name));
        FUZZ_CHECK(dictionary.GetPattern(name) == &pattern);
        // Patterns are unique ignoring case, so the pattern finds its own name.
        const std::string* owner = dictionary.GetName(pattern);
        FUZZ_CHECK(owner != nullptr && *owner == name);
    }
}

template <typename Record>
void Build(const std::string& name, const NucDictionary& dictionary, std::uint8_t settings)
{
    Record record;
    if (!record.Assign(name, dictionary)) return;
    if (!record.MakePattern(settings % 5, (settings & 8) != 0, (settings & 16) != 0)) return;
    FUZZ_CHECK(record.HasPattern());
    FUZZ_CHECK(record.PatternLength() <= record.InternalFasta.size());
    std::ostringstream sink;
    record.Write(sink);
    record.Write_Internal_Fasta_Definition(sink);
    record.Write_Complemented_Internal_Fasta_Definition(sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    const std::string text = input.Rest();
    NucDictionary dictionary;
    std::ostringstream messages;
    std::istringstream in(text);
    dictionary.Read(in, messages);
    CheckEntries(dictionary);

    // Reading the same text again repeats every definition: nothing is added.
    const std::size_t entries = dictionary.Size();
    std::istringstream again(text);
    dictionary.Read(again, messages);
    FUZZ_CHECK(dictionary.Size() == entries);

    std::ostringstream listing;
    dictionary.Write(listing);
    dictionary.CreateDuplicatesReport(listing, "fuzz");
    for (const auto& entry : dictionary.Entries()) {
        Build<ForwardPrimer>(entry.first, dictionary, settings);
        Build<ReversePrimer>(entry.first, dictionary, settings);
        Build<Enzyme>(entry.first, dictionary, settings);
    }
    return 0;
}
