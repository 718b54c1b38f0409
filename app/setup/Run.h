#pragma once
// One run: its parameters and everything set-up makes of them, owned by
// RunQuorin and passed down. Set-up (ProcessParams) fills it step by step;
// afterwards code reads it as `const Run&` (or the part it needs), and only
// the driver writes to its streams and closes them.

#include "app/calibration/CalibrationMembers.h"
#include "app/profiles/ObservedProfile.h"
#include "app/setup/RunParameters.h"
#include "app/taxonomy/TaxonomyFile.h"
#include "nucleotide/PrimerEnzymeParameters.h"
#include "params/TxtParamChain.h"
#include "patterns/NucDictionary.h"
#include "patterns/PrimerEnzyme.h"
#include "util/DirectoryLock.h"

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

// The parameter file as the run read it.
struct ParameterFileInput {
    std::string Name;  // as given on the command line or at the prompt
    // Its text as read, copied into the results directory from here: the
    // file itself may have been a pipe, which cannot be read twice.
    std::string Text;
    bool Interactive = false;  // the name was asked for at the prompt
};

// The sequence outputs of a run, in their subdirectories of the results
// directory. A stream whose file name is empty stays closed, and its
// directory name empty.
struct SequenceStreams {
    std::string AcceptedDirectory;
    std::string RejectedDirectory;
    std::ofstream Accepted;
    std::ofstream RejectedNoPrimers;
    std::ofstream RejectedNoEnzymes;
};

// The dictionaries read from the dictionary files, and the primers and
// enzymes that take part in the run (both primer lists non-empty after
// set-up; no enzyme is a primers-only run).
struct PrimersAndEnzymes {
    NucDictionary ForwardDictionary;
    NucDictionary ReverseDictionary;
    NucDictionary EnzymeDictionary;
    std::vector<ForwardPrimer> Forward;
    std::vector<ReversePrimer> Reverse;
    std::vector<Enzyme> Enzymes;
};

struct Run {
    // Registers every run parameter with ParameterChain, bound to the
    // fields of Parameters, which receive their defaults.
    Run();
    // The chain holds the addresses of Parameters' fields.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    RunParameters Parameters;
    // Every run parameter, in the order of both parameter listings.
    TxtParamChain ParameterChain;
    ParameterFileInput ParameterFile;
    // The matching rules as the matchers count them (app/setup/MatchSettings.h).
    PrimerEnzymeParameters CountedMatching;
    // Where the run writes: Output_Directory_Root, dated on request; empty
    // for the working directory.
    std::string ResultsDirectory;
    // Held from set-up to the end of the run: no other run writes there.
    DirectoryLock ResultsLock;
    // Outputs given their final names so far.
    std::size_t FilesWritten = 0;
    // The console transcript (log_of_analysis/screen_output.txt).
    std::ofstream TranscriptStream;
    SequenceStreams Sequences;
    PrimersAndEnzymes Items;
    // The taxonomy files' lineages by sequence id, read when an output
    // needs lineages (app/setup/RunTaxonomy.h); empty otherwise.
    TaxonomyTable Lineages;
    // The peaks of Observed_Profile_File_Names, checked against the run's
    // primers and enzymes (app/setup/ProfileSetUp.h); empty otherwise.
    ObservedProfiles Profiles;
    // The mock-community members of Observed_Calibration_File, their
    // samples checked against the profiles; empty otherwise.
    std::vector<CalibrationMember> CalibrationMembers;
};
