// Builds a forward primer, reverse primer or enzyme from a fuzzed pattern
// text and settings, reads a fuzzed sequence, and runs the exact, tolerance
// and edit-distance searches in both directions over a part of it. Each
// result is compared with a plain scan (exact, tolerance) or a full dynamic
// programme (edit distance) over every anchor.
//
// Input: 9 setting bytes, the pattern text up to a line feed, then the
// sequence lines (any FASTA text; a title line is put in front).

#include "FuzzSupport.h"

#include "nucleotide/FastaReader.h"
#include "nucleotide/NucDNA.h"
#include "nucleotide/NucDNA_Search.h"
#include "patterns/Enzyme.h"
#include "patterns/ForwardPrimer.h"
#include "patterns/ReversePrimer.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Fuzz settings, each cut from one input byte into a small range; kind 0, 1 and 2 choose forward
// primer, reverse primer and enzyme in Compile.
struct Settings {
    int kind;
    bool strict;
    bool alignedOnly;
    int sequenceDegeneracy;
    int patternDegeneracy;
    std::uint32_t tolerance;
    std::uint32_t maxDistance;
    std::uint32_t insertion;
    std::uint32_t deletion;
    std::uint32_t wrongCode;
    std::size_t skipFront;
    std::size_t skipBack;
};

Settings ReadSettings(FuzzInput& input)
{
    Settings s{};
    const std::uint8_t flags = input.Byte();
    // Example: flags 0xB6 (182) gives kind 182 % 3 = 2 (enzyme), strict with bit 2 set,
    // alignedOnly off with bit 3 clear, and sequence degeneracy 1 + 11 % 4 = 4.
    s.kind = flags % 3;
    s.strict = (flags & 4) != 0;
    s.alignedOnly = (flags & 8) != 0;
    s.sequenceDegeneracy = 1 + (flags >> 4) % 4;
    s.patternDegeneracy = input.Byte() % 6;
    s.tolerance = input.Byte() % 8;
    s.maxDistance = input.Byte() % 16;
    // Insertion and deletion cost at least 1, while a wrong code may cost 0, so substitutions can
    // be free; the skip counts are 0..15 cells.
    s.insertion = 1 + input.Byte() % 4;
    s.deletion = 1 + input.Byte() % 4;
    s.wrongCode = input.Byte() % 5;
    s.skipFront = input.Byte() % 16;
    s.skipBack = input.Byte() % 16;
    return s;
}

// The compiled cells of the pattern text, or false when it is refused.
bool Compile(const std::string& text, const Settings& s, std::vector<PatternCell>& cells)
{
    // Generic over the three record types. A refusal by Assign or MakePattern returns false, but a
    // record left without a pattern still returns true with cells untouched, and the caller
    // rejects that as empty.
    auto make = [&](auto& record) {
        if (!record.Assign("fuzz", text)) return false;
        if (!record.MakePattern(s.patternDegeneracy, s.strict, s.alignedOnly)) return false;
        FUZZ_CHECK(record.HasPattern() || record.PatternLength() == 0);
        if (record.HasPattern()) cells.assign(record.PatternBegin, record.PatternEnd);
        return true;
    };
    if (s.kind == 0) {
        ForwardPrimer primer;
        return make(primer);
    }
    if (s.kind == 1) {
        ReversePrimer primer;
        return make(primer);
    }
    Enzyme enzyme;
    return make(enzyme);
}

using Cells = std::vector<PatternCell>;

std::uint32_t Mismatches(const Cells& pattern, const SeqCell* start)
{
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (!Accepts(pattern[i], start[i])) ++count;
    return count;
}

// Plain scan: every start, every position; forward the leftmost, reverse
// the rightmost start within the tolerance.
const SeqCell* ScanFor(const Cells& pattern, const SeqCell* first, const SeqCell* last, std::uint32_t tolerance,
                       bool reverse)
{
    // A range shorter than the pattern has no start at all, so the loop below never forms a window
    // that runs past last.
    if (last - first < static_cast<std::ptrdiff_t>(pattern.size())) return nullptr;
    const SeqCell* found = nullptr;
    // Tries every start whose window fits: a pattern of 3 over 5 cells tries offsets 0, 1 and 2.
    // Forward stops at the first hit, and reverse keeps overwriting found so the rightmost hit
    // survives.
    for (const SeqCell* s = first; s + pattern.size() <= last; ++s) {
        if (Mismatches(pattern, s) > tolerance) continue;
        found = s;
        if (!reverse) break;
    }
    return found;
}

