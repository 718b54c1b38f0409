/*
 * Builds the table's rows in one string and hands it to a plain file or a gzip stream buffer once
 * it reaches a block. Write assembles the parts that rows share only once: the record's prefix,
 * then for each counted amplicon its cells and a tail of ranks and mismatch positions. It emits
 * one row per enzyme as those cells, the enzyme cells and the tail. The header is the buffer's
 * first text, and Close must run to flush the rest; a failed write or close throws a RunError.
 */
#include "app/sequence_table/SequenceTable.h"

#include "app/taxonomy/Lineage.h"
#include "nucleotide/GzipOutputBuf.h"
#include "util/RunError.h"

#include <charconv>
#include <fstream>
#include <optional>

namespace {

constexpr const char* Header =
    "file\trecord\tsequence_id\tstrand\tforward_primer\treverse_primer\tamplicon_start\tamplicon_length\t"
    "forward_mismatches\treverse_mismatches\tenzyme\tforward_trf\treverse_trf\tlineage\t"
    "forward_mismatch_positions\treverse_mismatch_positions\n";

// Rows collect in memory and reach the file in blocks of about this size.
constexpr std::size_t BufferBlock = 1 << 18;

// 24 characters hold the 20 digits of the largest std::uint64_t, so to_chars always fits and its
// ptr marks the end.
void AppendNumber(std::string& text, std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// Positions joined by commas; nothing for an exact site.
void AppendPositions(std::string& text, const std::uint32_t* first, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        AppendNumber(text, first[i]);
    }
}

// Appends the length and a tab; just the tab when there is no T-RF.
void AppendFragment(std::string& text, std::int64_t length)
{
    // Only NoFragment leaves the cell empty, so the row keeps its column count either way.
    if (length != FragmentResult::NoFragment) AppendNumber(text, static_cast<std::uint64_t>(length));
    text += '\t';
}

}  // namespace

// The file under the table: plain or gzip, both behind one stream buffer.
class SequenceTable::Output {
public:
    bool Open(const std::string& path)
    {
        // A gzip name leaves plain_ empty, and that empty optional is what routes Write and Close
        // to gzip_.
        if (NamesGzipFile(path)) return gzip_.Open(path);
        plain_.emplace();
        return plain_->open(path, std::ios::out | std::ios::binary | std::ios::trunc) != nullptr;
    }
    bool Write(const std::string& text)
    {
        std::streambuf& buffer = plain_ ? static_cast<std::streambuf&>(*plain_) : gzip_;
        const auto size = static_cast<std::streamsize>(text.size());
        return buffer.sputn(text.data(), size) == size;
    }
    bool Close() { return plain_ ? plain_->close() != nullptr : gzip_.Close(); }

private:
    std::optional<std::filebuf> plain_;
    GzipOutputBuf gzip_;
};

bool NamesGzipFile(const std::string& fileName)
{
    // At least one letter must precede ".gz": a file named just ".gz" is written plain.
    return fileName.size() > 3 && fileName.compare(fileName.size() - 3, 3, ".gz") == 0;
}

SequenceTable::SequenceTable(const std::string& path, const std::string& shownPath, SequenceTableNames names)
    : output_(std::make_unique<Output>()), shownPath_(shownPath), names_(std::move(names))
{
    if (!output_->Open(path)) throw RunError("ERROR: File \"" + shownPath_ + "\" could not be opened.");
    // The buffer is flushed only after a whole record's rows are added, so it can pass BufferBlock
    // by one record's rows; the extra quarter gives room for that overshoot before a reallocation.
    buffer_.reserve(BufferBlock + BufferBlock / 4);
    // The header waits in the buffer like any row and reaches the file with the first flush, or in
    // Close when no record fills a block.
    buffer_ = Header;
}

SequenceTable::~SequenceTable() = default;

void SequenceTable::Write(const RecordPlace& place, const RecordLineage& lineage, const SequenceResult& result)
{
    prefix_.clear();
    if (place.File != nullptr) prefix_ += *place.File;
    prefix_ += '\t';
    AppendNumber(prefix_, place.Record);
    prefix_ += '\t';
    prefix_ += lineage.Id();
    prefix_ += '\t';
    JoinRanks(lineage.Ranks(), lineage_);
    lineage_ += '\t';
    // This length marks the end of the ranks and their tab; resizing back to it drops the previous
    // amplicon's position cells before the next are appended.
    const std::size_t lineageLength = lineage_.size();
    for (const AmpliconResult& amplicon : result.Amplicons) {
        // An amplicon that is not counted gives no row, as in the primer-pair report.
        if (!amplicon.Counted) continue;
        AmpliconCells(amplicon);
        lineage_.resize(lineageLength);
        PositionCells(result, amplicon, lineage_);
        // Without enzymes, each amplicon still gives one row, with the enzyme, forward_trf and
        // reverse_trf cells left empty by three tabs.
        if (names_.Enzymes.empty()) {
            buffer_ += amplicon_;
            buffer_ += "\t\t\t";
            buffer_ += lineage_;
        }
        for (std::size_t e = 0; e < names_.Enzymes.size(); ++e) {
            const FragmentResult& fragments = result.FragmentsOf(amplicon, e);
            buffer_ += amplicon_;
            buffer_ += names_.Enzymes[e].Shown;
            buffer_ += '\t';
            AppendFragment(buffer_, fragments.Forward);
            AppendFragment(buffer_, fragments.Reverse);
            buffer_ += lineage_;
        }
    }
    // The size is checked once per record, so all of a record's rows reach the output in the same
    // write.
    WriteWhenFull();
}

// The record's cells, then strand, primers, start, length and mismatches,
// each with its tab: the start of every row of the amplicon, made once.
void SequenceTable::AmpliconCells(const AmpliconResult& amplicon)
{
    amplicon_ = prefix_;
    amplicon_ += amplicon.Strand == Orientation::AsRead ? "+\t" : "-\t";
    amplicon_ += names_.Forward[amplicon.Forward].Shown;
    amplicon_ += '\t';
    amplicon_ += names_.Reverse[amplicon.Reverse].Shown;
    amplicon_ += '\t';
    // Listing the four values as std::uint64_t widens them into one initializer list, so a single
    // loop formats each with its tab.
    for (std::uint64_t value : {amplicon.Begin, amplicon.Length, amplicon.ForwardMismatches, amplicon.ReverseMismatches}) {
        AppendNumber(amplicon_, value);
        amplicon_ += '\t';
    }
}

// The last two cells of every row of the amplicon, with the line end.
void SequenceTable::PositionCells(const SequenceResult& result, const AmpliconResult& amplicon, std::string& text)
{
    // The reverse site's positions follow the forward site's in MismatchPositions, so one pointer
    // and the forward count reach both.
    const std::uint32_t* forward = result.MismatchPositions.data() + amplicon.FirstPosition;
    AppendPositions(text, forward, amplicon.ForwardPositions);
    text += '\t';
    AppendPositions(text, forward + amplicon.ForwardPositions, amplicon.ReversePositions);
    text += '\n';
}

void SequenceTable::WriteWhenFull()
{
    if (buffer_.size() >= BufferBlock) WriteBuffer();
}

void SequenceTable::WriteBuffer()
{
    if (!output_->Write(buffer_)) StopNotWritten();
    buffer_.clear();
}

void SequenceTable::Close()
{
    // This flush runs even when the buffer holds less than a block, or only the header.
    WriteBuffer();
    if (!output_->Close()) StopNotWritten();
}

void SequenceTable::StopNotWritten() const
{
    throw RunError("ERROR: File \"" + shownPath_ + "\" could not be written.");
}
