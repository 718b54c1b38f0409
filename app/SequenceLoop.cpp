/*
 * Reads every record of each DNA file through one reader, then evaluates and commits each valid
 * record that has letters. It counts records per file and evaluated sequences over the run. A file
 * that fails to open is noted and skipped; damage found at the end of a file stops the run with a
 * RunError. Outcome summarises the counts for the run's exit status and reports.
 */
#include "app/SequenceLoop.h"

#include "util/ConsoleUtils.h"
#include "util/RunError.h"


namespace {

// One progress dot per this many evaluated records of a file.
constexpr int RecordsPerDot = 1000;

// Messages name standard input in words: "-" would read as a typo.
std::string ShownName(const std::string& fileName)
{
    return fileName == SequenceSource::StandardInputName ? "standard input" : fileName;
}

}  // namespace

SequenceLoop::SequenceLoop(SequenceEvaluator& evaluator, SequenceCommit& commit, const SequenceReading& reading,
                           std::ostream& transcript)
    : evaluator_(evaluator), commit_(commit), reading_(reading), transcript_(transcript)
{
    // The reader's letter table depends on the allowed degeneration and on whether U reads as T.
    reader_.SetConversionTable(SequenceLetterTable(reading.MaxDegeneration, reading.UAsT));
}

void SequenceLoop::ProcessFiles(const std::vector<std::string>& fileNames)
{
    for (const std::string& name : fileNames) ProcessFile(name);
}

void SequenceLoop::ProcessFile(const std::string& fileName)
{
    // Counts every name given, including files that fail to open.
    ++fileCount_;
    Say("\nOpening DNA file: ", ShownName(fileName), "... ");
    // The entry is added before opening, so a file that fails to open is listed with no records
    // and opened false.
    files_.push_back({ShownName(fileName), 0, false});
    if (!source_.Open(fileName)) {
        unreadFiles_.push_back(ShownName(fileName));
        Say("FAILED.\n*****   ", source_.OpenFailure(), "\n\n");
        WaitAnyKeyWithMessage();
        return;
    }
    Say("OK.\n");
    files_.back().opened = true;
    // ReadRecords reads from this stream until it is no longer good.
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
    std::istream& input = source_.Stream();
    // readCount counts reader calls; countdown and dotsPrinted start afresh for each file.
    unsigned readCount = 0;
    int countdown = RecordsPerDot;
    bool dotsPrinted = false;
    while (input.good()) {
        ++readCount;
        const bool valid = reader_.Read(working_);
        // A record cut short by damage must be neither evaluated nor
        // reported as invalid: the run stops on it.
        if (input.eof()) StopIfDamaged(shownName, readCount);
        // An invalid record counts as read, but it is not evaluated and does not add to the
        // running total.
        if (!valid) {
            ++files_.back().records;
            Say("\n\n*****   DNA pattern ", readCount, " in file ", shownName, " is not valid.\n", "*****   ",
                RejectionText(reader_.Rejection(), reading_), "\n\n");
            continue;
        }
        if (working_.LetterCount() == 0) {
            // The reader's answer at the end of the input is no record.
            if (!(input.eof() && working_.Title().empty())) ++files_.back().records;
            continue;
        }
        ++files_.back().records;
        CountEvaluated(countdown, dotsPrinted);
        evaluator_.Evaluate(working_, result_);
        // RecordPlace points at fileName, which lives only for this call.
        commit_.Commit(working_, result_, RecordPlace{&fileName, readCount});
    }
    // Ends the dot line so the summary starts on a line of its own.
    if (dotsPrinted) std::cout << '\n';
    Say("Processed DNA sequences in file:      ", readCount, "\n", "Total so far processed DNA sequences: ",
        runningTotal_, "\n");
}

void SequenceLoop::StopIfDamaged(const std::string& shownName, unsigned recordNumber)
{
    const std::string damage = source_.Damage();
    // An empty damage text means the input ended cleanly.
    if (damage.empty()) return;
    // Ends any dot line on screen and in the transcript before the error text.
    std::cout << '\n';
    transcript_ << '\n';
    throw RunError("ERROR: DNA file " + shownName + " could not be read to its end (record " +
                   std::to_string(recordNumber) + "): " + damage + ".");
}

void SequenceLoop::CountEvaluated(int& countdown, bool& dotsPrinted)
{
    ++runningTotal_;
    // With countdown at 1000, the thousandth evaluated record brings it to 0 and prints a dot; the
    // countdown then restarts at 1000.
    if (--countdown > 0) return;
    std::cout << '.' << std::flush;
    countdown = RecordsPerDot;
    dotsPrinted = true;
}