void CheckScan(const Cells& pattern, const SeqCell* first, const SeqCell* last, const Settings& s)
{
    const SeqCell* matchFirst = nullptr;
    const SeqCell* matchLast = nullptr;
    NucDNA_SearchForward(pattern.data(), pattern.data() + pattern.size(), first, last, matchFirst, matchLast);
    FUZZ_CHECK(matchFirst == ScanFor(pattern, first, last, 0, false));
    NucDNA_SearchReverse(pattern.data(), pattern.data() + pattern.size(), first, last, matchFirst, matchLast);
    FUZZ_CHECK(matchFirst == ScanFor(pattern, first, last, 0, true));
    // With a tolerance the search also returns the mismatch count. That count must equal a recount
    // at the reported start, with matchLast one past the pattern's cells, and no match must report
    // 0.
    for (const bool reverse : {false, true}) {
        const std::uint32_t count =
            reverse ? NucDNA_SearchReverse(s.tolerance, pattern.data(), pattern.data() + pattern.size(), first, last,
                                           matchFirst, matchLast)
                    : NucDNA_SearchForward(s.tolerance, pattern.data(), pattern.data() + pattern.size(), first, last,
                                           matchFirst, matchLast);
        FUZZ_CHECK(matchFirst == ScanFor(pattern, first, last, s.tolerance, reverse));
        if (matchFirst != nullptr) {
            FUZZ_CHECK(matchLast == matchFirst + pattern.size());
            FUZZ_CHECK(count == Mismatches(pattern, matchFirst));
        } else {
            FUZZ_CHECK(count == 0);
        }
    }
}

// Full dynamic programme: cost of the whole pattern against the `length`
// cells taken from the anchor outwards (cell(j) is the j-th of them), for
// every length 0..maxLength.
template <typename CellAt>
std::vector<std::uint64_t> AlignmentCosts(const Cells& pattern, std::size_t maxLength, CellAt cell,
                                          const Settings& s)
{
    // row[j] is the cost of the pattern cells handled so far against the first j cells; before any
    // pattern cell, j cells cost j insertions.
    std::vector<std::uint64_t> row(maxLength + 1);
    for (std::size_t j = 0; j <= maxLength; ++j) row[j] = j * s.insertion;
    for (const PatternCell p : pattern) {
        // diagonal carries the previous row's value at j - 1; row[0] grows by a deletion because a
        // pattern cell aligned with no sequence cell is deleted.
        std::uint64_t diagonal = row[0];
        row[0] += s.deletion;
        for (std::size_t j = 1; j <= maxLength; ++j) {
            const std::uint64_t substitution = diagonal + (Accepts(p, cell(j - 1)) ? 0 : s.wrongCode);
            diagonal = row[j];
            // Worked example with insertion 2 and deletion 3: one pattern cell accepted by the
            // first sequence cell turns row {0, 2} into {3, min(0, 2 + 3, 3 + 2)} = {3, 0}.
            row[j] = std::min({substitution, row[j] + s.deletion, row[j - 1] + s.insertion});
        }
    }
    return row;
}

