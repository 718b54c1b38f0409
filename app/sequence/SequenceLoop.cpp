/*
 * Drives the reading of the DNA files. For each listed file it opens the source, reads FASTA
 * records with a reader configured from SequenceReading, reports invalid records, and passes each
 * valid, non-empty record on to evaluation, tally and commit. There are two paths: one at a time
 * on this thread, or batches filled here, evaluated by the pool and committed here in input order.
 * Both paths update the per-file counts and the running total the same way, so their messages
 * match. Damage found at the end of an input throws RunError and stops the run.
 */
#include "app/sequence/SequenceLoop.h"

#include "util/ConsoleUtils.h"
#include "util/RunError.h"

#include <iostream>

namespace {

constexpr int RecordsPerDot = 1000;

// Messages name standard input in words: "-" would read as a typo.
std::string ShownName(const std::string& fileName)
{
    return fileName == SequenceSource::StandardInputName ? "standard input" : fileName;
}

}  // namespace

SequenceLoop::SequenceLoop(SequenceEvaluator& evaluator, SequenceTally& tally, SequenceCommit& commit,
                           const SequenceReading& reading, std::ostream& transcript)
    : evaluator_(evaluator), tally_(tally), commit_(commit), reading_(reading), transcript_(transcript)
{
    // Set once, so every file is read with the same letter table and record length limit.
    reader_.SetConversionTable(SequenceLetterTable(reading.MaxDegeneration, reading.UAsT));
    reader_.SetMaxLetters(reading.MaxRecordLength);
}

void SequenceLoop::ProcessFiles(const std::vector<std::string>& fileNames)
{
    for (const std::string& name : fileNames) ProcessFile(name);
}

void SequenceLoop::ProcessFile(const std::string& fileName)
{
    // fileCount_ and files_ also count files that fail to open; such a file stays in files_ with
    // opened false and no records.
    ++fileCount_;
    Say("\nOpening DNA file: ", ShownName(fileName), "... ");
    files_.push_back({ShownName(fileName), 0, false});
    if (!source_.Open(fileName)) {
        unreadFiles_.push_back(ShownName(fileName));
        Say("FAILED.\n*****   ", source_.OpenFailure(), "\n\n");
        WaitAnyKeyWithMessage(reading_.Interactive);
        return;
    }
    Say("OK.\n");
    files_.back().opened = true;
    // The reader is pointed at each newly opened source's stream.
    reader_.SetInputStream(&source_.Stream());
    ReadRecords(fileName);
    source_.Close();
}

InputOutcome SequenceLoop::Outcome() const
{
    InputOutcome outcome;
    outcome.fileCount = fileCount_;
    outcome.unreadFiles = unreadFiles_;
    outcome.analysedSequences = runningTotal_;
    return outcome;
}

void SequenceLoop::ReadRecords(const std::string& fileName)
{
    const std::string shownName = ShownName(fileName);
    FileProgress progress;
    // RecordPlace carries the name as given, not the shown one. The countdown restarts for each
    // file, so dots count from that file's first record.
    progress.fileName = &fileName;
    progress.countdown = RecordsPerDot;
    if (pool_ != nullptr)
        ReadRecordsInBatches(shownName, progress);
    else
        ReadRecordsOneByOne(shownName, progress);
    if (progress.dotsPrinted) std::cout << '\n';
    // The records read, not the read attempts: an empty file holds none.
    Say("Processed DNA sequences in file:      ", files_.back().records, "\n",
        "Total so far processed DNA sequences: ", runningTotal_, "\n");
}

void SequenceLoop::ReadRecordsOneByOne(const std::string& shownName, FileProgress& progress)
{
    std::istream& input = source_.Stream();
    while (input.good()) {
        ++progress.readCount;
        const bool valid = reader_.Read(working_);
        // A record cut short by damage must be neither evaluated nor
        // reported as invalid: the run stops on it.
        if (input.eof()) StopIfDamaged(shownName, progress.readCount);
        CountRecordRead(working_, valid, input);
        if (!valid) {
            ++files_.back().invalid;
            SayInvalid(progress.readCount, shownName, reader_.Rejection());
            continue;
        }
        // A valid record without letters is counted as read but never evaluated, since Evaluate
        // needs at least one letter.
        if (working_.LetterCount() == 0) continue;
        CountEvaluated(progress);
        evaluator_.Evaluate(working_, result_);
        // ordinal_ counts evaluated records over all files, as FillBatch does, so the tally sees
        // the same ordinals on either path.
        tally_.Count(working_, result_, ordinal_++);
        commit_.Commit(working_, result_, RecordPlace{progress.fileName, progress.readCount});
    }
}

