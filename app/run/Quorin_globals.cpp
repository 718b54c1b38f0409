/*
 * Defines the globals the header declares, in its order and grouping, each in its
 * default-constructed state.
 */
#include "app/run/Quorin_globals.h"

// No defaults here: registering a parameter (RegisterRunParameters)
// stores its default into the bound variable.

TxtParamChain EnzParams;
// Strings and vectors here start empty, so an unset name reads as empty.
std::string Parameters_FileName;
std::string Parameters_FileText;

std::vector<std::string> DNA_FileNames;
// Scalars here have static storage, so they are zero-initialised before main: read before
// registration, they give 0 or false, not their defaults.
std::int32_t Max_DNA_Degeneration;
bool Read_U_As_T;

std::vector<std::string> Forward_Primer_Dictionary;
std::vector<std::string> Reverse_Primer_Dictionary;
std::vector<std::string> ASCII_ForwardPrimers;
std::vector<std::string> ASCII_ReversePrimers;
std::int32_t Max_Primer_Degeneration;
bool Strict_Primer_Match;
bool Primer_Matches_Aligned_Sites_Only;
std::int32_t Max_Degeneration_Between_Primers;
bool Revert_DNA_When_No_Match;

std::vector<std::string> Enzyme_Dictionary;
std::vector<std::string> ASCII_Enzymes;
std::int32_t Max_Enzyme_Degeneration;
bool Strict_Enzyme_Match;
bool Enzyme_Matches_Aligned_Sites_Only;
std::int32_t Max_Fragment_Degeneration;

// These are two separate objects, so the listings and the matchers can hold different values of
// the same settings.
PrimerEnzymeParameters GlobalPrimerEnzymeParams;
PrimerEnzymeParameters CountedPrimerEnzymeParams;

// Holds the configured root during set-up and the results directory after it; code reading it must
// know which phase it runs in.
std::string OutputDirectoryRoot;
bool OutputDirectoryAppendDate;
std::string Primer_Output_File_Name;
std::string Forward_Output_File_Name;
std::string Forward_Alt_Output_File_Name;
std::string Reverse_Output_File_Name;
std::string Reverse_Alt_Output_File_Name;
std::string Forward_Enzyme_Fragments_File_Name;
std::string Reverse_Enzyme_Fragments_File_Name;
bool TableHeader;
std::int32_t Number_of_Best_Primer_Histograms;
std::int32_t Minimal_Primer_Histogram_Entries;
std::int32_t Number_of_Best_Results;
std::int32_t Number_of_Best_Histograms;
std::int32_t Minimal_Histogram_Entries;
std::string Rejected_No_Primers;
std::string Rejected_No_Enzymes;
std::string Accepted_File_Name;
bool Accepted_Requires_Enzyme_Match;
bool GroupAcceptedIntoFiles;
bool Drop_Blanks_From_Rejected;
bool Drop_Blanks_From_Accepted;
bool UseLocaleSettings;

std::vector<std::string> Taxonomy_File_Names;
std::int32_t Taxonomy_Rank;
std::string Sequence_Table_File_Name;
std::string Taxa_Coverage_File_Name;
std::string TRF_Taxa_File_Name;
// Same type as ResolutionSettings' MinLength, MaxLength and Resolution, which
// CheckResolutionSettings range-checks.
std::int32_t Detection_Min_Length;
std::int32_t Detection_Max_Length;
std::int32_t Size_Resolution;
std::string Resolution_Output_File_Name;
std::string Html_Report_File_Name;
std::int32_t Html_Report_Combinations;
std::int32_t Threads;
std::string Statistics_Output_File_Name;
// Empty by default, so a run that leaves this parameter unset reads sequences.
std::vector<std::string> Merge_Statistics_Files;
std::vector<std::string> Observed_Profile_File_Names;
std::string Observed_Forward_Primer;
std::string Observed_Reverse_Primer;
double Observed_Min_Relative_Area;
double Observed_Size_Shift;
double Observed_Size_Tolerance;
std::string Profile_Matches_File_Name;
std::string Profile_Summary_File_Name;
std::int32_t Min_Amplicon_Length;
std::int32_t Max_Amplicon_Length;

std::string AcceptedDirectoryRoot;
std::string RejectedDirectoryRoot;

// A default-constructed ofstream has no file, so each of these writes nowhere until it is opened.
std::ofstream ScreenStream;
std::ofstream AcceptedStream;
std::ofstream Rejected_No_Primers_Stream;
std::ofstream Rejected_No_Enzymes_Stream;

NucDictionary DefaultForwardPrimerDictionary;
NucDictionary DefaultReversePrimerDictionary;
NucDictionary DefaultEnzymeDictionary;
// Empty at start; anything that relies on them being non-empty must run after set-up.
std::vector<ForwardPrimer> ForwardPrimers;
std::vector<ReversePrimer> ReversePrimers;
std::vector<Enzyme> Enzymes;
TaxonomyTable TaxonomyLineages;
ObservedProfiles RunObservedProfiles;
