#pragma once
// Counts every set of every pair and end, the work shared by `threads`
// threads: a task is the sets that start with one enzyme, the tasks of a
// pair and end follow each other, and they come back in the order given
// (the project's ordered batch pool), so the figures never depend on the
// thread count.

#include "app/enzyme_sets/EnzymeSetIndex.h"
#include "app/enzyme_sets/SequenceBins.h"
#include "app/enzyme_sets/SetCounter.h"

#include <cstddef>
#include <functional>
#include <vector>

// Figures by set number (EnzymeSetIndex) of one pair and end.
using PairEndFigures = std::vector<SetFigures>;

// For each pair index of `pairs` in turn whose pair has sequences, the
// forward end, then the reverse one: `done(pair, end, figures)`.
void CountEnzymeSets(const SequenceBins& bins, const std::vector<std::size_t>& pairs, const EnzymeSetIndex& index,
                     std::size_t threads,
                     const std::function<void(std::size_t, std::size_t, const PairEndFigures&)>& done);
