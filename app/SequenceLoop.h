#pragma once
// The loop over the DNA files and their records, with the console and
// transcript messages of a run.

#include "app/InputOutcome.h"
#include "app/RejectionText.h"
#include "app/SequenceCommit.h"
#include "app/SequenceEvaluator.h"
#include "app/SequenceResult.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceSource.h"

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

class SequenceLoop {
public:
    // Each record is evaluated, then committed before the next is read.
    SequenceLoop(SequenceEvaluator& evaluator, SequenceCommit& commit, const SequenceReading& reading,
                 std::ostream& transcript);

    // Reads every record of every file, in list order; a file that does not
    // open is reported and skipped. A file that cannot be read to its end
    // (damaged or truncated compressed data, a read error) stops the run.
    void ProcessFiles(const std::vector<std::string>& fileNames);
    // Records evaluated so far over all files.
    unsigned RunningTotal() const { return runningTotal_; }
    // The files read so far, those that did not open and the total.
    InputOutcome Outcome() const;
    // Every file named so far, with the records read from it.
    const std::vector<InputFileRecords>& Files() const { return files_; }

private:
    void ProcessFile(const std::string& fileName);
    void ReadRecords(const std::string& fileName);
    void CountEvaluated(int& countdown, bool& dotsPrinted);
    void StopIfDamaged(const std::string& shownName, unsigned recordNumber);
    // Console first, then the transcript, each with its own number format.
    template <typename... Pieces>
    void Say(const Pieces&... pieces)
    {
        (std::cout << ... << pieces);
        (transcript_ << ... << pieces);
    }

    SequenceEvaluator& evaluator_;
    SequenceCommit& commit_;
    SequenceReading reading_;
    std::ostream& transcript_;
    SequenceSource source_;
    FastaReader reader_;
    NucDNA working_;
    SequenceResult result_;
    unsigned runningTotal_ = 0;
    std::size_t fileCount_ = 0;
    std::vector<std::string> unreadFiles_;
    std::vector<InputFileRecords> files_;
};
