// gzip input through ISA-L's inflate, chosen by bench/Inflate_bench.cpp on
// the 16S file from memory: ISA-L 1.41 GB/s, zlib 0.45 GB/s, libdeflate
// 1.23 GB/s but only into one buffer holding the whole member, which a
// multi-gigabyte reference cannot have (it does not stream).

#include "nucleotide/ByteDecoder.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

std::string InflateFailure(int status)
{
    switch (status) {
    case ISAL_INVALID_WRAPPER: return "damaged compressed data: invalid gzip header";
    case ISAL_UNSUPPORTED_METHOD: return "damaged compressed data: unsupported compression method";
    case ISAL_INCORRECT_CHECKSUM: return "damaged compressed data: checksum mismatch";
    default: return "damaged compressed data: invalid deflate stream";
    }
}

class GzipDecoder : public ByteDecoder {
public:
    GzipDecoder(int fd, std::string prefix, std::size_t readSize)
        : fd_(fd), compressed_(std::max(readSize, prefix.size()))
    {
        std::memcpy(compressed_.data(), prefix.data(), prefix.size());
        StartMember(compressed_.data(), prefix.size());
    }

    std::size_t Decode(char* out, std::size_t capacity) override
    {
        while (!finished_) {
            if (state_.avail_in == 0 && !ReadMore()) {
                if (memberStarted_)
                    throw InputDamaged("the compressed data end before their last block (a truncated file)");
                finished_ = true;
                break;
            }
            state_.next_out = reinterpret_cast<std::uint8_t*>(out);
            state_.avail_out = static_cast<std::uint32_t>(capacity);
            const int status = isal_inflate(&state_);
            if (status < 0) throw InputDamaged(InflateFailure(status));
            memberStarted_ = true;
            const std::size_t produced = capacity - state_.avail_out;
            if (state_.block_state == ISAL_BLOCK_FINISH) NextMember();
            if (produced != 0) return produced;
        }
        return 0;
    }

private:
    void StartMember(std::uint8_t* next, std::size_t available)
    {
        isal_inflate_init(&state_);
        state_.crc_flag = ISAL_GZIP;
        state_.next_in = next;
        state_.avail_in = static_cast<std::uint32_t>(available);
        memberStarted_ = false;
    }

    // Another member may follow (concatenated gzip, bgzip); anything else
    // after a member would be data the user believes were read.
    void NextMember()
    {
        while (state_.avail_in < 2 && ReadMore()) {}
        if (state_.avail_in == 0) {
            finished_ = true;
            return;
        }
        const std::string start(reinterpret_cast<const char*>(state_.next_in), std::min<std::size_t>(2, state_.avail_in));
        if (!StartsLikeGzip(start)) throw InputDamaged("data after the end of the compressed stream are not gzip");
        StartMember(state_.next_in, state_.avail_in);
    }

    // Moves the unread input to the front and reads more after it; false
    // at the end of the file.
    bool ReadMore()
    {
        const std::size_t left = state_.avail_in;
        std::memmove(compressed_.data(), state_.next_in, left);
        const std::size_t count =
            ReadSome(fd_, reinterpret_cast<char*>(compressed_.data()) + left, compressed_.size() - left);
        state_.next_in = compressed_.data();
        state_.avail_in = static_cast<std::uint32_t>(left + count);
        return count != 0;
    }

    int fd_;
    std::vector<std::uint8_t> compressed_;
    inflate_state state_{};
    bool memberStarted_ = false;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<ByteDecoder> MakeGzipDecoder(int fd, std::string prefix, std::size_t readSize)
{
    return std::make_unique<GzipDecoder>(fd, std::move(prefix), readSize);
}
