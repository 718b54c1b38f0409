#pragma once
// Turns the run's choice of primers and enzymes into the record lists the
// matcher searches. Each function reads the dictionary files (in list
// order, all into `dictionary`), builds one record per item of `names`
// (read as ResolveItem reads it, see ItemResolution.h), or one per
// dictionary entry in name order when `names` is empty, and lists what it
// chose in `log` (the console transcript). Returns the notes the console
// owes the user, each once: the items analysed as literal patterns and the
// second names analysed under their kept name.
//
// `records` is overwritten. An empty result is reported, not an error: the
// caller decides whether the run can go on. An unreadable dictionary file,
// an invalid dictionary, a mixed-case name the dictionary lacks and a
// refused pattern throw a RunError; nothing of the stop is written here.
//
// singleRecordHeading only replaces the "Number of isolated ..." heading of
// the listing by a one-record heading.

#include "patterns/Enzyme.h"
#include "patterns/ForwardPrimer.h"
#include "patterns/NucDictionary.h"
#include "patterns/ReversePrimer.h"

#include <ostream>
#include <string>
#include <vector>

std::vector<std::string> Helper_DefineForwardPrimers(std::ostream& log, NucDictionary& dictionary,
    std::vector<ForwardPrimer>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly);

std::vector<std::string> Helper_DefineReversePrimers(std::ostream& log, NucDictionary& dictionary,
    std::vector<ReversePrimer>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly);

std::vector<std::string> Helper_DefineEnzymes(std::ostream& log, NucDictionary& dictionary,
    std::vector<Enzyme>& records, const std::vector<std::string>& names,
    const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading, int maxDegeneracy, bool strict,
    bool alignedOnly);
