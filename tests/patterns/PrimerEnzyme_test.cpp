/*
 * Tests the record types. Assign checks a pattern text and stores it in InternalFasta in upper
 * case, reverse-complemented for a reverse primer, with at most one cut caret for an enzyme.
 * MakePattern turns InternalFasta into PatternCell values held in Pattern and spanned by
 * PatternBegin and PatternEnd. Write and the complemented writer print a record back. The copy
 * tests make sure each copy's pointers span its own cells.
 */
#include "patterns/NucDictionary.h"
#include "patterns/PrimerEnzyme.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Kind { Forward, Reverse, Enzyme };

// Reverse primers and enzymes are reached through a ForwardPrimer pointer, so the result depends
// on which override of Assign runs.
bool AssignAs(Kind kind, const std::string& pattern, std::string& text)
{
    ForwardPrimer forward;
    ReversePrimer reverse;
    Enzyme enzyme;
    ForwardPrimer* record = &forward;
    if (kind == Kind::Reverse) record = &reverse;
    if (kind == Kind::Enzyme) record = &enzyme;
    const bool ok = record->Assign("name", pattern);  // through the virtual call
    text = record->InternalFasta;
    return ok;
}

std::string Complemented(const ForwardPrimer& record)
{
    std::ostringstream out;
    record.Write_Complemented_Internal_Fasta_Definition(out);
    return out.str();
}

std::string Written(const ForwardPrimer& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

std::vector<PatternCell> CellsOf(const NucPattern& pattern)
{
    return std::vector<PatternCell>(pattern.PatternBegin, pattern.PatternEnd);
}

// The cells a text compiles to when every character gets one.
std::vector<PatternCell> ExpectedCells(const std::string& letters, int maxDegeneracy, bool strict, bool alignedOnly)
{
    std::vector<PatternCell> cells;
    for (const char c : letters) cells.push_back(MakePatternCell(c, maxDegeneracy, strict, alignedOnly));
    return cells;
}

}  // namespace

