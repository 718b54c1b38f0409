#pragma once
// Why the reader refused a record, for the message that follows "not
// valid": the user has to find and fix the place in a file of millions of
// lines.

#include <cstdint>

struct RecordRejection {
    enum class Cause {
        None,
        RefusedCharacter,        // `character` is no letter the conversion table accepts
        BlankCountTooLarge,      // a gap run or decimal blank count passes 32 bits
        CarriageReturnLineEnds,  // lines end with a carriage return alone
        ReadError,
        TooManyBases,            // the record holds more than `limit` letters
    };
    Cause cause = Cause::None;
    std::uint64_t line = 0;  // 1-based line number in the input
    unsigned char character = 0;
    std::uint64_t limit = 0;  // the letter limit passed (TooManyBases)
};
