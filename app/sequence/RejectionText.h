#pragma once
// The line that follows "DNA pattern n in file N is not valid.": where the
// reader stopped and why, in terms of the parameters the user can change.

#include "nucleotide/RecordRejection.h"

#include <cstdint>
#include <string>

struct SequenceReading {
    int MaxDegeneration = 4;  // Max_DNA_Degeneration
    bool UAsT = true;         // Read_U_As_T
    std::uint64_t MaxRecordLength = 0;  // Max_Record_Length, letters; 0: no limit
    bool Interactive = false; // parameter file asked for at the prompt: unread files wait for a key
};

// "line 1234: 'Z' (0x5A) is not a nucleotide letter accepted by
// Max_DNA_Degeneration 4" and the like; no line end.
std::string RejectionText(const RecordRejection& rejection, const SequenceReading& reading);
