#pragma once
// The run's parameters: one struct per category of the parameter listings,
// in their order, each field named after its parameter. The parameter
// table (RegisterRunParameters) binds every field and stores its default;
// set-up corrects out-of-range values once (NormaliseParameters) and
// nothing writes them afterwards. The in-class zeros only keep a struct
// made outside a run defined.

#include "nucleotide/PrimerEnzymeParameters.h"

#include <cstdint>
#include <string>
#include <vector>

// 1: Input sequences
struct InputParameters {
    std::vector<std::string> DNA_File_Names;
    std::int32_t Max_DNA_Degeneration = 0;  // 1..4
};

// 2: Primer discovery (the matching rules among them are in
// RunParameters::Matching)
struct PrimerParameters {
    std::vector<std::string> Forward_Primer_Dictionary;
    std::vector<std::string> Reverse_Primer_Dictionary;
    std::vector<std::string> Forward_Primers;
    std::vector<std::string> Reverse_Primers;
    std::int32_t Max_Primer_Degeneration = 0;  // 1..4
    bool Strict_Primer_Match = false;
    bool Primer_Matches_Aligned_Sites_Only = false;
    std::int32_t Max_Degeneration_Between_Primers = 0;  // -1: no limit
    bool Revert_DNA_When_No_Match = false;
};

// 3: Enzyme discovery (the matching rules among them are in
// RunParameters::Matching)
struct EnzymeParameters {
    std::vector<std::string> Enzyme_Dictionary;
    std::vector<std::string> Enzymes;
    std::int32_t Max_Enzyme_Degeneration = 0;  // 1..4
    bool Strict_Enzyme_Match = false;
    bool Enzyme_Matches_Aligned_Sites_Only = false;
    std::int32_t Max_Fragment_Degeneration = 0;  // -1: no limit
};

// 4: Output files. Output_Directory_Root is the parameter; the directory a
// run writes into is Run::ResultsDirectory.
struct OutputParameters {
    std::string Output_Directory_Root;
    bool Output_Directory_Append_Date = false;
    std::string Primer_Output_File_Name;
    std::string Forward_Output_File_Name;
    std::string Forward_Alt_Output_File_Name;
    std::string Reverse_Output_File_Name;
    std::string Reverse_Alt_Output_File_Name;
    std::string Forward_Enzyme_Fragments_File_Name;
    std::string Reverse_Enzyme_Fragments_File_Name;
    bool Table_Header = false;
    std::int32_t Number_of_Best_Primer_Histograms = 0;  // 0: all, -1: none
    std::int32_t Minimal_Primer_Histogram_Entries = 0;  // 0: no minimum
    std::int32_t Number_of_Best_Results = 0;            // 0: all
    std::int32_t Number_of_Best_Histograms = 0;         // 0: all, -1: none
    std::int32_t Minimal_Histogram_Entries = 0;         // 0: no minimum
    std::string Rejected_No_Primers;
    std::string Rejected_No_Enzymes;
    std::string Accepted_File_Name;
    bool Accepted_Requires_Enzyme_Match = false;
    bool Group_Accepted_Into_Files = false;
    bool Drop_Blanks_From_Rejected = false;
    bool Drop_Blanks_From_Accepted = false;
    bool Use_Locale_Settings = false;
};

// 5: Sequence input formats
struct InputFormatParameters {
    bool Read_U_As_T = false;
};

// 6: Taxonomy
struct TaxonomyParameters {
    std::vector<std::string> Taxonomy_File_Names;
    std::int32_t Taxonomy_Rank = 0;  // 1 domain, 2 phylum, ...
    std::string Sequence_Table_File_Name;
    std::string Taxa_Coverage_File_Name;
    std::string TRF_Taxa_File_Name;
};

// 7: Resolving power
struct ResolvingPowerParameters {
    std::int32_t Detection_Min_Length = 0;  // bp, inclusive
    std::int32_t Detection_Max_Length = 0;  // bp, inclusive
    std::int32_t Size_Resolution = 0;       // bp; lengths this close fall into one peak
    std::string Resolution_Output_File_Name;
};

// 8: HTML report
struct HtmlReportParameters {
    std::string Html_Report_File_Name;
    std::int32_t Html_Report_Combinations = 0;  // 0 or more
};

// 9: Performance
struct PerformanceParameters {
    std::int32_t Threads = 0;  // 0: every hardware thread
};

// 10: Scale-out
struct ScaleOutParameters {
    std::string Statistics_Output_File_Name;
    std::vector<std::string> Merge_Statistics_Files;  // non-empty: the run merges, reads no sequence
    bool Statistics_Taxa = true;                      // the statistics file carries the taxa
};

// 11: Primer rules (Primer_3Prime_Exact is in RunParameters::Matching)
struct PrimerRuleParameters {
    std::int32_t Min_Amplicon_Length = 0;  // bp; 0: no limit
    std::int32_t Max_Amplicon_Length = 0;  // bp; 0: no limit
};

// 12: Observed profiles
struct ObservedProfileParameters {
    std::vector<std::string> Observed_Profile_File_Names;
    std::string Observed_Forward_Primer;  // a forward primer of the run
    std::string Observed_Reverse_Primer;  // a reverse primer of the run
    double Observed_Min_Relative_Area = 0;  // percent of a profile's total area
    double Observed_Size_Shift = 0;         // bp, observed minus predicted
    double Observed_Size_Tolerance = 0;     // bp, 0 or more
    std::string Profile_Matches_File_Name;
    std::string Profile_Summary_File_Name;
    std::string Observed_Sample_Sheet;         // sample and enzyme of each exported sample file
    std::string Observed_Dye_Ends;             // "B:forward G:reverse"
    std::string Observed_Calibration_File;     // members of mock-community samples
    std::string Calibration_Output_File_Name;
};

// 13: Input limits
struct InputLimitParameters {
    std::int32_t Max_Record_Length = 0;  // letters; 0: no limit
};

// 14: Enzyme sets
struct EnzymeSetParameters {
    std::string Enzyme_Sets_Output_File_Name;
    std::int32_t Enzyme_Set_Max_Size = 0;   // enzymes in the largest set, 1 to 4
    std::int32_t Enzyme_Sets_Per_Pair = 0;  // rows per primer pair and end; 0: all
};

struct RunParameters {
    InputParameters Input;
    PrimerParameters Primers;
    EnzymeParameters Enzymes;
    OutputParameters Outputs;
    InputFormatParameters InputFormats;
    TaxonomyParameters Taxonomy;
    ResolvingPowerParameters ResolvingPower;
    HtmlReportParameters HtmlReport;
    PerformanceParameters Performance;
    ScaleOutParameters ScaleOut;
    PrimerRuleParameters PrimerRules;
    ObservedProfileParameters ObservedProfiles;
    InputLimitParameters InputLimits;
    EnzymeSetParameters EnzymeSets;
    // The matching rules as written, bound field by field from three
    // categories: Primer_Mismatches, Primer_Levenshtein,
    // Primer_Insertion_Cost, Primer_Deletion_Cost, Primer_Wrong_Code_Cost,
    // Primer_Look_Ahead (2); Enzyme_Mismatches, Enzyme_Look_Ahead,
    // Treat_No_Enzyme_As_Full_Hit (3); Primer_3Prime_Exact (11). The
    // listings show them so; the run counts Run::CountedMatching.
    PrimerEnzymeParameters Matching;
};
