#pragma once
// What the sequence loop made of the run's DNA files, and the lines that
// turn an unusable input into a failed run: in a workflow engine a run
// that read nothing must not pass for success.

#include <cstddef>
#include <string>
#include <vector>

// One entry of DNA_File_Names as the run met it.
struct InputFileRecords {
    std::string name;      // as shown in messages
    // Records read: valid, invalid or without letters. The console's count
    // ("Processed DNA sequences in file") also counts the reader's answer
    // at the end of the input, so it says 1 for an empty file.
    unsigned records = 0;
    unsigned valid = 0;    // evaluated
    unsigned invalid = 0;  // refused by the reader
    bool opened = false;
};

struct InputOutcome {
    std::size_t fileCount = 0;            // DNA_File_Names, a file named twice counted twice
    std::vector<std::string> unreadFiles;  // as shown in messages, in list order
    unsigned analysedSequences = 0;        // valid records evaluated
};

// One "ERROR: ..." line per failure, without line ends; empty when the
// run may end with success.
std::vector<std::string> InputFailureLines(const InputOutcome& outcome);
