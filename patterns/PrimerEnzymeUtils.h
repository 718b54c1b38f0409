#pragma once
// Turns the run's choice of primers and enzymes into the record lists the
// matcher searches. Each function reads the dictionary files (in list
// order, all into `dictionary`), builds one record per item of `names`
// (a dictionary name, a stored pattern or a literal pattern), or one per
// dictionary entry in name order when `names` is empty, and lists what it
// chose in `log` (the console transcript).
//
// `records` is overwritten. An empty result is reported, not an error: the
// caller decides whether the run can go on. An unreadable dictionary file,
// an invalid dictionary and a refused pattern end the process through the
// orderly aborts (console and `log`).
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

void Helper_DefineForwardPrimers(std::ostream& log, NucDictionary& dictionary, std::vector<ForwardPrimer>& records,
                                 const std::vector<std::string>& names,
                                 const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                                 int maxDegeneracy, bool strict, bool alignedOnly);

void Helper_DefineReversePrimers(std::ostream& log, NucDictionary& dictionary, std::vector<ReversePrimer>& records,
                                 const std::vector<std::string>& names,
                                 const std::vector<std::string>& dictionaryFiles, bool singleRecordHeading,
                                 int maxDegeneracy, bool strict, bool alignedOnly);

void Helper_DefineEnzymes(std::ostream& log, NucDictionary& dictionary, std::vector<Enzyme>& records,
                          const std::vector<std::string>& names, const std::vector<std::string>& dictionaryFiles,
                          bool singleRecordHeading, int maxDegeneracy, bool strict, bool alignedOnly);
