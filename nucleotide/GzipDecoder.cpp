// gzip input through ISA-L's inflate, chosen by bench/Inflate_bench.cpp on
// the 16S file from memory: ISA-L 1.41 GB/s, zlib 0.45 GB/s, libdeflate
// 1.23 GB/s but only into one buffer holding the whole member, which a
// multi-gigabyte reference cannot have (it does not stream).
//
// The member headers are parsed here, and ISA-L inflates the deflate data
// and checks the trailer (ISAL_GZIP_NO_HDR_VER). ISA-L 2.30 loses its place
// in a header that arrives across two calls: after an extra field (bgzip
// writes one in every member) it misread the flags and refused the data.

#include "nucleotide/ByteDecoder.h"
#include "nucleotide/GzipHeader.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

std::string InflateFailure(int status)
{
    switch (status) {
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
        next_ = compressed_.data();
        available_ = prefix.size();
    }

    std::size_t Decode(char* out, std::size_t capacity) override
    {
        while (!finished_) {
            if (inHeader_) {
                if (!TakeHeader()) continue;
            } else if (state_.avail_in == 0 && !ReadMore()) {
                throw InputDamaged("the compressed data end before their last block (a truncated file)");
            }
            state_.next_out = reinterpret_cast<std::uint8_t*>(out);
            state_.avail_out = static_cast<std::uint32_t>(capacity);
            const int status = isal_inflate(&state_);
            if (status < 0) throw InputDamaged(InflateFailure(status));
            Sync();
            const std::size_t produced = capacity - state_.avail_out;
            if (state_.block_state == ISAL_BLOCK_FINISH) EndMember();
            if (produced != 0) return produced;
        }
        return 0;
    }

private:
    // The unread input is [next_, next_ + available_); inside a member
    // inflate's view of it is the same, copied back after every change.
    void Sync()
    {
        next_ = state_.next_in;
        available_ = state_.avail_in;
    }

    // Parses the member header once all of it is in the buffer; false when
    // more input had to be read first (or the input ended cleanly).
    bool TakeHeader()
    {
        const std::size_t length = GzipHeaderLength(next_, available_);
        if (length == 0) {
            if (ReadMore()) return false;
            if (available_ == 0 && !memberBegun_) {
                finished_ = true;
                return false;
            }
            throw InputDamaged("the compressed data end before their last block (a truncated file)");
        }
        isal_inflate_init(&state_);
        state_.crc_flag = ISAL_GZIP_NO_HDR_VER;
        state_.next_in = next_ + length;
        state_.avail_in = static_cast<std::uint32_t>(available_ - length);
        Sync();
        inHeader_ = false;
        return true;
    }

    // Another member may follow (concatenated gzip, bgzip); anything else
    // after a member would be data the user believes were read.
    void EndMember()
    {
        while (available_ < 2 && ReadMore()) {}
        inHeader_ = true;
        memberBegun_ = available_ != 0;
        if (available_ == 0) {
            finished_ = true;
            return;
        }
        if (!StartsLikeGzip(std::string(reinterpret_cast<const char*>(next_), std::min<std::size_t>(2, available_))))
            throw InputDamaged("data after the end of the compressed stream are not gzip");
    }

    // Moves the unread input to the front and reads more after it, growing
    // the buffer when a header fills it; false at the end of the file.
    bool ReadMore()
    {
        std::memmove(compressed_.data(), next_, available_);
        if (available_ == compressed_.size()) compressed_.resize(2 * compressed_.size());
        const std::size_t count = ReadSome(fd_, reinterpret_cast<char*>(compressed_.data()) + available_,
                                           compressed_.size() - available_);
        next_ = compressed_.data();
        available_ += count;
        if (!inHeader_) {
            state_.next_in = next_;
            state_.avail_in = static_cast<std::uint32_t>(available_);
        }
        return count != 0;
    }

    int fd_;
    std::vector<std::uint8_t> compressed_;
    std::uint8_t* next_ = nullptr;
    std::size_t available_ = 0;
    inflate_state state_{};
    bool inHeader_ = true;
    bool memberBegun_ = true;  // the first member began with the magic bytes
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<ByteDecoder> MakeGzipDecoder(int fd, std::string prefix, std::size_t readSize)
{
    return std::make_unique<GzipDecoder>(fd, std::move(prefix), readSize);
}
