#include "nucleotide/SiteIndex.h"

#include <algorithm>

namespace {

constexpr unsigned WordBits = 64;
constexpr std::uint32_t MaxLevels = WordBits;
// Letters scanned per stretch: bounds the scratch of a scan whatever the
// sequence length.
constexpr std::size_t StretchLetters = std::size_t(1) << 16;

constexpr std::array<SNuc, 32> MakeLetterCodeSNucs()
{
    std::array<SNuc, 32> t{};
    for (unsigned code = 0; code < 32; ++code) {
        t[code] = code & 0x10;  // no letter unless one of the letters below has this code
        const char letter = Nuc2FASTA[code];
        if (letter != '?') t[code] = Fasta2SNuc[static_cast<unsigned char>(letter)];
    }
    return t;
}

constexpr std::array<SNuc, 32> LetterCodeSNucs = MakeLetterCodeSNucs();

int LowestBit(std::uint64_t bits) { return __builtin_ctzll(bits); }

// The hot loop of an exact scan, on its own so that its few values stay in
// registers (inlined, the compiler spills the hit count). Returns the
// number of hits written; `state` carries over to the next stretch.
__attribute__((noinline)) std::size_t ScanWordExact(const std::uint64_t* accepts, std::uint64_t starts,
                                                    std::uint64_t endBits, const std::uint8_t* codes,
                                                    std::size_t count, std::uint32_t firstLetter,
                                                    std::uint32_t* hitLetters, std::uint64_t* hitEnds,
                                                    std::uint64_t& state)
{
    std::uint64_t s = state;
    std::size_t hits = 0;
    for (std::size_t j = 0; j < count; ++j) {
        s = ((s << 1) | starts) & accepts[codes[j]];
        const std::uint64_t ends = s & endBits;
        hitLetters[hits] = firstLetter + static_cast<std::uint32_t>(j);
        hitEnds[hits] = ends;
        hits += ends != 0;
    }
    state = s;
    return hits;
}

// Two words at once: their states form two independent chains, which the
// processor runs side by side.
__attribute__((noinline)) void ScanTwoWordsExact(const std::uint64_t* acceptsA, const std::uint64_t* acceptsB,
                                                 std::uint64_t startsA, std::uint64_t startsB,
                                                 std::uint64_t endBitsA, std::uint64_t endBitsB,
                                                 const std::uint8_t* codes, std::size_t count,
                                                 std::uint32_t firstLetter, std::uint32_t* hitLetters,
                                                 std::uint64_t* hitEnds, std::size_t stride, std::size_t* hits,
                                                 std::uint64_t* states)
{
    std::uint64_t a = states[0];
    std::uint64_t b = states[1];
    std::size_t hitsA = 0;
    std::size_t hitsB = stride;
    for (std::size_t j = 0; j < count; ++j) {
        const unsigned code = codes[j];
        a = ((a << 1) | startsA) & acceptsA[code];
        b = ((b << 1) | startsB) & acceptsB[code];
        const std::uint64_t endsA = a & endBitsA;
        const std::uint64_t endsB = b & endBitsB;
        const std::uint32_t letter = firstLetter + static_cast<std::uint32_t>(j);
        hitLetters[hitsA] = letter;
        hitEnds[hitsA] = endsA;
        hitLetters[hitsB] = letter;
        hitEnds[hitsB] = endsB;
        hitsA += endsA != 0;
        hitsB += endsB != 0;
    }
    states[0] = a;
    states[1] = b;
    hits[0] = hitsA;
    hits[1] = hitsB - stride;
}

struct TolerantScan {
    const std::uint64_t* accepts;
    std::uint64_t starts;
    std::uint64_t endBits;
    const std::uint8_t* codes;  // of the letters from firstLetter on
    std::size_t count;
    std::uint32_t firstLetter;
    std::uint32_t* hitLetters;
    std::uint64_t* hitEnds;  // `levels` words per hit
    std::uint64_t* state;    // `levels` words, carried over to the next stretch
};

// One step of the tolerant scan over the states 0 .. levels - 1; writes
// each level's end bits to `ends`.
inline void StepTolerant(std::uint64_t* state, std::size_t levels, std::uint64_t accepts, std::uint64_t starts,
                         std::uint64_t endBits, std::uint64_t* ends)
{
    std::uint64_t below = state[0];
    state[0] = ((below << 1) | starts) & accepts;
    ends[0] = state[0] & endBits;
    for (std::size_t d = 1; d < levels; ++d) {
        const std::uint64_t old = state[d];
        state[d] = (((old << 1) | starts) & accepts) | (below << 1) | starts;
        ends[d] = state[d] & endBits;
        below = old;
    }
}

// The usual tolerances, with the level count fixed so the states stay in
// registers.
template <std::size_t Levels>
__attribute__((noinline)) std::size_t ScanWordTolerant(const TolerantScan& scan)
{
    std::uint64_t state[Levels];
    std::copy(scan.state, scan.state + Levels, state);
    std::size_t hits = 0;
    for (std::size_t j = 0; j < scan.count; ++j) {
        std::uint64_t* ends = scan.hitEnds + hits * Levels;
        StepTolerant(state, Levels, scan.accepts[scan.codes[j]], scan.starts, scan.endBits, ends);
        scan.hitLetters[hits] = scan.firstLetter + static_cast<std::uint32_t>(j);
        hits += ends[Levels - 1] != 0;
    }
    std::copy(state, state + Levels, scan.state);
    return hits;
}

std::size_t ScanWordTolerant(const TolerantScan& scan, std::size_t levels)
{
    std::size_t hits = 0;
    for (std::size_t j = 0; j < scan.count; ++j) {
        std::uint64_t* ends = scan.hitEnds + hits * levels;
        StepTolerant(scan.state, levels, scan.accepts[scan.codes[j]], scan.starts, scan.endBits, ends);
        scan.hitLetters[hits] = scan.firstLetter + static_cast<std::uint32_t>(j);
        hits += ends[levels - 1] != 0;
    }
    return hits;
}

}  // namespace

