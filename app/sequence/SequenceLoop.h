#pragma once
// The loop over the DNA files and their records, with the console and
// transcript messages of a run.

#include "app/sequence/InputOutcome.h"
#include "app/sequence/RejectionText.h"
#include "app/sequence/SequenceCommit.h"
#include "app/sequence/SequenceEvaluator.h"
#include "app/sequence/SequenceResult.h"
#include "app/sequence/SequenceTally.h"
#include "app/sequence/parallel/EvaluationPool.h"
#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceSource.h"
#include "util/ConsoleUtils.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class SequenceLoop {
public:
    // Each record is evaluated, counted in `tally`, then committed before
    // the next is read.
    SequenceLoop(SequenceEvaluator& evaluator, SequenceTally& tally, SequenceCommit& commit,
                 const SequenceReading& reading, std::ostream& transcript);

    // From now on records are read in batches and evaluated and counted by
    // `pool`'s threads instead of `evaluator` and the tally, and still
    // committed here, one at a time in input order: every output and
    // message stays the same. The pool must outlive the loop's use of it.
    void EvaluateInParallel(EvaluationPool& pool) { pool_ = &pool; }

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
    // Where the loop stands in the current file.
    struct FileProgress {
        const std::string* fileName = nullptr;  // as given in the list
        unsigned readCount = 0;                 // records read, valid or not
        int countdown = 0;       // evaluated records until the next dot
        bool dotsPrinted = false;
    };

    void ProcessFile(const std::string& fileName);
    void ReadRecords(const std::string& fileName);
    void ReadRecordsOneByOne(const std::string& shownName, FileProgress& progress);
    void ReadRecordsInBatches(const std::string& shownName, FileProgress& progress);
    // Reads records into `batch` until it is full or the input ends; false
    // at the end of the input.
    bool FillBatch(RecordBatch& batch, FileProgress& progress);
    void CommitBatch(const RecordBatch& batch, const std::string& shownName, FileProgress& progress);
    void CountRecordRead(const NucDNA& record, bool valid, const std::istream& input);
    void SayInvalid(unsigned recordNumber, const std::string& shownName, const RecordRejection& rejection);
    void CountEvaluated(FileProgress& progress);
    void StopIfDamaged(const std::string& shownName, unsigned recordNumber);
    [[noreturn]] void StopDamaged(const std::string& shownName, unsigned recordNumber, const std::string& damage);
    template <typename... Pieces>
    void Say(const Pieces&... pieces)
    {
        TellConsoleAndTranscript(transcript_, pieces...);
    }

    SequenceEvaluator& evaluator_;
    SequenceTally& tally_;
    SequenceCommit& commit_;
    SequenceReading reading_;
    std::ostream& transcript_;
    SequenceSource source_;
    FastaReader reader_;
    NucDNA working_;
    SequenceResult result_;
    unsigned runningTotal_ = 0;
    std::uint64_t ordinal_ = 0;  // records handed to evaluation so far, over all files
    std::size_t fileCount_ = 0;
    std::vector<std::string> unreadFiles_;
    std::vector<InputFileRecords> files_;
    EvaluationPool* pool_ = nullptr;  // null: evaluated here, one record at a time
};
