/*
 * Lists each setting that affects counting with a function that renders its value as text. Three
 * views come from that one table: the run's full list in table order, the list as recorded, and a
 * read list completed with what it lacks. A recorded list drops a setting whose text equals its
 * unrecordedValue. Completion adds that value back for any such setting the list does not name, so
 * a list recorded and then completed holds the same pairs as the run's, though an added entry goes
 * to the end.
 */
#include "app/setup/CountingSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// Booleans appear as YES or NO.
std::string Text(bool value) { return value ? "YES" : "NO"; }
std::string Text(std::int32_t value) { return std::to_string(value); }

std::string Text(const std::vector<std::string>& items)
{
    std::string text;
    // Each item is quoted and separated by one space; for example, items a and b give "a" "b", and
    // an empty list gives an empty string.
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + ('"' + item + '"');
    return text;
}

using P = const RunParameters&;
using C = const PrimerEnzymeParameters&;

struct CountingSetting {
    const char* name;
    // Both parameter sets are passed, so each entry reads whichever one holds its setting.
    std::string (*value)(P, C);
    // For a setting added after statistics files were first written: the
    // value every run had before it, which a file that does not record it
    // was counted with. Null for the settings every file records.
    const char* unrecordedValue = nullptr;
};

// One line per setting: a setting that starts to affect counting is added
// here and nowhere else. The matching rules are read as counted
// (CountedMatchSettings), so values that count alike agree.
constexpr CountingSetting CountingSettingTable[] = {
    {"Max_DNA_Degeneration", [](P p, C) { return Text(p.Input.Max_DNA_Degeneration); }},
    {"Read_U_As_T", [](P p, C) { return Text(p.InputFormats.Read_U_As_T); }},
    {"Max_Primer_Degeneration", [](P p, C) { return Text(p.Primers.Max_Primer_Degeneration); }},
    {"Strict_Primer_Match", [](P p, C) { return Text(p.Primers.Strict_Primer_Match); }},
    {"Primer_Matches_Aligned_Sites_Only", [](P p, C) { return Text(p.Primers.Primer_Matches_Aligned_Sites_Only); }},
    {"Primer_Mismatches", [](P, C c) { return Text(c.PrimerMismatches); }},
    {"Primer_Levenshtein", [](P, C c) { return Text(c.Levenshtein); }},
    {"Primer_Insertion_Cost", [](P, C c) { return Text(c.InsertionCost); }},
    {"Primer_Deletion_Cost", [](P, C c) { return Text(c.DeletionCost); }},
    {"Primer_Wrong_Code_Cost", [](P, C c) { return Text(c.WrongCodeCost); }},
    {"Primer_Look_Ahead", [](P, C c) { return Text(c.PrimerLookAhead); }},
    {"Primer_3Prime_Exact", [](P, C c) { return Text(c.Primer3PrimeExact); }},
    {"Min_Amplicon_Length", [](P p, C) { return Text(p.PrimerRules.Min_Amplicon_Length); }},
    {"Max_Amplicon_Length", [](P p, C) { return Text(p.PrimerRules.Max_Amplicon_Length); }},
    {"Max_Degeneration_Between_Primers", [](P p, C) { return Text(p.Primers.Max_Degeneration_Between_Primers); }},
    {"Revert_DNA_When_No_Match", [](P p, C) { return Text(p.Primers.Revert_DNA_When_No_Match); }},
    {"Max_Enzyme_Degeneration", [](P p, C) { return Text(p.Enzymes.Max_Enzyme_Degeneration); }},
    {"Strict_Enzyme_Match", [](P p, C) { return Text(p.Enzymes.Strict_Enzyme_Match); }},
    {"Enzyme_Matches_Aligned_Sites_Only", [](P p, C) { return Text(p.Enzymes.Enzyme_Matches_Aligned_Sites_Only); }},
    {"Enzyme_Mismatches", [](P, C c) { return Text(c.EnzymeMismatches); }},
    {"Enzyme_Look_Ahead", [](P, C c) { return Text(c.EnzymeLookAhead); }},
    {"Max_Fragment_Degeneration", [](P p, C) { return Text(p.Enzymes.Max_Fragment_Degeneration); }},
    {"Treat_No_Enzyme_As_Full_Hit", [](P, C c) { return Text(c.FullHit); }},
    {"Taxonomy_File_Names", [](P p, C) { return Text(p.Taxonomy.Taxonomy_File_Names); }},
    {"Taxonomy_Rank", [](P p, C) { return Text(p.Taxonomy.Taxonomy_Rank); }},
    {"Max_Record_Length", [](P p, C) { return Text(p.InputLimits.Max_Record_Length); }, "250000000"},
};

}  // namespace

// Every table entry gives one pair, in table order, so two runs' lists line up name by name.
CountingSettings RunCountingSettings(const RunParameters& parameters, const PrimerEnzymeParameters& counted)
{
    CountingSettings settings;
    for (const CountingSetting& setting : CountingSettingTable)
        settings.emplace_back(setting.name, setting.value(parameters, counted));
    return settings;
}

CountingSettings RecordedCountingSettings(const CountingSettings& settings)
{
    CountingSettings recorded;
    // A name that is not in the table is kept as it is.
    for (const auto& [name, value] : settings) {
        const auto* const entry =
            std::find_if(std::begin(CountingSettingTable), std::end(CountingSettingTable),
                         [&name = name](const CountingSetting& setting) { return setting.name == name; });
        // The match is on the exact text. Max_Record_Length is dropped only when it renders as
        // "250000000", and any other value is recorded.
        const bool implied = entry != std::end(CountingSettingTable) && entry->unrecordedValue != nullptr &&
                             value == entry->unrecordedValue;
        if (!implied) recorded.emplace_back(name, value);
    }
    return recorded;
}

void CompleteCountingSettings(CountingSettings& settings)
{
    // Only settings with an unrecordedValue are completed; a value the list already records is
    // kept, even when it differs.
    for (const CountingSetting& setting : CountingSettingTable) {
        if (setting.unrecordedValue == nullptr) continue;
        const bool recorded = std::any_of(settings.begin(), settings.end(),
                                          [&](const auto& entry) { return entry.first == setting.name; });
        // The missing setting is appended after everything read, whatever its place in the table.
        if (!recorded) settings.emplace_back(setting.name, setting.unrecordedValue);
    }
}