void CheckEditForward(const Cells& pattern, const SeqCell* first, const SeqCell* last, const Settings& s)
{
    const SeqCell* matchFirst = nullptr;
    const SeqCell* matchLast = nullptr;
    const std::uint32_t distance = NucDNA_SearchForward(s.maxDistance, s.insertion, s.deletion, s.wrongCode,
                                                        pattern.data(), pattern.data() + pattern.size(), first, last,
                                                        matchFirst, matchLast);
    // Every anchor before the reported start must have no length within maxDistance, so the
    // reported anchor must be the leftmost that matches; anchors after it are not examined.
    for (const SeqCell* anchor = first; anchor < last; ++anchor) {
        const auto costs = AlignmentCosts(pattern, static_cast<std::size_t>(last - anchor),
                                          [anchor](std::size_t j) { return anchor[j]; }, s);
        const std::uint64_t best = *std::min_element(costs.begin(), costs.end());
        if (anchor != matchFirst) {
            FUZZ_CHECK(best > s.maxDistance);
            continue;
        }
        // At the reported anchor the distance must be the best over all lengths, and the reported
        // end must be a length that reaches exactly that cost.
        FUZZ_CHECK(distance == best && matchLast >= anchor && matchLast <= last);
        FUZZ_CHECK(costs[static_cast<std::size_t>(matchLast - anchor)] == distance);
        return;
    }
    FUZZ_CHECK(matchFirst == nullptr && distance == 0);
}

void CheckEditReverse(const Cells& pattern, const SeqCell* first, const SeqCell* last, const Settings& s)
{
    const SeqCell* matchFirst = nullptr;
    const SeqCell* matchLast = nullptr;
    const std::uint32_t distance = NucDNA_SearchReverse(s.maxDistance, s.insertion, s.deletion, s.wrongCode,
                                                        pattern.data(), pattern.data() + pattern.size(), first, last,
                                                        matchFirst, matchLast);
    // Mirrors the forward check. The reversed pattern is compared with cells read leftwards from
    // each end anchor, so costs[L] covers the L cells ending at anchor, and the rightmost end
    // within maxDistance must be the one reported.
    const Cells reversed(pattern.rbegin(), pattern.rend());
    for (const SeqCell* anchor = last; anchor > first; --anchor) {
        const auto costs = AlignmentCosts(reversed, static_cast<std::size_t>(anchor - first),
                                          [anchor](std::size_t j) { return *(anchor - 1 - j); }, s);
        const std::uint64_t best = *std::min_element(costs.begin(), costs.end());
        // A null matchFirst means no match, whatever matchLast holds.
        if (matchFirst == nullptr || anchor != matchLast) {
            FUZZ_CHECK(best > s.maxDistance);
            continue;
        }
        FUZZ_CHECK(distance == best && matchFirst <= anchor && matchFirst >= first);
        FUZZ_CHECK(costs[static_cast<std::size_t>(anchor - matchFirst)] == distance);
        return;
    }
    FUZZ_CHECK(matchFirst == nullptr && distance == 0);
}

bool ReadSequence(const std::string& lines, int degeneracy, NucDNA& dna)
{
    // A title line is put first so that bare sequence lines form one record; a record without
    // letters is refused.
    std::istringstream in(">fuzz\n" + lines);
    FastaReader reader;
    reader.SetConversionTable(FASTA2SNucTableArray[degeneracy]);
    reader.SetInputStream(&in);
    return reader.Read(dna) && dna.LetterCount() != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const Settings settings = ReadSettings(input);
    const std::string patternText = input.TextUntil('\n');
    Cells pattern;
    // Refused or empty patterns end the run for this input before any sequence is read.
    if (!Compile(patternText, settings, pattern) || pattern.empty()) return 0;
    // Reused as in the run: the record keeps its buffers' capacity.
    static NucDNA dna;
    if (!ReadSequence(input.Rest(), settings.sequenceDegeneracy, dna)) return 0;

    // The first cell holds no letter, so the letters begin one cell in and run to SequenceEnd.
    const SeqCell* first = dna.SequenceBegin() + 1;
    const SeqCell* last = dna.SequenceEnd();
    const std::size_t letters = dna.LetterCount();
    // Both skips apply only if together they fit. With 10 letters, skipFront 7 and skipBack 5 need
    // 12, so all 10 are searched; skips that fit exactly leave an empty range.
    if (settings.skipFront + settings.skipBack <= letters) {
        first += settings.skipFront;
        last -= settings.skipBack;
    }
    CheckScan(pattern, first, last, settings);
    // The references cost pattern x sequence^2: only for short inputs.
    if (pattern.size() > 40 || letters > 160) return 0;
    CheckEditForward(pattern, first, last, settings);
    CheckEditReverse(pattern, first, last, settings);
    return 0;
}
