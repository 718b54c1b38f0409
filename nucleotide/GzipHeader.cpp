/*
 * Measures the header of a gzip member from bytes that may have arrived only in part. It checks
 * the magic bytes, the method and the reserved flags, then steps over each optional field the
 * flags announce, in the order RFC 1952 places them. A zero result asks the caller for more bytes,
 * and PastZero finds the ends of the name and comment.
 */
#include "nucleotide/GzipHeader.h"

#include "nucleotide/ByteDecoder.h"

#include <cstring>

namespace {

constexpr std::size_t FixedLength = 10;
constexpr std::uint8_t Deflate = 8;
constexpr std::uint8_t HeaderCrc = 0x02;
constexpr std::uint8_t ExtraField = 0x04;
constexpr std::uint8_t FileName = 0x08;
constexpr std::uint8_t Comment = 0x10;
constexpr std::uint8_t Reserved = 0xE0;

// Past the zero that ends a text field starting at `at`; 0 when the zero
// is not in the bytes yet.
std::size_t PastZero(const std::uint8_t* bytes, std::size_t size, std::size_t at)
{
    if (at >= size) return 0;
    const void* zero = std::memchr(bytes + at, 0, size - at);
    // The result is the index just past the zero. For example, a zero at index 15 gives 16, which
    // is where the next field starts.
    return zero == nullptr ? 0 : static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - bytes) + 1;
}

}  // namespace

std::size_t GzipHeaderLength(const std::uint8_t* bytes, std::size_t size)
{
    if (size < FixedLength) return 0;
    if (bytes[0] != 0x1F || bytes[1] != 0x8B) throw InputDamaged("damaged compressed data: invalid gzip header");
    if (bytes[2] != Deflate) throw InputDamaged("damaged compressed data: unsupported compression method");
    const std::uint8_t flags = bytes[3];
    if ((flags & Reserved) != 0) throw InputDamaged("damaged compressed data: invalid gzip header");
    std::size_t length = FixedLength;
    if ((flags & ExtraField) != 0) {
        if (size < length + 2) return 0;
        // The extra field's length is little-endian: bytes 0x34 0x12 give 4660, so the next field
        // starts at 10 + 2 + 4660 = 4672.
        length += 2 + (bytes[length] | static_cast<std::size_t>(bytes[length + 1]) << 8);
    }
    // A zero from PastZero also covers an extra field that already reaches past size, because
    // PastZero returns 0 when its start is at or past size.
    if ((flags & FileName) != 0 && (length = PastZero(bytes, size, length)) == 0) return 0;
    if ((flags & Comment) != 0 && (length = PastZero(bytes, size, length)) == 0) return 0;
    if ((flags & HeaderCrc) != 0) length += 2;
    // Neither the extra field nor the checksum is checked against size when it is added, so this
    // final comparison catches a header that runs past the bytes given.
    return length <= size ? length : 0;
}
