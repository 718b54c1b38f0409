/*
 * Writes a single evaluated record to every output that is present. First its amplicons go to the
 * grouped files by pair, then the whole record goes to the stream its route picks, then the
 * lineage-based rows are written. Every output pointer is checked for null, so an absent output is
 * skipped; Describe does nothing at all without a lineage parser.
 */
#include "app/sequence/SequenceCommit.h"

#include "nucleotide/SequenceWriter.h"

SequenceCommit::SequenceCommit(SequenceOutputs& outputs, std::size_t reverseCount)
    : outputs_(outputs), reverseCount_(reverseCount)
{
}

void SequenceCommit::Commit(const NucDNA& record, const SequenceResult& result, const RecordPlace& place)
{
    WriteGrouped(record, result);
    Route(record, result);
    Describe(record, result, place);
}

// The lineage is read from the record as read: a reverse complement's
// title carries a mark in front of the id.
void SequenceCommit::Describe(const NucDNA& record, const SequenceResult& result, const RecordPlace& place)
{
    if (outputs_.Lineage == nullptr) return;
    // The title is parsed once here, and that parse serves the table, the calibration members and
    // the enzyme-set bins below; this is why all three need Lineage.
    outputs_.Lineage->Read(record.Title());
    if (outputs_.Table != nullptr) outputs_.Table->Write(place, *outputs_.Lineage, result);
    if (outputs_.Members != nullptr) outputs_.Members->Add(outputs_.Lineage->Id(), result);
    if (outputs_.Sets != nullptr) outputs_.Sets->Add(outputs_.Lineage->Taxon(), result);
}

// Every amplicon found, counted or not, in the order found: an as-read
// amplicon too degenerate to count is written before the reverse
// complement's.
void SequenceCommit::WriteGrouped(const NucDNA& record, const SequenceResult& result)
{
    if (outputs_.Grouped == nullptr) return;
    for (const AmpliconResult& amplicon : result.Amplicons) {
        // Same pair numbering as RunStatistics: with 3 reverse primers, forward 1 and reverse 2 go
        // to group 5.
        const std::size_t pair = amplicon.Forward * reverseCount_ + amplicon.Reverse;
        const NucDNA& strand = result.Strand(amplicon.Strand, record);
        // Begin counts from the first letter, which sits one cell past SequenceBegin(): Begin 10
        // and Length 200 write the cells [SequenceBegin()+11, SequenceBegin()+211) of the strand
        // the amplicon was found on.
        const SeqCell* first = strand.SequenceBegin() + 1 + amplicon.Begin;
        WriteEntry(outputs_.Grouped->Buffer(pair), outputs_.AcceptedFormat, strand, first, first + amplicon.Length);
        outputs_.Grouped->Written(pair);
    }
}

void SequenceCommit::Route(const NucDNA& record, const SequenceResult& result)
{
    // Accepted records and no-enzyme rejects are written in the orientation that was evaluated, so
    // a reverse-complemented record comes out reverse complemented; a record with no counted pair
    // is written as read.
    const NucDNA& evaluated = result.Strand(result.Evaluated, record);
    switch (result.Route) {
    case SequenceRoute::Accepted: WriteRoutedSequence(evaluated, outputs_.Accepted, outputs_.AcceptedFormat); break;
    case SequenceRoute::RejectedNoEnzymes:
        WriteRoutedSequence(evaluated, outputs_.RejectedNoEnzymes, outputs_.RejectedFormat);
        break;
    case SequenceRoute::RejectedNoPrimers:
        WriteRoutedSequence(record, outputs_.RejectedNoPrimers, outputs_.RejectedFormat);
        break;
    }
}

DNA_Out_Format RoutedSequenceFormat(bool dropBlanks)
{
    DNA_Out_Format format;
    format.LineWidth = 80;
    format.LineSeparator = '\n';
    format.DropBlanks = dropBlanks;
    format.Uppercase = false;
    format.NumericBlanks = false;
    return format;
}

void WriteRoutedSequence(const NucDNA& sequence, std::ostream* stream, const DNA_Out_Format& format)
{
    if (stream == nullptr) return;
    WriteTitleFields(*stream, sequence.Title(), nullptr, '\t');
    *stream << '\n';
    // The column restarts at 0 for each record, so wrapping begins afresh at its first letter;
    // WriteCells advances it.
    std::uint32_t column = 0;
    WriteCells(*stream, format, sequence, sequence.SequenceBegin(), sequence.SequenceEnd(), column);
    *stream << '\n';
}
