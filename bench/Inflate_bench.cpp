// The choice of gzip decompressor: ISA-L's inflate (what the run uses),
// zlib and libdeflate on the same gzip copy of the 16S collection, from
// memory, in 1 MiB output blocks. libdeflate cannot stream: it inflates a
// whole member into one buffer sized in advance, which a multi-gigabyte
// reference would not allow; it is timed that way for comparison only.
// Measured when the reader was written: ISA-L 1.41 GB/s, zlib 0.45 GB/s,
// libdeflate 1.23 GB/s (whole member into a warm buffer).

#include "SharedData.h"

#include <benchmark/benchmark.h>
#include <isa-l/igzip_lib.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t OutputBlock = 1 << 20;

std::string CompressedCollection(benchmark::State& state, std::size_t& plainSize)
{
    const std::string path = Shared16S("rRNA16S.gold.fasta");
    if (!SharedFileReadable(state, path)) return "";
    const std::string compressed = ScratchFile("rRNA16S.gold.fasta.inflate.gz");
    if (std::system(("gzip -c -6 '" + path + "' > '" + compressed + "'").c_str()) != 0) return "";
    std::ifstream plain(path, std::ios::binary | std::ios::ate);
    plainSize = static_cast<std::size_t>(plain.tellg());
    std::ifstream in(compressed, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename Inflate>
void Run(benchmark::State& state, Inflate inflate)
{
    std::size_t plainSize = 0;
    const std::string gz = CompressedCollection(state, plainSize);
    if (gz.empty()) return;
    std::vector<unsigned char> out(OutputBlock);
    for (auto _ : state) {
        const std::size_t produced = inflate(gz, out);
        if (produced != plainSize) state.SkipWithError("inflated size differs");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plainSize));
}

std::size_t InflateIsal(const std::string& gz, std::vector<unsigned char>& out)
{
    inflate_state s;
    isal_inflate_init(&s);
    s.crc_flag = ISAL_GZIP;
    s.next_in = reinterpret_cast<std::uint8_t*>(const_cast<char*>(gz.data()));
    s.avail_in = static_cast<std::uint32_t>(gz.size());
    std::size_t total = 0;
    while (s.block_state != ISAL_BLOCK_FINISH) {
        s.next_out = out.data();
        s.avail_out = static_cast<std::uint32_t>(out.size());
        if (isal_inflate(&s) != ISAL_DECOMP_OK) return 0;
        total += out.size() - s.avail_out;
    }
    return total;
}

std::size_t InflateZlib(const std::string& gz, std::vector<unsigned char>& out)
{
    z_stream s{};
    inflateInit2(&s, 16 + MAX_WBITS);
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    s.avail_in = static_cast<uInt>(gz.size());
    std::size_t total = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        s.next_out = out.data();
        s.avail_out = static_cast<uInt>(out.size());
        status = inflate(&s, Z_NO_FLUSH);
        total += out.size() - s.avail_out;
    }
    inflateEnd(&s);
    return status == Z_STREAM_END ? total : 0;
}

void BM_InflateIsal(benchmark::State& state) { Run(state, InflateIsal); }
void BM_InflateZlib(benchmark::State& state) { Run(state, InflateZlib); }

void BM_InflateLibdeflateWhole(benchmark::State& state)
{
    std::size_t plainSize = 0;
    const std::string gz = CompressedCollection(state, plainSize);
    if (gz.empty()) return;
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    std::vector<unsigned char> out(plainSize);
    for (auto _ : state) {
        std::size_t produced = 0;
        if (libdeflate_gzip_decompress(decompressor, gz.data(), gz.size(), out.data(), out.size(), &produced) !=
            LIBDEFLATE_SUCCESS)
            state.SkipWithError("libdeflate failed");
    }
    libdeflate_free_decompressor(decompressor);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plainSize));
}

}  // namespace

BENCHMARK(BM_InflateIsal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateLibdeflateWhole)->Unit(benchmark::kMillisecond);
