// The compressed-input reader under fuzzed files, read in blocks of 1 to
// 128 bytes. Two kinds of input:
//  - raw bytes, opened as a file: plain bytes must come back unchanged,
//    anything that starts like gzip must end (cleanly or as damage);
//  - a text compressed here into one or more gzip members (headers with
//    and without the optional fields), then left
//    whole, cut short or with one byte flipped: whole files decode to the
//    text, cut files always report damage, and a flipped byte either
//    reports damage or changes nothing. Silent wrong data is never allowed.

#include "FuzzSupport.h"

#include "nucleotide/SequenceSource.h"

#include <isa-l/igzip_lib.h>

#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// A gzip header with the optional fields `flags` asks for (extra field,
// file name, comment, header checksum), as bgzip and `gzip file` write them.
std::string Header(std::uint8_t flags)
{
    flags &= 0x1E;
    std::string header = std::string("\x1f\x8b\x08", 3) + static_cast<char>(flags) + std::string(6, '\0');
    if (flags & 0x04) header += std::string("\x06\0BC\x02\0\x10\x00", 8);
    if (flags & 0x08) header += std::string("genes.fasta\0", 12);
    if (flags & 0x10) header += std::string("a comment\0", 10);
    if (flags & 0x02) header += "\x5a\xa5";
    return header;
}

// One member: our header, then ISA-L's deflate data and trailer.
std::string Compress(const std::string& text, std::uint8_t headerFlags)
{
    std::string out(2 * text.size() + 1024, '\0');
    isal_zstream stream;
    isal_deflate_stateless_init(&stream);
    stream.gzip_flag = IGZIP_GZIP_NO_HDR;
    stream.level = 0;
    stream.end_of_stream = 1;
    stream.flush = NO_FLUSH;
    stream.next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<std::uint32_t>(text.size());
    stream.next_out = reinterpret_cast<std::uint8_t*>(out.data());
    stream.avail_out = static_cast<std::uint32_t>(out.size());
    FUZZ_CHECK(isal_deflate_stateless(&stream) == COMP_OK);
    out.resize(stream.total_out);
    return Header(headerFlags) + out;
}

struct Decoded {
    std::string text;
    std::string damage;
};

// The bytes as a file in memory, read through the source as a run would.
Decoded DecodeBytes(const std::string& bytes, std::size_t blockSize)
{
    const int fd = memfd_create("fuzz-input", 0);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Decoded decoded;
    {
        SequenceSource source(blockSize);
        FUZZ_CHECK(source.Open("/proc/self/fd/" + std::to_string(fd)));
        decoded.text.assign(std::istreambuf_iterator<char>(source.Stream()), std::istreambuf_iterator<char>());
        decoded.damage = source.Damage();
    }
    close(fd);
    return decoded;
}

void CheckRaw(const std::string& bytes, std::size_t blockSize)
{
    const Decoded decoded = DecodeBytes(bytes, blockSize);
    if (!StartsLikeGzip(bytes)) {
        FUZZ_CHECK(decoded.damage.empty());
        FUZZ_CHECK(decoded.text == bytes);
    }
}

void CheckCompressed(FuzzInput& input, std::size_t blockSize)
{
    const std::uint8_t shape = input.Byte();
    const unsigned members = 1 + shape % 4;
    const std::uint8_t damage = input.Byte();
    const std::uint16_t where = static_cast<std::uint16_t>(input.Byte() << 8 | input.Byte());
    const std::string text = input.Rest();

    std::string file;
    std::vector<std::size_t> memberEnds;
    const std::size_t piece = text.size() / members + 1;
    for (std::size_t start = 0; start < text.size() || file.empty(); start += piece) {
        file += Compress(text.substr(std::min(start, text.size()), piece), static_cast<std::uint8_t>(shape + start));
        memberEnds.push_back(file.size());
    }
    const std::size_t at = where % file.size();
    switch (damage % 3) {
    case 0: {
        const Decoded decoded = DecodeBytes(file, blockSize);
        FUZZ_CHECK(decoded.damage.empty());
        FUZZ_CHECK(decoded.text == text);
        break;
    }
    case 1: {
        // A cut exactly at the end of a member leaves a valid shorter file.
        for (std::size_t end : memberEnds)
            if (end == at) return;
        // An empty file is a file with no records; one byte short of the
        // magic is plain text.
        if (at < 2) return;
        FUZZ_CHECK(!DecodeBytes(file.substr(0, at), blockSize).damage.empty());
        break;
    }
    default: {
        // Without its magic bytes the file is plain text: the content decides.
        if (at < 2) return;
        file[at] = static_cast<char>(file[at] ^ (1 + damage / 3 % 255));
        const Decoded decoded = DecodeBytes(file, blockSize);
        FUZZ_CHECK(!decoded.damage.empty() || decoded.text == text);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.Byte();
    // Small blocks put headers, member ends and trailers across borders.
    const std::size_t blockSize = 1 + mode / 2 % 128;
    if (mode % 2 == 0) {
        CheckRaw(input.Rest(), blockSize);
    } else {
        CheckCompressed(input, blockSize);
    }
    return 0;
}
