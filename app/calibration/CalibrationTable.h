#pragma once
// What a calibration tells: the tidy table, tab-separated with one header
// line,
//
//   sample end enzyme sequence_id predicted_length observed_size fitted_size residual
// one row per member, end and enzyme in SizeCalibration's order;
// `observed_size` as read without trailing zeros, `fitted_size` =
// L + a + b·L and `residual` = observed_size - fitted_size with two
// decimals; a member without a T-RF leaves the last four cells empty,
// one without a peak in the window `observed_size` and `residual`;
//
// one line per end for the console and transcript
// ("Calibration forward: size = L + 1.82 + 0.0040·L from 14 pairs, RMS 0.31 bp"),
// and one note per profile whose members went unpaired.

#include "app/calibration/SizeCalibration.h"

#include <ostream>
#include <string>
#include <vector>

// `enzymes` names the run's enzymes by index.
void WriteCalibrationTable(std::ostream& out, const SizeCalibration& calibration,
                           const std::vector<std::string>& enzymes);

std::string CalibrationLine(const EndFit& fit);

std::vector<std::string> CalibrationNotes(const SizeCalibration& calibration, const std::vector<std::string>& enzymes);

// `value` rounded to `decimals` decimals, "-" before a negative value
// that does not round to zero.
std::string SignedFixedText(double value, int decimals);
