#pragma once
// The bytes of one input, as the sequence reader will see them: read from a
// file descriptor as they are, or inflated from gzip. Each decoder owns the
// bytes it was given at construction (the ones read to recognise the
// format) and reads the rest from the descriptor, which it does not own.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

// The input cannot be read to its end: a read error, or compressed data that
// are damaged or cut short. what() says which, in words for the user.
class InputDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteDecoder {
public:
    virtual ~ByteDecoder() = default;
    // Writes up to `capacity` bytes of decoded input to `out` and returns
    // how many; 0 only at the end of the input. Throws InputDamaged.
    virtual std::size_t Decode(char* out, std::size_t capacity) = 0;
};

// `prefix`: bytes already read from `fd`; they come first.
std::unique_ptr<ByteDecoder> MakePlainDecoder(int fd, std::string prefix);
// gzip, every member to the end (concatenated files, bgzip), reading the
// compressed input `readSize` bytes at a time.
std::unique_ptr<ByteDecoder> MakeGzipDecoder(int fd, std::string prefix, std::size_t readSize);

// True when `start` begins with the gzip magic bytes.
bool StartsLikeGzip(const std::string& start);

// Reads up to `capacity` bytes, retrying interrupted and short pipe reads
// only until something arrives; 0 at the end. Throws InputDamaged.
std::size_t ReadSome(int fd, char* out, std::size_t capacity);