SNuc SNucOfLetterCode(unsigned code) { return LetterCodeSNucs[code & 0x1F]; }

bool LetterCodes::Assign(const SeqCell* first, const SeqCell* last)
{
    const std::size_t count = first < last ? static_cast<std::size_t>(last - first) : 0;
    codes_.resize(count);
    SNuc foreign = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const SNuc nuc = CellNuc(first[i]);
        const unsigned code = nuc & 0x1F;
        codes_[i] = static_cast<std::uint8_t>(code);
        foreign |= nuc ^ LetterCodeSNucs[code];
    }
    return foreign == 0;
}

SiteIndex::SiteIndex(const std::vector<PatternSpan>& patterns, std::uint32_t tolerance, std::size_t maxSites)
    : tolerance_(tolerance), maxLevel_(std::min(tolerance, MaxLevels)), starts_(patterns.size()),
      counts_(patterns.size()), maxSites_(maxSites)
{
    lengths_.reserve(patterns.size());
    for (const PatternSpan& pattern : patterns) lengths_.push_back(static_cast<std::uint32_t>(pattern.Length()));
    Pack(patterns);
}

// First fit in list order: a pattern goes into the open word while it fits.
void SiteIndex::Pack(const std::vector<PatternSpan>& patterns)
{
    unsigned used = WordBits;
    for (std::size_t id = 0; id < patterns.size(); ++id) {
        const std::size_t n = patterns[id].Length();
        if (n == 0) continue;
        if (n > WordBits) {
            longPatterns_.push_back(id);
            longCells_.emplace_back(patterns[id].First, patterns[id].Last);
            continue;
        }
        if (used + n > WordBits) {
            words_.emplace_back();
            used = 0;
        }
        AddToWord(words_.back(), used, patterns[id], static_cast<std::uint32_t>(id));
        used += static_cast<unsigned>(n);
    }
}

void SiteIndex::AddToWord(Word& word, unsigned offset, const PatternSpan& pattern, std::uint32_t id)
{
    const unsigned n = static_cast<unsigned>(pattern.Length());
    word.Starts |= std::uint64_t(1) << offset;
    word.Ends |= std::uint64_t(1) << (offset + n - 1);
    word.Owner[offset + n - 1] = id;
    for (unsigned i = 0; i < n; ++i)
        for (unsigned code = 0; code < 32; ++code)
            if (Accepts(pattern.First[i], LetterCodeSNucs[code]))
                word.Accepts[code] |= std::uint64_t(1) << (offset + i);
}

bool SiteIndex::Index(const LetterCodes& letters)
{
    for (std::size_t p = 0; p < starts_.size(); ++p) {
        starts_[p].clear();
        counts_[p].clear();
    }
    siteCount_ = 0;
    // One spare entry: the scans write the entry after the last hit.
    const std::size_t stretch = std::min(letters.Size(), StretchLetters) + 1;
    // Room for two words' hits (exact) or one word's at every level.
    hitLetters_.resize(2 * stretch);
    hitEnds_.resize(stretch * std::max<std::size_t>(2, std::size_t(maxLevel_) + 1));
    if (maxLevel_ == 0) {
        std::size_t w = 0;
        for (; w + 1 < words_.size(); w += 2) ScanExactPair(words_[w], words_[w + 1], letters);
        if (w < words_.size()) ScanExact(words_[w], letters);
    } else {
        for (const Word& word : words_) ScanTolerant(word, letters);
    }
    for (std::size_t k = 0; k < longPatterns_.size(); ++k) ScanLong(longPatterns_[k], longCells_[k], letters);
    return siteCount_ <= maxSites_;
}

// The site ending at letter `lastLetter` (letter i is the cell at offset i + 1).
void SiteIndex::AddSite(std::uint32_t pattern, std::size_t lastLetter, std::uint32_t count)
{
    if (++siteCount_ > maxSites_) return;
    starts_[pattern].push_back(static_cast<std::uint32_t>(lastLetter + 2 - lengths_[pattern]));
    counts_[pattern].push_back(count);
}

