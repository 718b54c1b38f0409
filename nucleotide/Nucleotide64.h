#pragma once
// The one nucleotide encoding of the program.
//
// SNuc code (32 bit), from the least significant bit:
//   bits 0-3   base mask: A 0x1, G 0x2, C 0x4, T 0x8
//   bit  4     lower-case flag (0x10)
//   bits 5-7   degeneracy class: 0x20 two bases, 0x40 three, 0x80 four (N, X)
//   bits 8-21  one code bit per letter, order A G C T Y R W S K M D V H B
// 0 means "no letter" (refused character, start cell).
//
// Sequence cell (64 bit): SNuc in the low half, the number of alignment
// blank columns that follow the letter in the high half.
//
// Pattern cell (32 bit): the SNuc bits that make a sequence letter a
// mismatch. A pattern cell accepts a sequence cell when
// (pattern & low half of cell) == 0.

#include <array>
#include <cstdint>

using SNuc = std::uint32_t;
using SeqCell = std::uint64_t;
using PatternCell = std::uint32_t;

constexpr SNuc SNucLowercaseFlag = 0x10;
constexpr SNuc SNucDegeneracyBits = 0xE0;
constexpr SNuc SNucCodeBits = 0x003FFF00;
constexpr SNuc SNucMaskBits = 0x0F;

inline constexpr SNuc CellNuc(SeqCell cell) { return static_cast<SNuc>(cell); }
inline constexpr std::uint32_t CellBlanks(SeqCell cell) { return static_cast<std::uint32_t>(cell >> 32); }
inline constexpr SeqCell MakeCell(SNuc nuc, std::uint32_t blanks = 0)
{
    return (static_cast<SeqCell>(blanks) << 32) | nuc;
}
inline constexpr SeqCell WithBlanksOred(SeqCell cell, std::uint32_t blanks)
{
    return cell | (static_cast<SeqCell>(blanks) << 32);
}
inline constexpr bool Accepts(PatternCell pattern, SeqCell cell)
{
    return (pattern & CellNuc(cell)) == 0;
}

namespace nucleotide_detail {

struct Letter {
    char upper;
    SNuc mask;
    int codeBit;  // -1: no code bit (N, X)
    char complement;
};

// The sixteen IUPAC letters that a sequence may hold; every table below is
// derived from this one by rule.
inline constexpr std::array<Letter, 16> Letters = {{
    {'A', 0x1, 8, 'T'},  {'G', 0x2, 9, 'C'},  {'C', 0x4, 10, 'G'}, {'T', 0x8, 11, 'A'},
    {'Y', 0xC, 12, 'R'}, {'R', 0x3, 13, 'Y'}, {'W', 0x9, 14, 'W'}, {'S', 0x6, 15, 'S'},
    {'K', 0xA, 16, 'M'}, {'M', 0x5, 17, 'K'}, {'D', 0xB, 18, 'H'}, {'V', 0x7, 19, 'B'},
    {'H', 0xD, 20, 'D'}, {'B', 0xE, 21, 'V'}, {'N', 0xF, -1, 'N'}, {'X', 0xF, -1, 'N'},
}};

constexpr int BaseCount(SNuc mask)
{
    return ((mask >> 0) & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1) + ((mask >> 3) & 1);
}

constexpr SNuc DegeneracyClass(SNuc mask)
{
    switch (BaseCount(mask)) {
    case 2: return 0x20;
    case 3: return 0x40;
    case 4: return 0x80;
    default: return 0;
    }
}

constexpr SNuc CodeBit(const Letter& l) { return l.codeBit < 0 ? 0 : SNuc(1) << l.codeBit; }

constexpr SNuc UpperSNuc(const Letter& l) { return l.mask | DegeneracyClass(l.mask) | CodeBit(l); }

constexpr char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// With uAsT, RNA's U and u are read as T and t (and so written back as T).
constexpr std::array<SNuc, 256> MakeFasta2SNuc(int refusedFromDegeneracy, bool uAsT = false)
{
    std::array<SNuc, 256> t{};
    for (const Letter& l : Letters) {
        if (BaseCount(l.mask) >= refusedFromDegeneracy) continue;
        t[static_cast<unsigned char>(l.upper)] = UpperSNuc(l);
        t[static_cast<unsigned char>(ToLower(l.upper))] = UpperSNuc(l) | SNucLowercaseFlag;
    }
    if (uAsT) {
        t['U'] = t['T'];
        t['u'] = t['t'];
    }
    return t;
}

// Swaps A<->T (0x1<->0x8) and G<->C (0x2<->0x4) bit by bit.
constexpr SNuc ComplementMask(SNuc mask)
{
    return ((mask & 0x1) << 3) | ((mask & 0x8) >> 3) | ((mask & 0x2) << 1) | ((mask & 0x4) >> 1);
}

constexpr std::array<SNuc, 32> MakeSNuc2CompSNuc()
{
    std::array<SNuc, 32> t{};
    for (unsigned i = 0; i < 32; ++i) {
        const SNuc mask = ComplementMask(i & 0xF);
        if (mask == 0) continue;
        for (const Letter& l : Letters) {
            if (l.mask == mask) {
                t[i] = UpperSNuc(l) | (i & SNucLowercaseFlag);
                break;  // N comes before X: the complement of N is N
            }
        }
    }
    return t;
}

constexpr std::array<PatternCell, 256> MakeFasta2Pattern()
{
    std::array<PatternCell, 256> t{};
    for (const Letter& l : Letters) {
        if (l.mask == 0xF) continue;  // N and X are wildcards
        PatternCell cell = 0xF & ~l.mask;
        for (const Letter& other : Letters)
            if ((other.mask & l.mask) == 0) cell |= CodeBit(other);
        t[static_cast<unsigned char>(l.upper)] = cell;
        t[static_cast<unsigned char>(ToLower(l.upper))] = cell;
    }
    return t;
}

constexpr std::array<char, 256> MakeFasta2CompFasta()
{
    std::array<char, 256> t{};
    for (const Letter& l : Letters) {
        t[static_cast<unsigned char>(l.upper)] = l.complement;
        t[static_cast<unsigned char>(ToLower(l.upper))] = ToLower(l.complement);
    }
    t['I'] = 'N';
    t['i'] = 'n';
    t['^'] = '^';
    return t;
}

template <std::size_t N>
constexpr std::array<char, N + 1> MakeDashes()
{
    std::array<char, N + 1> t{};
    for (std::size_t i = 0; i < N; ++i) t[i] = '-';
    return t;
}

}  // namespace nucleotide_detail

