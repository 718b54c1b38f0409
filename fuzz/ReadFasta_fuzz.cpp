// Reads every record of a fuzzed FASTA or aligned-FASTA file with one of the
// four conversion tables (chosen by the first byte) and checks what a record
// promises its users: letters only from the table, a reverse complement that
// undoes itself, degeneracy counts that agree with the letters, and a
// written record (numeric blanks) that reads back to the same cells.

#include "FuzzSupport.h"

#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/SequenceWriter.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<SeqCell> Cells(const NucDNA& dna) { return {dna.SequenceBegin(), dna.SequenceEnd()}; }

void CheckLetters(const NucDNA& dna)
{
    FUZZ_CHECK(!dna.Title().empty() && dna.Title()[0] == '>');
    FUZZ_CHECK(dna.SequenceEnd() - dna.SequenceBegin() == static_cast<std::ptrdiff_t>(dna.LetterCount() + 1));
    FUZZ_CHECK(CellNuc(*dna.SequenceBegin()) == 0);
    for (const SeqCell* cell = dna.SequenceBegin() + 1; cell != dna.SequenceEnd(); ++cell)
        FUZZ_CHECK(Nuc2FASTA[CellNuc(*cell) & 0x1F] != '?');
}

// The run reuses its records; so do the targets (a fresh NucDNA reserves
// large buffers, which would dominate the time of every input).
NucDNA& Scratch(int which)
{
    static NucDNA records[3];
    return records[which];
}

void CheckRevert(const NucDNA& dna)
{
    NucDNA& reverted = Scratch(0);
    reverted.Revert(dna);
    FUZZ_CHECK(reverted.LetterCount() == dna.LetterCount());
    NucDNA& back = Scratch(1);
    back.Revert(reverted);
    FUZZ_CHECK(Cells(back) == Cells(dna));
}

void CheckDegeneration(const NucDNA& dna)
{
    std::int32_t degenerate = 0;
    for (const SeqCell* cell = dna.SequenceBegin() + 1; cell != dna.SequenceEnd(); ++cell)
        if ((CellNuc(*cell) & SNucDegeneracyBits) != 0) ++degenerate;
    const SeqCell* first = dna.SequenceBegin() + 1;
    FUZZ_CHECK(!dna.ExcessDegeneration(first, dna.SequenceEnd(), degenerate));
    if (degenerate > 0) FUZZ_CHECK(dna.ExcessDegeneration(first, dna.SequenceEnd(), degenerate - 1));
}

// Numeric blanks keep every blank run, however long, in a few characters.
void CheckWrittenReadsBack(NucDNA& dna, const SNuc* table, std::uint8_t settings)
{
    DNA_Out_Format format;
    format.LineWidth = 1 + settings % 64;
    format.DropBlanks = false;
    format.NumericBlanks = true;
    std::ostringstream written;
    WriteEntry(written, format, dna, dna.SequenceBegin(), dna.SequenceEnd());

    std::istringstream in(written.str());
    NucDNA& again = Scratch(2);
    FastaReader reader;
    reader.SetConversionTable(table);
    reader.SetInputStream(&in);
    FUZZ_CHECK(reader.Read(again));
    FUZZ_CHECK(Cells(again) == Cells(dna));
}

std::uint64_t BlankColumns(const NucDNA& dna)
{
    std::uint64_t blanks = 0;
    for (const SeqCell* cell = dna.SequenceBegin(); cell != dna.SequenceEnd(); ++cell) blanks += CellBlanks(*cell);
    return blanks;
}

// The other output forms, for the sanitizers only. Blank runs are written
// as dashes only while they stay small: a count near 2^32 is legal input.
void WriteOtherForms(NucDNA& dna, std::uint8_t settings)
{
    DNA_Out_Format format;
    format.LineWidth = settings % 7;
    format.DropBlanks = (settings & 1) != 0 || BlankColumns(dna) > 100000;
    format.Uppercase = (settings & 2) != 0;
    std::ostringstream sink;
    WriteEntry(sink, format, dna, dna.SequenceBegin() + 1, dna.SequenceEnd());
    WriteTitleFields(sink, dna.Title(), "[insert]", '\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t settings = input.Byte();
    const SNuc* table = FASTA2SNucTableArray[1 + settings % 4];
    const std::string text = input.Rest();
    std::istringstream in(text);
    static NucDNA dna;
    static FastaReader reader;
    reader.SetConversionTable(table);
    reader.SetInputStream(&in);
    std::size_t reads = 0;
    while (in.good()) {
        // Every read consumes input: a reader that stops consuming would hang the run.
        FUZZ_CHECK(++reads <= text.size() + 1);
        if (!reader.Read(dna)) {
            FUZZ_CHECK(dna.LetterCount() == 0);
            continue;
        }
        if (dna.LetterCount() == 0) continue;
        CheckLetters(dna);
        CheckRevert(dna);
        CheckDegeneration(dna);
        CheckWrittenReadsBack(dna, table, settings >> 2);
        WriteOtherForms(dna, settings);
    }
    return 0;
}
