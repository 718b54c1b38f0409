#pragma once
// The matching rules as the run counts them. The parameter file may hold
// values that mean nothing to the matcher (a negative tolerance, edit costs
// of zero, Levenshtein or a look-ahead with exact matching); they are
// corrected here, once, when the parameters are read, and the matchers take
// the result as given. The parameter listings keep showing the values as
// written for these rules.

#include "nucleotide/PrimerEnzymeParameters.h"

PrimerEnzymeParameters CountedMatchSettings(PrimerEnzymeParameters written);