inline constexpr std::array<SNuc, 256> Fasta2SNuc = nucleotide_detail::MakeFasta2SNuc(5);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg4 = nucleotide_detail::MakeFasta2SNuc(4);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg3 = nucleotide_detail::MakeFasta2SNuc(3);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg2 = nucleotide_detail::MakeFasta2SNuc(2);

// Indexed by the maximum DNA degeneracy limited to 1..4 (entry 0 unused).
inline constexpr std::array<const SNuc*, 5> FASTA2SNucTableArray = {
    Fasta2SNuc_NoDeg2.data(), Fasta2SNuc_NoDeg2.data(), Fasta2SNuc_NoDeg3.data(),
    Fasta2SNuc_NoDeg4.data(), Fasta2SNuc.data()};

inline constexpr std::array<SNuc, 256> Fasta2SNuc_UAsT = nucleotide_detail::MakeFasta2SNuc(5, true);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg4_UAsT = nucleotide_detail::MakeFasta2SNuc(4, true);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg3_UAsT = nucleotide_detail::MakeFasta2SNuc(3, true);
inline constexpr std::array<SNuc, 256> Fasta2SNuc_NoDeg2_UAsT = nucleotide_detail::MakeFasta2SNuc(2, true);

// FASTA2SNucTableArray's tables with U and u read as T and t.
inline constexpr std::array<const SNuc*, 5> FASTA2SNucTableArray_UAsT = {
    Fasta2SNuc_NoDeg2_UAsT.data(), Fasta2SNuc_NoDeg2_UAsT.data(), Fasta2SNuc_NoDeg3_UAsT.data(),
    Fasta2SNuc_NoDeg4_UAsT.data(), Fasta2SNuc_UAsT.data()};

// Indexed by the low five bits of an SNuc (mask and lower-case flag).
inline constexpr std::array<SNuc, 32> SNuc2CompSNuc = nucleotide_detail::MakeSNuc2CompSNuc();

// Indexed by the maximum degeneracy limited to 1..4.
inline constexpr std::array<PatternCell, 5> SNucDegeneracyBitMaskArray = {0xE0, 0xE0, 0xC0, 0x80, 0x00};

inline constexpr std::array<PatternCell, 256> Fasta2Pattern = nucleotide_detail::MakeFasta2Pattern();

// Letters by the low five bits of an SNuc; index 0 and 16 ("?") hold no letter.
inline constexpr char Nuc2FASTA[] = "?AGRCMSVTWKDYHBN?agrcmsvtwkdyhbn";
inline constexpr char Nuc2FASTA_upper[] = "?AGRCMSVTWKDYHBN?AGRCMSVTWKDYHBN";
inline constexpr char Nuc2CompFASTA[] = "?TCYGKSBAWMHRDVN?tcygksbawmhrdvn";
inline constexpr char Nuc2CompFASTA_upper[] = "?TCYGKSBAWMHRDVN?TCYGKSBAWMHRDVN";

// Complement of a pattern character; 0 for a character no pattern may hold.
inline constexpr std::array<char, 256> Fasta2CompFasta_table = nucleotide_detail::MakeFasta2CompFasta();

constexpr std::size_t ConsecutiveBlanksLength = 160;
inline constexpr std::array<char, ConsecutiveBlanksLength + 1> ConsecutiveBlanksStorage =
    nucleotide_detail::MakeDashes<ConsecutiveBlanksLength>();
inline constexpr const char* ConsecutiveBlanks = ConsecutiveBlanksStorage.data();

// Limits a maximum-degeneracy setting to the table index range 1..4.
inline constexpr int DegeneracyIndex(int maxDegeneracy)
{
    return maxDegeneracy < 1 ? 1 : (maxDegeneracy > 4 ? 4 : maxDegeneracy);
}

// The sequence letter table of a run: letters up to `maxDegeneracy`
// (limited to 1..4), with U read as T when `uAsT`.
inline constexpr const SNuc* SequenceLetterTable(int maxDegeneracy, bool uAsT)
{
    return (uAsT ? FASTA2SNucTableArray_UAsT : FASTA2SNucTableArray)[DegeneracyIndex(maxDegeneracy)];
}

// The pattern cell of one pattern character. N, X and I (wildcards) and any
// character without a Fasta2Pattern entry keep only the degeneracy and
// aligned-only bits; deciding which characters a pattern may hold is the
// pattern builder's business.
inline constexpr PatternCell MakePatternCell(char c, int maxDegeneracy, bool strict, bool alignedOnly)
{
    PatternCell cell = Fasta2Pattern[static_cast<unsigned char>(c)];
    cell &= strict ? SNucMaskBits : SNucCodeBits;
    cell |= SNucDegeneracyBitMaskArray[DegeneracyIndex(maxDegeneracy)];
    if (alignedOnly) cell |= SNucLowercaseFlag;
    return cell;
}

