#include "app/SequenceLoop.h"

#include "util/ConsoleUtils.h"


namespace {

constexpr int RecordsPerDot = 1000;
// Large reads: 16S collections run to gigabytes.
constexpr std::size_t InputBufferSize = 1 << 20;

// A directory opens like a file but fails its first read: for the user it
// is a file that did not open. Leaves the stream as it was.
bool Readable(std::ifstream& in)
{
    in.peek();
    const bool readable = !in.bad();
    in.clear();
    return readable;
}

}  // namespace

SequenceLoop::SequenceLoop(SequenceEvaluator& evaluator, const SNuc* conversionTable, std::ostream& transcript)
    : evaluator_(evaluator), conversionTable_(conversionTable), transcript_(transcript), inputBuffer_(InputBufferSize)
{
    working_.SetConversionTable(conversionTable_);
    working_.SetInputStream(&input_);
}

void SequenceLoop::ProcessFiles(const std::vector<std::string>& fileNames)
{
    for (const std::string& name : fileNames) ProcessFile(name);
}

void SequenceLoop::ProcessFile(const std::string& fileName)
{
    input_.clear();
    if (input_.is_open()) input_.close();
    Say("\nOpening DNA file: ", fileName, "... ");
    input_.rdbuf()->pubsetbuf(inputBuffer_.data(), static_cast<std::streamsize>(inputBuffer_.size()));
    input_.open(fileName, std::ios::in | std::ios::binary);
    if (!input_.is_open() || !Readable(input_)) {
        Say("FAILED.\n\n");
        WaitAnyKeyWithMessage();
        return;
    }
    Say("OK.\n");
    ReadRecords(fileName);
}

void SequenceLoop::ReadRecords(const std::string& fileName)
{
    unsigned readCount = 0;
    int countdown = RecordsPerDot;
    bool dotsPrinted = false;
    while (input_.good()) {
        ++readCount;
        if (!working_.Read()) {
            Say("\n\n*****   DNA pattern ", readCount, " in file ", fileName, " is not valid.\n\n");
            continue;
        }
        if (working_.LetterCount() == 0) continue;
        CountEvaluated(countdown, dotsPrinted);
        evaluator_.EvaluateSequence(working_, reverted_);
    }
    if (dotsPrinted) std::cout << '\n';
    Say("Processed DNA sequences in file:      ", readCount, "\n", "Total so far processed DNA sequences: ",
        runningTotal_, "\n");
}

void SequenceLoop::CountEvaluated(int& countdown, bool& dotsPrinted)
{
    ++runningTotal_;
    if (--countdown > 0) return;
    std::cout << '.' << std::flush;
    countdown = RecordsPerDot;
    dotsPrinted = true;
}

