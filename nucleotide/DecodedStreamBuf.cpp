/*
 * Four blocks circle between free_, filled_ and current_. The producer thread takes a free block,
 * fills it through the decoder and queues it on filled_. underflow gives back the block the reader
 * finished and makes the oldest filled block the get area. Each hand-over happens under mutex_ and
 * is signalled on changed_. Finish marks the end or damage, and the destructor sets stopping_ and
 * joins the thread.
 */
#include "nucleotide/DecodedStreamBuf.h"

namespace {

// The reader is at most three blocks ahead of evaluation, which keeps
// memory flat on gigabyte files.
constexpr std::size_t BlockCount = 4;

}  // namespace

DecodedStreamBuf::DecodedStreamBuf(std::unique_ptr<ByteDecoder> decoder, std::size_t blockSize)
    : decoder_(std::move(decoder)), blockSize_(blockSize)
{
    for (std::size_t i = 0; i < BlockCount; ++i) free_.emplace_back(blockSize_);
    // An empty get area makes the first read call underflow.
    setg(nullptr, nullptr, nullptr);
    producer_ = std::thread([this] { Produce(); });
}

DecodedStreamBuf::~DecodedStreamBuf()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    producer_.join();
}

std::string DecodedStreamBuf::Damage() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return damage_;
}

void DecodedStreamBuf::Produce()
{
    for (;;) {
        Block block;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !free_.empty(); });
            if (stopping_) return;
            block = std::move(free_.back());
            free_.pop_back();
        }
        if (!ProduceOne(block)) return;
    }
}

// Fills one block and hands it over; false at the end of the input.
bool DecodedStreamBuf::ProduceOne(Block& block)
{
    // A block back from the reader may have been shrunk, so it is grown to full size before
    // decoding.
    block.resize(blockSize_);
    std::size_t size = 0;
    try {
        size = decoder_->Decode(block.data(), block.size());
    } catch (const InputDamaged& damaged) {
        Finish(damaged.what());
        return false;
    }
    if (size == 0) {
        Finish(std::string());
        return false;
    }
    // Shrinking to the decoded count makes the get area end at the last real byte.
    block.resize(size);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        filled_.push_back(std::move(block));
    }
    changed_.notify_all();
    return true;
}

void DecodedStreamBuf::Finish(std::string damage)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        damage_ = std::move(damage);
        finished_ = true;
    }
    changed_.notify_all();
}

DecodedStreamBuf::int_type DecodedStreamBuf::underflow()
{
    if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    std::unique_lock<std::mutex> lock(mutex_);
    // The empty block that current_ starts with, or is reset to, has no capacity and is not put
    // back into free_.
    if (current_.capacity() != 0) free_.push_back(std::move(current_));
    current_ = Block();
    changed_.notify_all();
    // Filled blocks are drained before the end is reported, even after Finish.
    changed_.wait(lock, [this] { return !filled_.empty() || finished_; });
    if (filled_.empty()) {
        setg(nullptr, nullptr, nullptr);
        return traits_type::eof();
    }
    current_ = std::move(filled_.front());
    filled_.pop_front();
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
}
