#include "app/setup/CountingSettings.h"

#include "app/run/Quorin_globals.h"

namespace {

std::string Text(bool value) { return value ? "YES" : "NO"; }
std::string Text(std::int32_t value) { return std::to_string(value); }

std::string Text(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + ('"' + item + '"');
    return text;
}

const PrimerEnzymeParameters& Counted() { return CountedPrimerEnzymeParams; }

struct CountingSetting {
    const char* name;
    std::string (*value)();
};

// One line per setting: a setting that starts to affect counting is added
// here and nowhere else. The matching rules are read as counted
// (CountedMatchSettings), so values that count alike agree.
constexpr CountingSetting CountingSettingTable[] = {
    {"Max_DNA_Degeneration", [] { return Text(Max_DNA_Degeneration); }},
    {"Read_U_As_T", [] { return Text(Read_U_As_T); }},
    {"Max_Primer_Degeneration", [] { return Text(Max_Primer_Degeneration); }},
    {"Strict_Primer_Match", [] { return Text(Strict_Primer_Match); }},
    {"Primer_Matches_Aligned_Sites_Only", [] { return Text(Primer_Matches_Aligned_Sites_Only); }},
    {"Primer_Mismatches", [] { return Text(Counted().PrimerMismatches); }},
    {"Primer_Levenshtein", [] { return Text(Counted().Levenshtein); }},
    {"Primer_Insertion_Cost", [] { return Text(Counted().InsertionCost); }},
    {"Primer_Deletion_Cost", [] { return Text(Counted().DeletionCost); }},
    {"Primer_Wrong_Code_Cost", [] { return Text(Counted().WrongCodeCost); }},
    {"Primer_Look_Ahead", [] { return Text(Counted().PrimerLookAhead); }},
    {"Primer_3Prime_Exact", [] { return Text(Counted().Primer3PrimeExact); }},
    {"Min_Amplicon_Length", [] { return Text(Min_Amplicon_Length); }},
    {"Max_Amplicon_Length", [] { return Text(Max_Amplicon_Length); }},
    {"Max_Degeneration_Between_Primers", [] { return Text(Max_Degeneration_Between_Primers); }},
    {"Revert_DNA_When_No_Match", [] { return Text(Revert_DNA_When_No_Match); }},
    {"Max_Enzyme_Degeneration", [] { return Text(Max_Enzyme_Degeneration); }},
    {"Strict_Enzyme_Match", [] { return Text(Strict_Enzyme_Match); }},
    {"Enzyme_Matches_Aligned_Sites_Only", [] { return Text(Enzyme_Matches_Aligned_Sites_Only); }},
    {"Enzyme_Mismatches", [] { return Text(Counted().EnzymeMismatches); }},
    {"Enzyme_Look_Ahead", [] { return Text(Counted().EnzymeLookAhead); }},
    {"Max_Fragment_Degeneration", [] { return Text(Max_Fragment_Degeneration); }},
    {"Treat_No_Enzyme_As_Full_Hit", [] { return Text(Counted().FullHit); }},
    {"Taxonomy_File_Names", [] { return Text(Taxonomy_File_Names); }},
    {"Taxonomy_Rank", [] { return Text(Taxonomy_Rank); }},
};

}  // namespace

CountingSettings RunCountingSettings()
{
    CountingSettings settings;
    for (const CountingSetting& setting : CountingSettingTable) settings.emplace_back(setting.name, setting.value());
    return settings;
}
