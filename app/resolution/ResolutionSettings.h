#pragma once
// What a capillary run can see: the T-RF lengths inside its size standard
// (the detection window, both ends included) and how close two lengths may
// lie before they fall into one peak.

#include <cstdint>

struct ResolutionSettings {
    std::int32_t MinLength = 50;   // shortest length detected, bp
    std::int32_t MaxLength = 500;  // longest length detected, bp
    // Lengths this many bp apart or closer fall into one peak; 0 keeps
    // every distinct length apart.
    std::int32_t Resolution = 1;

    bool InWindow(std::uint32_t length) const
    {
        const auto value = static_cast<std::int64_t>(length);
        return value >= MinLength && value <= MaxLength;
    }
};

// Throws a RunError ("ERROR: ...") naming the parameter when the settings
// describe no instrument: a window whose minimum lies above its maximum, or
// a negative resolution.
void CheckResolutionSettings(const ResolutionSettings& settings);
