/*
 * Hands out the bytes of an input read from a descriptor, starting with any bytes already taken
 * from it, and recognises gzip by its first two bytes. ReadSome turns descriptor read errors into
 * InputDamaged.
 */
#include "nucleotide/ByteDecoder.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

class PlainDecoder : public ByteDecoder {
public:
    PlainDecoder(int fd, std::string prefix) : fd_(fd), prefix_(std::move(prefix)) {}

    std::size_t Decode(char* out, std::size_t capacity) override
    {
        // The prefix goes out first, across as many calls as capacity demands, and a call never
        // mixes prefix bytes with bytes read from fd.
        if (prefixUsed_ < prefix_.size()) {
            const std::size_t count = std::min(capacity, prefix_.size() - prefixUsed_);
            std::memcpy(out, prefix_.data() + prefixUsed_, count);
            prefixUsed_ += count;
            return count;
        }
        return ReadSome(fd_, out, capacity);
    }

private:
    int fd_;
    std::string prefix_;
    std::size_t prefixUsed_ = 0;
};

}  // namespace

std::unique_ptr<ByteDecoder> MakePlainDecoder(int fd, std::string prefix)
{
    return std::make_unique<PlainDecoder>(fd, std::move(prefix));
}

bool StartsLikeGzip(const std::string& start)
{
    return start.size() >= 2 && static_cast<unsigned char>(start[0]) == 0x1F &&
           static_cast<unsigned char>(start[1]) == 0x8B;
}

std::size_t ReadSome(int fd, char* out, std::size_t capacity)
{
    for (;;) {
        const ssize_t count = ::read(fd, out, capacity);
        // An interrupted read is retried; any other error throws with the system's message.
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno != EINTR) throw InputDamaged(std::string("read error: ") + std::strerror(errno));
    }
}
