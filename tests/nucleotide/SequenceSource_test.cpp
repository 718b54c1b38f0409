// The decoded bytes of an input, against the text that went in: plain and
// gzip files, concatenated members, empty inputs, and damage that must
// never pass for a short file. Compressed fixtures are made with the gzip
// program, as users make them.

#include "nucleotide/GzipHeader.h"
#include "nucleotide/SequenceSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <iterator>
#include <map>
#include <vector>
#include <sstream>
#include <string>

namespace {

namespace fs = boost::filesystem;

// Deterministic FASTA-like text of about `size` bytes.
std::string Records(std::size_t size)
{
    std::string text;
    for (unsigned i = 0; text.size() < size; ++i) {
        text += ">record_" + std::to_string(i) + " Bacteria; Firmicutes\n";
        for (unsigned j = 0; j < 70; ++j) text += "ACGT"[(i * 7 + j * j) % 4];
        text += '\n';
    }
    return text;
}

struct Decoded {
    bool opened = false;
    std::string text;
    std::string damage;
    std::string openFailure;
};

Decoded DecodeFile(const std::string& path, std::size_t blockSize = SequenceSource::DefaultBlockSize)
{
    SequenceSource source(blockSize);
    Decoded result;
    result.opened = source.Open(path);
    result.openFailure = source.OpenFailure();
    if (!result.opened) return result;
    result.text.assign(std::istreambuf_iterator<char>(source.Stream()), std::istreambuf_iterator<char>());
    result.damage = source.Damage();
    return result;
}

Decoded Decode(const std::string& bytes, std::size_t blockSize = SequenceSource::DefaultBlockSize)
{
    TempDir dir("source");
    WriteFile(dir.File("input"), bytes);
    return DecodeFile(dir.File("input"), blockSize);
}

// As `gzip file` writes it: the file's name in the header.
std::string GzipKeepingTheName(const std::string& text)
{
    TempDir dir("gzip-named");
    WriteFile(dir.File("genes.fasta"), text);
    EXPECT_EQ(std::system(("gzip '" + dir.File("genes.fasta") + "'").c_str()), 0);
    return ReadFile(dir.File("genes.fasta.gz"));
}

// The bytes of a file and the text they must decode to.
struct CleanInputBytes {
    std::string bytes;
    std::string text;
};

const std::string SmallText = ">last\nACGU\n";

// Members much smaller than a read: the inflater must hand back the bytes
// it read ahead beyond each member.
CleanInputBytes SmallMembers()
{
    CleanInputBytes input;
    for (int i = 0; i < 300; ++i) {
        const std::string piece = ">" + std::to_string(i) + "\nAC\n";
        input.bytes += Gzip(piece);
        input.text += piece;
    }
    return input;
}

// Case data are made when a test runs, not when the suite is registered:
// every test runs in a process of its own, and making all of them there
// would call gzip hundreds of times before each test.
const std::map<std::string, CleanInputBytes (*)()>& CleanCases()
{
    static const std::map<std::string, CleanInputBytes (*)()> cases = {
        {"Plain", [] { return CleanInputBytes{Records(5000), Records(5000)}; }},
        {"Gzip", [] { return CleanInputBytes{Gzip(Records(5000)), Records(5000)}; }},
        {"TwoMembers",
         [] { return CleanInputBytes{Gzip(Records(5000)) + Gzip(SmallText), Records(5000) + SmallText}; }},
        {"FileNameInTheHeaders",
         [] {
             return CleanInputBytes{GzipKeepingTheName(Records(5000)) + GzipKeepingTheName(SmallText),
                                    Records(5000) + SmallText};
         }},
        {"ThreeHundredSmallMembers", SmallMembers},
        // Several blocks, both before and after inflating.
        {"LargerThanSeveralBlocks", [] { return CleanInputBytes{Gzip(Records(3 << 20)), Records(3 << 20)}; }},
        {"EmptyFile", [] { return CleanInputBytes{"", ""}; }},
        {"GzipOfNothing", [] { return CleanInputBytes{Gzip(""), ""}; }},
        {"EmptyMemberBetweenTwo",
         [] { return CleanInputBytes{Gzip(SmallText) + Gzip("") + Gzip(SmallText), SmallText + SmallText}; }},
        {"OneMagicByteIsPlainText", [] { return CleanInputBytes{"\x1f", "\x1f"}; }},
        {"PlainTextStartingLikeNothingKnown",
         [] { return CleanInputBytes{"\x8b\x1f>a\nAC\n", "\x8b\x1f>a\nAC\n"}; }},
    };
    return cases;
}

std::vector<std::string> NamesOf(const std::map<std::string, CleanInputBytes (*)()>& cases)
{
    std::vector<std::string> names;
    for (const auto& entry : cases) names.push_back(entry.first);
    return names;
}

class CleanInput : public ::testing::TestWithParam<std::string> {};

TEST_P(CleanInput, DecodesToTheTextThatWentIn)
{
    const CleanInputBytes c = CleanCases().at(GetParam())();
    const Decoded decoded = Decode(c.bytes);
    ASSERT_TRUE(decoded.opened) << decoded.openFailure;
    EXPECT_EQ(decoded.damage, "");
    EXPECT_TRUE(decoded.text == c.text) << decoded.text.size() << " bytes decoded, " << c.text.size() << " expected";
}

// Blocks of a few bytes put every header, member end and trailer across a
// read border.
TEST_P(CleanInput, DecodesTheSameInTinyBlocks)
{
    if (GetParam() == "LargerThanSeveralBlocks") GTEST_SKIP() << "large inputs are for the large blocks";
    const CleanInputBytes c = CleanCases().at(GetParam())();
    for (std::size_t blockSize : {1u, 3u, 7u, 64u}) {
        const Decoded decoded = Decode(c.bytes, blockSize);
        ASSERT_TRUE(decoded.opened) << decoded.openFailure;
        EXPECT_EQ(decoded.damage, "") << blockSize;
        EXPECT_TRUE(decoded.text == c.text) << "blocks of " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CleanInput, ::testing::ValuesIn(NamesOf(CleanCases())),
                         [](const ::testing::TestParamInfo<std::string>& test) { return test.param; });

struct DamageCase {
    const char* name;
    std::string (*bytes)(const std::string& gz);  // from a good gzip file
    const char* damage;                            // a part of the reason
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

std::string CorruptedInTheMiddle(const std::string& gz)
{
    std::string bytes = gz;
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
    return bytes;
}

const DamageCase DamageCases[] = {
    {"CutInTheMiddle", [](const std::string& gz) { return gz.substr(0, gz.size() / 2); }, "truncated"},
    {"CutBeforeTheTrailer", [](const std::string& gz) { return gz.substr(0, gz.size() - 4); }, "truncated"},
    {"OnlyTheMagicBytes", [](const std::string& gz) { return gz.substr(0, 2); }, "truncated"},
    {"SecondMemberCut", [](const std::string& gz) { return gz + gz.substr(0, 100); }, "truncated"},
    {"ByteFlippedInTheMiddle", CorruptedInTheMiddle, "damaged compressed data"},
    {"ChecksumWrong",
     [](const std::string& gz) { return gz.substr(0, gz.size() - 8) + "\x01\x02\x03\x04" + gz.substr(gz.size() - 4); },
     "checksum mismatch"},
    {"TextAfterTheLastMember", [](const std::string& gz) { return gz + ">extra\nACGT\n"; }, "not gzip"},
    {"OneByteAfterTheLastMember", [](const std::string& gz) { return gz + "\n"; }, "not gzip"},
};

class DamagedInput : public ::testing::TestWithParam<DamageCase> {};

// The reader sees an end of input; the source says it was not the end of
// the file, so the run can stop instead of reporting a short collection.
TEST_P(DamagedInput, EndsWithTheReasonInsteadOfPassingForAShortFile)
{
    const DamageCase& c = GetParam();
    const std::string bytes = c.bytes(Gzip(Records(200000)));
    for (std::size_t blockSize : {std::size_t{5}, SequenceSource::DefaultBlockSize}) {
        const Decoded decoded = Decode(bytes, blockSize);
        ASSERT_TRUE(decoded.opened) << decoded.openFailure;
        EXPECT_NE(decoded.damage.find(c.damage), std::string::npos) << decoded.damage << ", blocks of " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedInput, ::testing::ValuesIn(DamageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& test) { return std::string(test.param.name); });

TEST(SequenceSource, DirectoryAndMissingFileDoNotOpenAndSayWhy)
{
    TempDir dir("source-open");
    fs::create_directory(dir.File("folder.fasta"));
    const Decoded folder = DecodeFile(dir.File("folder.fasta"));
    EXPECT_FALSE(folder.opened);
    EXPECT_EQ(folder.openFailure, "Is a directory");
    const Decoded missing = DecodeFile(dir.File("missing.fasta"));
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.openFailure, "No such file or directory");
}

// BGZF, as bgzip writes it: members with an extra header field (the block
// size) and an empty last member marking the end. The fixture was built
// byte by byte to that layout; its text is two_blocks.fasta.
TEST(SequenceSource, ReadsBgzfBlocksAndTheirEndMarker)
{
    for (std::size_t blockSize : {std::size_t{3}, SequenceSource::DefaultBlockSize}) {
        const Decoded decoded = DecodeFile(TestData("nucleotide/two_blocks.bgzf.fasta.gz"), blockSize);
        ASSERT_TRUE(decoded.opened) << decoded.openFailure;
        EXPECT_EQ(decoded.damage, "");
        EXPECT_EQ(decoded.text, ReadFile(TestData("nucleotide/two_blocks.fasta")));
    }
}

struct HeaderCase {
    const char* name;
    std::string header;  // a whole header, then deflate data would follow
};

void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

const std::string Fixed = std::string("\x1f\x8b\x08", 3);
const std::string Rest = std::string(6, '\0');

const HeaderCase HeaderCases[] = {
    {"Plain", Fixed + std::string(1, '\0') + Rest},
    {"FileName", Fixed + "\x08" + Rest + std::string("genes.fasta\0", 12)},
    {"ExtraNameCommentAndChecksum",
     Fixed + "\x1e" + Rest + std::string("\x04\0BC\x02\0", 6) + std::string("n\0c\0", 4) + "\x12\x34"},
};

class GzipHeaders : public ::testing::TestWithParam<HeaderCase> {};

// A header is taken only when the whole of it is there: every shorter
// prefix asks for more bytes.
TEST_P(GzipHeaders, AreMeasuredOnlyWhenComplete)
{
    const std::string& header = GetParam().header;
    const std::string withData = header + "\x03\x00";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(withData.data());
    for (std::size_t size = 0; size < header.size(); ++size) EXPECT_EQ(GzipHeaderLength(bytes, size), 0u) << size;
    EXPECT_EQ(GzipHeaderLength(bytes, header.size()), header.size());
    EXPECT_EQ(GzipHeaderLength(bytes, withData.size()), header.size());
}

INSTANTIATE_TEST_SUITE_P(Layouts, GzipHeaders, ::testing::ValuesIn(HeaderCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& test) { return std::string(test.param.name); });

TEST(GzipHeaders, OtherMethodsAndReservedFlagsAreDamage)
{
    const std::string stored = std::string("\x1f\x8b\x07\0", 4) + Rest;
    const std::string reserved = Fixed + "\x20" + Rest;
    for (const std::string& header : {stored, reserved})
        EXPECT_THROW(GzipHeaderLength(reinterpret_cast<const std::uint8_t*>(header.data()), header.size()),
                     InputDamaged);
}

// One source object serves every file of a run in turn.
TEST(SequenceSource, ReopensForTheNextFileAfterADamagedOne)
{
    TempDir dir("source-reopen");
    const std::string gz = Gzip(Records(10000));
    WriteFile(dir.File("cut.gz"), gz.substr(0, gz.size() / 2));
    WriteFile(dir.File("good.gz"), gz);
    SequenceSource source;
    ASSERT_TRUE(source.Open(dir.File("cut.gz")));
    std::string ignored(std::istreambuf_iterator<char>(source.Stream()), {});
    EXPECT_NE(source.Damage(), "");
    ASSERT_TRUE(source.Open(dir.File("good.gz")));
    EXPECT_TRUE(source.Compressed());
    const std::string text(std::istreambuf_iterator<char>(source.Stream()), {});
    EXPECT_TRUE(text == Records(10000));
    EXPECT_EQ(source.Damage(), "");
}

}  // namespace
