#pragma once
// Every site of a fixed set of patterns in one sequence, found in one pass
// over the sequence instead of one scan per question.
//
// A site is a start at which the whole pattern fits in the sequence with at
// most `tolerance` refused positions (acceptance as in Nucleotide64.h: the
// pattern cell AND the cell's SNuc is zero); its count is the exact number
// of refused positions. Patterns of up to 64 cells are packed side by side
// into 64-bit words and searched bit-parallel (Shift-And, with one state
// word per allowed mismatch); longer ones are counted start by start.
//
// Coordinates: a start is a cell offset from the sequence's start cell, so
// the first letter is offset 1 and a pattern of n cells over a sequence of
// `cellCount` cells (start cell included) has the candidate starts
// 1 .. cellCount - n. Sites are listed by ascending start.

#include "nucleotide/Nucleotide64.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A pattern's cells [First, Last); an empty range has no site.
struct PatternSpan {
    const PatternCell* First = nullptr;
    const PatternCell* Last = nullptr;
    std::size_t Length() const { return static_cast<std::size_t>(Last - First); }
};

// The letters of a sequence as small codes, one byte per letter: the low
// five bits of its SNuc (base mask and lower-case flag), which decide every
// acceptance test because each of them belongs to exactly one letter.
class LetterCodes {
public:
    // Codes of the letters [first, last). False when a cell holds an SNuc
    // that no letter table gives for its low five bits (the codes would
    // then not decide acceptance, so the caller must search the cells).
    bool Assign(const SeqCell* first, const SeqCell* last);
    const std::uint8_t* Data() const { return codes_.data(); }
    std::size_t Size() const { return codes_.size(); }

private:
    std::vector<std::uint8_t> codes_;
};

// The SNuc that the letter tables give for a five-bit letter code; 0 and
// 0x10 stand for themselves (no letter).
SNuc SNucOfLetterCode(unsigned code);

class SiteIndex {
public:
    // The sites of one pattern: Size ascending starts with their counts.
    struct Sites {
        const std::uint32_t* Starts = nullptr;
        const std::uint32_t* Counts = nullptr;
        std::size_t Size = 0;
    };

    SiteIndex() = default;
    // The patterns are referred to by their position in `patterns`; their
    // cells are copied into the search tables, so they need not outlive
    // the index.
    SiteIndex(const std::vector<PatternSpan>& patterns, std::uint32_t tolerance,
              std::size_t maxSites = DefaultMaxSites);

    // Sites kept for one sequence unless the constructor says otherwise
    // (about 32 MB).
    static constexpr std::size_t DefaultMaxSites = std::size_t(1) << 22;

    // Finds the sites of every pattern over the letters of one sequence
    // (letter i is the cell at offset i + 1); replaces the previous ones.
    // False when the sequence holds more than maxSites sites: the lists are
    // then incomplete and must not be used.
    bool Index(const LetterCodes& letters);

    Sites SitesOf(std::size_t pattern) const;
    // Drops the sites of one pattern whose start `keep(start)` refuses,
    // for a rule the bit-parallel scan does not know (a primer's exact 3'
    // end). Until the next Index.
    template <typename Keep>
    void KeepSites(std::size_t pattern, Keep&& keep)
    {
        std::vector<std::uint32_t>& starts = starts_[pattern];
        std::vector<std::uint32_t>& counts = counts_[pattern];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (!keep(starts[i])) continue;
            starts[kept] = starts[i];
            counts[kept] = counts[i];
            ++kept;
        }
        starts.resize(kept);
        counts.resize(kept);
    }
    std::size_t PatternCount() const { return lengths_.size(); }
    std::uint32_t Tolerance() const { return tolerance_; }

private:
    // Up to 64 pattern cells side by side, pattern cell i of a pattern at
    // bit offset o in bit o + i.
    struct Word {
        std::uint64_t Starts = 0;                 // first bit of each pattern
        std::uint64_t Ends = 0;                   // last bit of each pattern
        std::array<std::uint64_t, 32> Accepts{};  // by letter code: bits whose cell accepts it
        std::array<std::uint32_t, 64> Owner{};    // by end bit: the pattern ending there
    };

    void Pack(const std::vector<PatternSpan>& patterns);
    void AddToWord(Word& word, unsigned offset, const PatternSpan& pattern, std::uint32_t id);
    void ScanExact(const Word& word, const LetterCodes& letters);
    void ScanTolerant(const Word& word, const LetterCodes& letters);
    void ScanExactPair(const Word& a, const Word& b, const LetterCodes& letters);
    void ListSites(const Word& word, const std::uint32_t* hitLetters, const std::uint64_t* hitEnds,
                   std::size_t hits, std::size_t levels);
    void ScanLong(std::size_t pattern, const std::vector<PatternCell>& cells, const LetterCodes& letters);
    void AddSite(std::uint32_t pattern, std::size_t lastLetter, std::uint32_t count);

    std::uint32_t tolerance_ = 0;
    // Highest mismatch count tracked in the words: the tolerance, capped
    // at 64, beyond which no packed pattern can have more.
    std::uint32_t maxLevel_ = 0;
    std::vector<Word> words_;
    std::vector<std::uint32_t> lengths_;
    // Patterns of more than 64 cells, with their own copies of the cells.
    std::vector<std::size_t> longPatterns_;
    std::vector<std::vector<PatternCell>> longCells_;
    std::vector<std::vector<std::uint32_t>> starts_;
    std::vector<std::vector<std::uint32_t>> counts_;
    std::size_t maxSites_ = DefaultMaxSites;
    std::size_t siteCount_ = 0;
    // Scratch of one stretch of a word's scan: the letters where patterns
    // end, with their end bits per mismatch level.
    std::vector<std::uint32_t> hitLetters_;
    std::vector<std::uint64_t> hitEnds_;
};
