#pragma once
// A stream buffer over a ByteDecoder that decodes on a thread of its own,
// a few blocks ahead of the reader, so reading and inflating overlap with
// the evaluation of the records already read. The reader gets whole blocks
// without a copy.
//
// When decoding fails, the reader sees the end of the input after the last
// good byte; Damage() then holds the reason. Check it whenever the end of
// the input is seen: a damaged input must not pass for a short one.

#include "nucleotide/ByteDecoder.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

class DecodedStreamBuf : public std::streambuf {
public:
    // `blockSize`: bytes handed to the reader at a time.
    DecodedStreamBuf(std::unique_ptr<ByteDecoder> decoder, std::size_t blockSize);
    ~DecodedStreamBuf() override;
    DecodedStreamBuf(const DecodedStreamBuf&) = delete;
    DecodedStreamBuf& operator=(const DecodedStreamBuf&) = delete;

    // Empty while the input decodes cleanly (so far).
    std::string Damage() const;

protected:
    int_type underflow() override;

private:
    using Block = std::vector<char>;

    void Produce();
    bool ProduceOne(Block& block);
    void Finish(std::string damage);

    std::unique_ptr<ByteDecoder> decoder_;
    std::size_t blockSize_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Block> filled_;
    std::vector<Block> free_;
    Block current_;  // the block the get area points into
    bool finished_ = false;
    bool stopping_ = false;
    std::string damage_;
    std::thread producer_;
};
