#pragma once
// A reverse primer, written 5'->3' on the opposite strand. Its text is the
// reverse complement of what was written, so that it is searched on the
// same strand as the forward primers.

#include "patterns/ForwardPrimer.h"

class ReversePrimer final : public ForwardPrimer {
public:
    using ForwardPrimer::Assign;
    // Stores the reverse complement (X and I become N).
    bool Assign(const std::string& name, const std::string& pattern) override;
};
