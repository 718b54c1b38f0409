#pragma once
// One input of sequence records, as the reader sees it: a file or standard
// input ("-"), plain or gzip-compressed. Compression is recognised by the
// first bytes, whatever the name, so `zcat`-free runs on `.fasta.gz`
// collections and process substitution both work.

#include "nucleotide/DecodedStreamBuf.h"

#include <istream>
#include <memory>
#include <string>

class SequenceSource {
public:
    // The name that reads standard input.
    static constexpr const char* StandardInputName = "-";

    // Bytes read and handed to the reader at a time; 1 MiB reads big files
    // in few system calls. Tests and the fuzzer use tiny blocks to cross
    // every block border.
    static constexpr std::size_t DefaultBlockSize = 1 << 20;

    explicit SequenceSource(std::size_t blockSize = DefaultBlockSize) : blockSize_(blockSize) {}
    ~SequenceSource();
    SequenceSource(const SequenceSource&) = delete;
    SequenceSource& operator=(const SequenceSource&) = delete;

    // Closes the current input and opens `name`. False when it cannot be
    // opened or its first read fails (a directory): OpenFailure() says why.
    bool Open(const std::string& name);
    void Close();

    // The decoded bytes; valid after a successful Open until Close.
    std::istream& Stream() { return stream_; }
    bool Compressed() const { return compressed_; }
    const std::string& OpenFailure() const { return openFailure_; }
    // Why the input could not be read to its end; empty while it could.
    // Meaningful once the stream has reached its end.
    std::string Damage() const { return buffer_ ? buffer_->Damage() : std::string(); }

private:
    std::size_t blockSize_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool compressed_ = false;
    std::string openFailure_;
    std::unique_ptr<DecodedStreamBuf> buffer_;
    std::istream stream_{nullptr};
};
