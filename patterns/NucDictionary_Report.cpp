// The dictionary listing and the duplicates report.

#include "patterns/NucDictionary.h"
#include "patterns/TextLayout.h"

#include <algorithm>

namespace {

// Names shorter than 20 columns are padded on the left; a longer name is written whole and pushes
// its tab to the right.
constexpr std::size_t ListingNameWidth = 20;
// The duplicate-name column is at least as wide as its header.
constexpr std::size_t MinDuplicateColumn = 14;

// Frames the heading; the dash run grows by one per label character, so the rule lengthens with
// the label.
void WriteBox(std::ostream& out, const std::string& label)
{
    const std::string rule = "+---------------------------------------" + std::string(label.size() + 1, '-') + "+";
    out << rule << '\n';
    out << "| Duplicate entries exist in dictionary " << label << " |\n";
    out << rule << "\n\n";
}

void WriteExplanation(std::ostream& out)
{
    out << "Duplicate entries do not take part in the analysis since\n"
        << "each of them produces the same results.\n"
        << "Results of fictitious processing of duplicates can be found\n"
        << "in reports under surrogate names according to the following table.\n\n";
}

void WriteTable(std::ostream& out, const NucDuplicates& duplicates)
{
    // The column is 14 or the longest duplicate name, whichever is more, so neither padding
    // subtraction below can go negative: with a longest name of 20, the header gets 6 spaces and a
    // 5-letter name gets 17.
    const std::size_t width =
        std::max(MinDuplicateColumn, static_cast<std::size_t>(duplicates.MaxDuplicateNameLength()));
    out << "Duplicate name" << std::string(width - MinDuplicateColumn, ' ')
        << "  Name under which it is referred to in reports\n";
    out << "--------------  ---------------------------------------------\n";
    for (const NucDuplicates::Pair& pair : duplicates.Pairs())
        out << pair.Duplicate << std::string(width + 2 - pair.Duplicate.size(), ' ') << pair.KeptName << '\n';
    out << "\n\n";
}

void WriteSummaryBanner(std::ostream& out)
{
    const std::string rule(68, '-');
    out << rule << '\n' << "The above information is summarized in the following alternative way\n" << rule << "\n\n";
}

// Writes nothing for a kept name without pairs, a singular paragraph for one pair and a plural one
// with the count otherwise; kept name A with duplicates A1 and A2 gives "Pattern A has 2 duplicate
// entries." and then the line "A1, A2.".
void WriteSummaryGroup(std::ostream& out, const NucDuplicates& duplicates, const std::string& keptName)
{
    const unsigned count = duplicates.OriginalNameCount(keptName);
    if (count == 0) return;
    if (count == 1) {
        out << "Pattern " << keptName << " has duplicate entry.\n"
            << "  Duplicate ";
        duplicates.EnumerateDuplicates(keptName, out, ", ");
        out << " is included in reports under name " << keptName << ".";
    } else {
        out << "Pattern " << keptName << " has " << std::to_string(count) << " duplicate entries.\n"
            << "  The following duplicates are included in reports under name " << keptName << ":\n  ";
        duplicates.EnumerateDuplicates(keptName, out, ", ");
        out << ".";
    }
    out << "\n\n";
}

}  // namespace

// Each entry becomes one line: its name right-aligned to 20 columns, a tab, then its pattern, so
// 27F is preceded by 17 spaces.
void NucDictionary::Write(std::ostream& out) const
{
    for (const auto& entry : entries_) {
        WriteRightAligned(out, entry.first, ListingNameWidth);
        out << '\t' << entry.second << '\n';
    }
}

void NucDictionary::CreateDuplicatesReport(std::ostream& out, const std::string& label) const
{
    // A dictionary without duplicates writes nothing, not even the box.
    if (duplicates_.Empty()) return;
    WriteBox(out, label);
    WriteExplanation(out);
    WriteTable(out, duplicates_);
    WriteSummaryBanner(out);
    // Groups follow the dictionary's entries, so only kept names that are entries get a paragraph.
    for (const auto& entry : entries_) WriteSummaryGroup(out, duplicates_, entry.first);
}
