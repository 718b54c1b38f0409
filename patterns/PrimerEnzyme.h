#pragma once
// The three record kinds that the matcher searches.

#include "patterns/Enzyme.h"
#include "patterns/ForwardPrimer.h"
#include "patterns/ReversePrimer.h"
