// Gzip written by the output buffer reads back through the project's own
// input path, byte for byte, whatever the size, and a full disk is told.
#include "nucleotide/GzipOutputBuf.h"
#include "nucleotide/SequenceSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>
#include <string>

namespace {

std::string ReadBack(const std::string& path)
{
    SequenceSource source;
    // The source must detect the gzip header by itself and report no damage after reading to the
    // end.
    EXPECT_TRUE(source.Open(path)) << source.OpenFailure();
    EXPECT_TRUE(source.Compressed());
    std::string text((std::istreambuf_iterator<char>(source.Stream())), std::istreambuf_iterator<char>());
    EXPECT_EQ(source.Damage(), "");
    return text;
}

std::string TableLikeText(std::size_t rows)
{
    // A fixed seed gives the same text for each row count.
    std::mt19937 random(7);
    std::string text;
    for (std::size_t i = 0; i < rows; ++i)
        text += "demo.fasta\t" + std::to_string(i) + "\t+\t27F\t1492R\t" + std::to_string(random() % 1500) + "\n";
    return text;
}

TEST(GzipOutputBuf, RoundTripsThroughTheSequenceReader)
{
    TempDir dir("gzip-out");
    // Zero rows checks that an empty stream still closes into a readable file.
    for (std::size_t rows : {0, 1, 100, 60000}) {
        const std::string text = TableLikeText(rows);
        const std::string path = dir.File("table" + std::to_string(rows) + ".tsv.gz");
        GzipOutputBuf buffer;
        ASSERT_TRUE(buffer.Open(path));
        std::ostream out(&buffer);
        // Both ways in: whole blocks and single characters.
        out.write(text.data(), static_cast<std::streamsize>(text.size() / 2));
        for (std::size_t i = text.size() / 2; i < text.size(); ++i) out.put(text[i]);
        ASSERT_TRUE(out.good());
        ASSERT_TRUE(buffer.Close());
        EXPECT_EQ(ReadBack(path), text) << rows;
    }
}

TEST(GzipOutputBuf, AFullDiskFailsTheClose)
{
    GzipOutputBuf buffer;
    // The device opens and accepts buffered writes; the missing space only shows when the data is
    // flushed, so Close must report it.
    ASSERT_TRUE(buffer.Open("/dev/full"));
    std::ostream out(&buffer);
    out << TableLikeText(10);
    EXPECT_FALSE(buffer.Close());
}

TEST(GzipOutputBuf, ADirectoryDoesNotOpen)
{
    TempDir dir("gzip-dir");
    GzipOutputBuf buffer;
    // A directory path must fail at Open rather than later.
    EXPECT_FALSE(buffer.Open(dir.Path()));
}

}  // namespace
