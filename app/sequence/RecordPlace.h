#pragma once
// Where a committed record was read: what the per-sequence outputs name it by.

#include <cstdint>
#include <string>

struct RecordPlace {
    const std::string* File = nullptr;  // the name as given in DNA_File_Names; null: unknown
    std::uint64_t Record = 0;           // 1-based ordinal in its file, as "DNA pattern N ... is not valid" counts
};