TEST(RecordAssign, AcceptedCharactersAndSearchOrientation)
{
    struct Case {
        Kind kind;
        std::string pattern;
        bool ok;
        std::string text;  // as far as it got
    };
    const std::vector<Case> cases = {
        {Kind::Forward, "acgtn", true, "ACGTN"},
        {Kind::Forward, "ryKMswbdhv", true, "RYKMSWBDHV"},
        {Kind::Forward, "AXI", true, "AXI"},
        {Kind::Forward, "", true, ""},
        {Kind::Forward, "ACGU", false, "ACG"},
        {Kind::Forward, "AC GT", false, "AC"},
        {Kind::Forward, "AC\tGT", false, "AC"},
        {Kind::Forward, "AC-GT", false, "AC"},
        {Kind::Forward, "AC.GT", false, "AC"},
        {Kind::Forward, "AC1", false, "AC"},
        {Kind::Forward, "AC\xC3\x84", false, "AC"},
        {Kind::Forward, "G^AATTC", false, "G"},
        {Kind::Reverse, "AACGR", true, "YCGTT"},
        {Kind::Reverse, "aacgr", true, "YCGTT"},
        {Kind::Reverse, "AXCI", true, "NGNT"},
        {Kind::Reverse, "ACGU", false, ""},
        {Kind::Reverse, "G^A", false, "T"},
        {Kind::Enzyme, "g^aattc", true, "G^AATTC"},
        {Kind::Enzyme, "GATC^", true, "GATC^"},
        {Kind::Enzyme, "G^AA^TTC", false, "G^AA"},
        {Kind::Enzyme, "GAUTC", false, "GA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string text;
        EXPECT_EQ(AssignAs(c.kind, c.pattern, text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

TEST(RecordAssign, ReversePrimerWritesBackAsWritten)
{
    ReversePrimer primer;
    ASSERT_TRUE(primer.Assign("806R", "GGACTACHVGGGTWTCTAAT"));
    EXPECT_EQ(primer.InternalFasta, "ATTAGAWACCCBDGTAGTCC");
    EXPECT_EQ(Complemented(primer), "GGACTACHVGGGTWTCTAAT");

    ASSERT_TRUE(primer.Assign("x", "acgXi"));
    EXPECT_EQ(Complemented(primer), "ACGNN");
}

TEST(RecordAssign, EnzymeComplementKeepsTheCaret)
{
    Enzyme enzyme;
    // GANTC reads the same reverse-complemented, and the caret after the first of five letters
    // moves to after the fourth.
    ASSERT_TRUE(enzyme.Assign("HinfI", "G^ANTC"));
    EXPECT_EQ(Complemented(enzyme), "GANT^C");
}

TEST(RecordAssign, WithDictionaryByNameByPatternOrLiteral)
{
    NucDictionary dictionary;
    std::istringstream in("FP1 AGAGTTTGATCMTGGCTCAG\npr1 ACGT\n");
    ASSERT_TRUE(dictionary.Read(in));
    struct Case {
        std::string text;
        std::string name;
        std::string forwardText;
        std::string reverseText;
    };
    // fp1 finds FP1 ignoring case and keeps the spelling typed. acgt is pr1's pattern, so the
    // record takes the name pr1. ggcca matches nothing and is kept as a literal under its own
    // text. A reverse primer stores the reverse complement each time, and ACGT is its own.
    const std::vector<Case> cases = {
        {"fp1", "fp1", "AGAGTTTGATCMTGGCTCAG", "CTGAGCCAKGATCAAACTCT"},
        {"acgt", "pr1", "ACGT", "ACGT"},
        {"ggcca", "ggcca", "GGCCA", "TGGCC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ForwardPrimer forward;
        ReversePrimer reverse;
        ASSERT_TRUE(forward.Assign(c.text, dictionary));
        ASSERT_TRUE(reverse.Assign(c.text, dictionary));
        EXPECT_EQ(forward.Name, c.name);
        EXPECT_EQ(reverse.Name, c.name);
        EXPECT_EQ(forward.InternalFasta, c.forwardText);
        EXPECT_EQ(reverse.InternalFasta, c.reverseText);
    }
}

TEST(RecordWrite, NameOrTextWhenUnnamed)
{
    Enzyme enzyme;
    // With an empty name, Write prints the stored text in upper case instead.
    ASSERT_TRUE(enzyme.Assign("", "c^cgg"));
    EXPECT_EQ(Written(enzyme), "C^CGG");
    ASSERT_TRUE(enzyme.Assign("MspI", "c^cgg"));
    EXPECT_EQ(Written(enzyme), "MspI");
}

TEST(PrimerMakePattern, OneCellPerLetterWildcardsKeepOnlySettingBits)
{
    ForwardPrimer primer;
    ASSERT_TRUE(primer.Assign("p", "acgtn"));
    // Assign builds no cells; only MakePattern does.
    EXPECT_FALSE(primer.HasPattern());
    ASSERT_TRUE(primer.MakePattern(3, false, true));
    ASSERT_EQ(primer.PatternLength(), 5u);
    EXPECT_EQ(primer.PatternBegin, primer.Pattern.data());
    EXPECT_EQ(primer.PatternEnd, primer.Pattern.data() + 5);
    // Overlapping match: the code bits of every letter sharing no base with
    // A, plus the class bit of four-base letters (degeneracy above 3).
    EXPECT_EQ(primer.Pattern[0], 0x00219E00u | 0x80u | 0x10u);
    EXPECT_EQ(primer.Pattern[4], 0x80u | 0x10u);

    // A degeneracy limit of 9 builds the same cells as a limit of 4.
    ASSERT_TRUE(primer.MakePattern(9, true, false));
    EXPECT_EQ(primer.Pattern[0], 0x0Eu);
    EXPECT_EQ(primer.Pattern[4], 0x00u);
    EXPECT_EQ(CellsOf(primer), ExpectedCells("ACGTN", 4, true, false));

    // An empty text gives no cells, with begin equal to end.
    ASSERT_TRUE(primer.Assign("p", ""));
    ASSERT_TRUE(primer.MakePattern(4, false, false));
    EXPECT_EQ(primer.PatternLength(), 0u);
    EXPECT_EQ(primer.PatternBegin, primer.PatternEnd);
}

TEST(PrimerMakePattern, RefusedTextLeavesNoCells)
{
    for (const std::string text : {"ACGU", "AC^GT", "AC GT"}) {
        SCOPED_TRACE(text);
        ForwardPrimer primer;
        primer.InternalFasta = text;  // as if Assign had been bypassed
        // MakePattern checks the text itself, and on refusal leaves both pointers null.
        EXPECT_FALSE(primer.MakePattern(4, false, false));
        EXPECT_EQ(primer.PatternLength(), 0u);
        EXPECT_EQ(primer.PatternBegin, nullptr);
        EXPECT_EQ(primer.PatternEnd, nullptr);
    }
}

TEST(RecordAssign, NewTextDropsTheOldCells)
{
    ForwardPrimer primer;
    ASSERT_TRUE(primer.Assign("p", "ACGT"));
    ASSERT_TRUE(primer.MakePattern(4, false, false));
    // A refused Assign also drops the cells built for the earlier text.
    EXPECT_FALSE(primer.Assign("p", "ACGU"));
    EXPECT_FALSE(primer.HasPattern());
    EXPECT_EQ(primer.PatternLength(), 0u);
}

TEST(EnzymeMakePattern, WorkedExamples)
{
    struct Case {
        std::string pattern;
        std::string cellsFor;
        int cut;
        int leading;
        int trailing;
    };
    // Leading wildcards are stripped and counted, and the cut is then counted from the first cell
    // kept. So NNGATC, with no caret, cuts at 0 minus 2, that is -2. In n^xGATCi the cut is 1
    // minus 2, that is -1, with x counted as leading and i as trailing. Wildcards between bases
    // stay cells, as in GCNNNN^NGC, and an all-wildcard text like NNNN leaves none.
    const std::vector<Case> cases = {
        {"G^AATTC", "GAATTC", 1, 0, 0},      {"GATC", "GATC", 0, 0, 0},       {"^GATC", "GATC", 0, 0, 0},
        {"GATC^", "GATC", 4, 0, 0},          {"NNG^CNN", "GC", 1, 2, 2},      {"GCNNNN^NGC", "GCNNNNNGC", 6, 0, 0},
        {"NNGATC", "GATC", -2, 2, 0},        {"NNNN", "", -4, 4, 0},          {"n^xGATCi", "GATC", -1, 2, 1},
        {"CCNNNNN^NNGG", "CCNNNNNNNGG", 7, 0, 0}, {"^", "", 0, 0, 0},         {"NN^", "", 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Enzyme enzyme;
        ASSERT_TRUE(enzyme.Assign("e", c.pattern));
        ASSERT_TRUE(enzyme.MakePattern(3, false, true));
        EXPECT_EQ(CellsOf(enzyme), ExpectedCells(c.cellsFor, 3, false, true));
        EXPECT_EQ(enzyme.CutPosition, c.cut);
        EXPECT_EQ(enzyme.LeadingWildcards, c.leading);
        EXPECT_EQ(enzyme.TrailingWildcards, c.trailing);
        // A record has a pattern whenever at least one cell was built.
        EXPECT_TRUE(enzyme.HasPattern() || c.cellsFor.empty());
    }
}

TEST(EnzymeMakePattern, RefusesWhatAssignRefuses)
{
    // NNGAUC is refused even though its wildcards come first.
    for (const std::string text : {"G^AA^TTC", "GAUTC", "NNGAUC", "GATC-"}) {
        SCOPED_TRACE(text);
        Enzyme enzyme;
        enzyme.InternalFasta = text;
        EXPECT_FALSE(enzyme.MakePattern(4, false, false));
        EXPECT_EQ(enzyme.PatternLength(), 0u);
        EXPECT_EQ(enzyme.PatternBegin, nullptr);
        EXPECT_EQ(enzyme.PatternEnd, nullptr);
    }
}

TEST(RecordCopy, CopiesPointAtTheirOwnCells)
{
    Enzyme original;
    ASSERT_TRUE(original.Assign("HinfI", "G^ANTC"));
    ASSERT_TRUE(original.MakePattern(4, false, false));
    const std::vector<PatternCell> cells = CellsOf(original);

    // Both the copy constructor and copy assignment must point begin and end into the copy's own
    // Pattern.
    Enzyme copy(original);
    Enzyme assigned;
    assigned = original;
    for (const Enzyme* record : {&copy, &assigned}) {
        EXPECT_EQ(record->PatternBegin, record->Pattern.data());
        EXPECT_EQ(record->PatternEnd, record->Pattern.data() + record->Pattern.size());
        EXPECT_NE(record->PatternBegin, original.PatternBegin);
        EXPECT_EQ(CellsOf(*record), cells);
        EXPECT_EQ(record->Name, "HinfI");
        EXPECT_EQ(record->CutPosition, 1);
    }
    // Rebuilding the original afterwards leaves the copy's cells untouched.
    ASSERT_TRUE(original.Assign("other", "TTAA"));
    ASSERT_TRUE(original.MakePattern(4, true, false));
    EXPECT_EQ(CellsOf(copy), cells);

    // A record never built copies as null pointers.
    const Enzyme unbuilt;
    const Enzyme unbuiltCopy(unbuilt);
    EXPECT_EQ(unbuiltCopy.PatternBegin, nullptr);
    EXPECT_EQ(unbuiltCopy.PatternEnd, nullptr);
}

TEST(RecordCopy, RecordsStayValidWhenTheirListGrows)
{
    std::vector<ReversePrimer> primers;
    // As the vector grows, records already in it may be relocated; each must still span its own
    // Pattern, of i + 1 cells.
    const std::vector<std::string> patterns = {"A", "AC", "ACG", "ACGT", "ACGTA", "ACGTAC", "ACGTACG", "ACGTACGT"};
    for (const std::string& pattern : patterns) {
        ReversePrimer primer;
        ASSERT_TRUE(primer.Assign(pattern, pattern));
        ASSERT_TRUE(primer.MakePattern(4, false, false));
        primers.push_back(primer);
    }
    for (std::size_t i = 0; i < primers.size(); ++i) {
        EXPECT_EQ(primers[i].PatternBegin, primers[i].Pattern.data());
        EXPECT_EQ(primers[i].PatternLength(), i + 1);
    }
}
