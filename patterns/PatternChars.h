#pragma once
// Character classes of pattern text, shared by the dictionary and the
// record builders.

#include "nucleotide/Nucleotide64.h"

// Upper case for ASCII letters only, whatever the locale.
constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// N, X and I match every letter the settings allow; they have no base cell.
constexpr bool IsWildcard(char c)
{
    const char u = AsciiUpper(c);
    return u == 'N' || u == 'X' || u == 'I';
}

// Any character a record text may hold: IUPAC letters, wildcards, caret.
constexpr bool IsPatternChar(char c) { return Fasta2CompFasta_table[static_cast<unsigned char>(c)] != 0; }

// A character that compiles to a pattern cell (the caret does not).
constexpr bool IsCompilable(char c) { return Fasta2Pattern[static_cast<unsigned char>(c)] != 0 || IsWildcard(c); }