// Reading runs ahead of the commit by as many batches as the pool holds,
// so the workers always find one to evaluate while this thread commits.
void SequenceLoop::ReadRecordsInBatches(const std::string& shownName, FileProgress& progress)
{
    bool more = true;
    // After the input ends, the loop keeps committing until no batch is in flight. Each pass fills
    // and submits free batches until the pool is full or the input is done, then commits and
    // recycles the oldest.
    while (more || pool_->InFlight() > 0) {
        while (more && !pool_->Full()) {
            more = FillBatch(pool_->Free(), progress);
            // The last batch is submitted even when FillBatch returns false, so its invalid
            // entries and any damage stop still reach CommitBatch.
            pool_->Submit();
        }
        CommitBatch(pool_->Oldest(), shownName, progress);
        pool_->Recycle();
    }
}

// The same reading rules as ReadRecordsOneByOne; what it would say or do
// at once goes into the batch, in order, for CommitBatch.
bool SequenceLoop::FillBatch(RecordBatch& batch, FileProgress& progress)
{
    std::istream& input = source_.Stream();
    // The batch is tagged with the ordinal of its first kept record, so that ordinal numbering
    // continues across batches.
    batch.Clear(ordinal_);
    while (input.good() && !batch.Full()) {
        ++progress.readCount;
        NucDNA& record = batch.NextRecord();
        const bool valid = reader_.Read(record);
        if (input.eof() && !source_.Damage().empty()) {
            // Damage is stored, not thrown, so that all records read before it are committed and
            // reported first; CommitBatch then stops the run at the same record.
            batch.StopAt(progress.readCount, source_.Damage());
            return false;
        }
        CountRecordRead(record, valid, input);
        // Invalid entries stay in read order among the kept records, so their messages interleave
        // with the commits as on the one-by-one path.
        if (!valid)
            batch.AddInvalid(progress.readCount, reader_.Rejection());
        else if (record.LetterCount() != 0) {
            batch.KeepRecord(progress.readCount);
            ++ordinal_;
        }
    }
    return input.good();
}

void SequenceLoop::CommitBatch(const RecordBatch& batch, const std::string& shownName, FileProgress& progress)
{
    std::size_t next = 0;
    // next indexes kept records only, because invalid entries hold no record or result.
    for (const BatchEntry& entry : batch.Entries()) {
        if (entry.kind == BatchEntry::Kind::Invalid) {
            ++files_.back().invalid;
            SayInvalid(entry.recordNumber, shownName, entry.rejection);
            continue;
        }
        CountEvaluated(progress);
        commit_.Commit(batch.Record(next), batch.Result(next), RecordPlace{progress.fileName, entry.recordNumber});
        ++next;
    }
    // The stop comes after everything read before the damage has been committed and reported.
    if (batch.Damaged()) StopDamaged(shownName, batch.DamagedRecord(), batch.Damage());
}

// Records per file, valid or not, for the page: the reader's answer at the
// end of the input (no title, no letters) is no record.
void SequenceLoop::CountRecordRead(const NucDNA& record, bool valid, const std::istream& input)
{
    // The reader's final answer at the end of input, valid but with no title and no letters, is
    // not counted; a titled record without letters still counts.
    if (valid && record.LetterCount() == 0 && input.eof() && record.Title().empty()) return;
    ++files_.back().records;
}

void SequenceLoop::SayInvalid(unsigned recordNumber, const std::string& shownName, const RecordRejection& rejection)
{
    Say("\n\n*****   DNA pattern ", recordNumber, " in file ", shownName, " is not valid.\n", "*****   ",
        RejectionText(rejection, reading_), "\n\n");
}

void SequenceLoop::StopIfDamaged(const std::string& shownName, unsigned recordNumber)
{
    const std::string damage = source_.Damage();
    if (!damage.empty()) StopDamaged(shownName, recordNumber, damage);
}

void SequenceLoop::StopDamaged(const std::string& shownName, unsigned recordNumber, const std::string& damage)
{
    // The line end goes to both console and transcript so the error starts on its own line after
    // any dots.
    std::cout << '\n';
    transcript_ << '\n';
    throw RunError("ERROR: DNA file " + shownName + " could not be read to its end (record " +
                   std::to_string(recordNumber) + "): " + damage + ".");
}

void SequenceLoop::CountEvaluated(FileProgress& progress)
{
    ++runningTotal_;
    ++files_.back().valid;
    // The countdown is decremented before the test, so the 1000th evaluated record prints the dot
    // and resets it.
    if (--progress.countdown > 0) return;
    std::cout << '.' << std::flush;
    progress.countdown = RecordsPerDot;
    progress.dotsPrinted = true;
}
