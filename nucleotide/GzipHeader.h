#pragma once
// The header of one gzip member (RFC 1952): the fixed ten bytes, then the
// optional extra field, file name, comment and header checksum that the
// flags announce.

#include <cstddef>
#include <cstdint>

// The header's length when all of it lies in [bytes, bytes + size); 0 when
// more bytes are needed to tell. Throws InputDamaged for a header no gzip
// writer makes (another method than deflate, reserved flags).
std::size_t GzipHeaderLength(const std::uint8_t* bytes, std::size_t size);
