#pragma once
// The loop over the DNA files and their records, with the console and
// transcript messages of a run.

#include "app/SequenceEvaluator.h"
#include "nucleotide/NucDNA.h"

#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

class SequenceLoop {
public:
    // `conversionTable` is one of FASTA2SNucTableArray's entries.
    SequenceLoop(SequenceEvaluator& evaluator, const SNuc* conversionTable, std::ostream& transcript);

    // Reads every record of every file, in list order; a file that does not
    // open is reported and skipped.
    void ProcessFiles(const std::vector<std::string>& fileNames);
    // Records evaluated so far over all files.
    unsigned RunningTotal() const { return runningTotal_; }

private:
    void ProcessFile(const std::string& fileName);
    void ReadRecords(const std::string& fileName);
    void CountEvaluated(int& countdown, bool& dotsPrinted);
    // Console first, then the transcript, each with its own number format.
    template <typename... Pieces>
    void Say(const Pieces&... pieces)
    {
        (std::cout << ... << pieces);
        (transcript_ << ... << pieces);
    }

    SequenceEvaluator& evaluator_;
    const SNuc* conversionTable_;
    std::ostream& transcript_;
    std::ifstream input_;
    std::vector<char> inputBuffer_;
    NucDNA working_;
    NucDNA reverted_;
    unsigned runningTotal_ = 0;
};