// Bit o + i of the state is set when pattern cells 0..i accept the last
// i + 1 letters; the start bits are forced in before the shift's AND, so
// a bit carried over from the neighbouring pattern never counts. The loop
// only notes the letters where some pattern ends (written every time,
// kept by advancing); sites are listed afterwards, off the hot path.
void SiteIndex::ScanExact(const Word& word, const LetterCodes& letters)
{
    std::uint64_t state = 0;
    for (std::size_t first = 0; first < letters.Size() && siteCount_ <= maxSites_; first += StretchLetters) {
        const std::size_t count = std::min(StretchLetters, letters.Size() - first);
        const std::size_t hits = ScanWordExact(word.Accepts.data(), word.Starts, word.Ends, letters.Data() + first,
                                               count, static_cast<std::uint32_t>(first), hitLetters_.data(),
                                               hitEnds_.data(), state);
        ListSites(word, hitLetters_.data(), hitEnds_.data(), hits, 1);
    }
}

void SiteIndex::ScanExactPair(const Word& a, const Word& b, const LetterCodes& letters)
{
    const std::size_t stride = hitLetters_.size() / 2;
    std::uint64_t states[2] = {0, 0};
    for (std::size_t first = 0; first < letters.Size() && siteCount_ <= maxSites_; first += StretchLetters) {
        const std::size_t count = std::min(StretchLetters, letters.Size() - first);
        std::size_t hits[2];
        ScanTwoWordsExact(a.Accepts.data(), b.Accepts.data(), a.Starts, b.Starts, a.Ends, b.Ends,
                          letters.Data() + first, count, static_cast<std::uint32_t>(first), hitLetters_.data(),
                          hitEnds_.data(), stride, hits, states);
        ListSites(a, hitLetters_.data(), hitEnds_.data(), hits[0], 1);
        ListSites(b, hitLetters_.data() + stride, hitEnds_.data() + stride, hits[1], 1);
    }
}

// State d holds the prefixes that match with at most d refused positions:
// a prefix extends one of state d by an accepted letter or one of state
// d - 1 by any letter. Every level's end bits are noted for the letters
// where some pattern ends within the tolerance.
void SiteIndex::ScanTolerant(const Word& word, const LetterCodes& letters)
{
    const std::size_t levels = std::size_t(maxLevel_) + 1;
    std::array<std::uint64_t, MaxLevels + 1> state{};
    for (std::size_t first = 0; first < letters.Size() && siteCount_ <= maxSites_; first += StretchLetters) {
        const TolerantScan scan{word.Accepts.data(),
                                word.Starts,
                                word.Ends,
                                letters.Data() + first,
                                std::min(StretchLetters, letters.Size() - first),
                                static_cast<std::uint32_t>(first),
                                hitLetters_.data(),
                                hitEnds_.data(),
                                state.data()};
        std::size_t hits = 0;
        switch (levels) {
        case 2: hits = ScanWordTolerant<2>(scan); break;
        case 3: hits = ScanWordTolerant<3>(scan); break;
        case 4: hits = ScanWordTolerant<4>(scan); break;
        default: hits = ScanWordTolerant(scan, levels); break;
        }
        ListSites(word, hitLetters_.data(), hitEnds_.data(), hits, levels);
    }
}

// From the noted end bits (`levels` words per hit, level d = at most d
// refused positions): a site's count is the lowest level holding its bit.
void SiteIndex::ListSites(const Word& word, const std::uint32_t* hitLetters, const std::uint64_t* hitEnds,
                          std::size_t hits, std::size_t levels)
{
    for (std::size_t h = 0; h < hits; ++h) {
        const std::uint64_t* ends = hitEnds + h * levels;
        for (std::uint64_t found = ends[levels - 1]; found != 0; found &= found - 1) {
            const int bit = LowestBit(found);
            std::uint32_t mismatches = 0;
            while (((ends[mismatches] >> bit) & 1) == 0) ++mismatches;
            AddSite(word.Owner[bit], hitLetters[h], mismatches);
        }
    }
}

void SiteIndex::ScanLong(std::size_t pattern, const std::vector<PatternCell>& cells, const LetterCodes& letters)
{
    const std::size_t n = cells.size();
    const std::uint8_t* codes = letters.Data();
    for (std::size_t first = 0; first + n <= letters.Size() && siteCount_ <= maxSites_; ++first) {
        std::uint32_t count = 0;
        for (std::size_t i = 0; i < n && count <= tolerance_; ++i)
            if (!Accepts(cells[i], LetterCodeSNucs[codes[first + i]])) ++count;
        if (count <= tolerance_) AddSite(static_cast<std::uint32_t>(pattern), first + n - 1, count);
    }
}

SiteIndex::Sites SiteIndex::SitesOf(std::size_t pattern) const
{
    return {starts_[pattern].data(), counts_[pattern].data(), starts_[pattern].size()};
}
