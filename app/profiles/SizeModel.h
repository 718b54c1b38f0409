#pragma once
// How observed sizes run against true lengths at one labelled end, as a
// mock community calibrates it: a fragment of L bp is read at
// L + A + B·L bp. Labelled fragments of different dyes run differently,
// so each end has its own model.

#include <array>
#include <optional>

struct SizeModel {
    double A = 0;  // bp, any constant offset included
    double B = 0;  // bp per bp of length

    double FittedSize(double length) const { return length + A + B * length; }
};

// Per end (0 forward, 1 reverse); none: the end is matched with the shift.
using EndSizeModels = std::array<std::optional<SizeModel>, 2>;
