/*
 * Formats a SizeCalibration as text. The tab-separated table is written row by row, each row's
 * fitted size taken from its end's model. CalibrationLine gives the one-line summary of an end's
 * fit, and CalibrationNotes groups each profile's unpaired members into notes. Signed numbers go
 * through SignedFixedText, which rounds the magnitude to fixed decimals before adding the minus
 * sign.
 */
#include "app/calibration/CalibrationTable.h"

#include "app/profiles/ProfileDecimal.h"
#include "app/reports/FixedDecimal.h"

#include <cmath>

namespace {

constexpr const char* EndNames[2] = {"forward", "reverse"};

std::string SignedTerm(double value, int decimals)
{
    const std::string text = SignedFixedText(value, decimals);
    // Turns a signed number into a term of the formula: -1.82 becomes " - 1.82" and 1.82 becomes "
    // + 1.82".
    return text.front() == '-' ? " - " + text.substr(1) : " + " + text;
}

void WriteRow(std::ostream& out, const CalibrationRow& row, const SizeModel& model,
              const std::vector<std::string>& enzymes)
{
    out << row.Sample << '\t' << EndNames[row.End] << '\t' << enzymes[row.EnzymeIndex] << '\t' << row.SequenceId
        << '\t';
    // Without a T-RF the row has no Observed either, since PairMembers searches for a peak only
    // when Predicted is set; the four numeric cells stay empty.
    if (!row.Predicted) {
        out << "\t\t\t\n";
        return;
    }
    const double fitted = model.FittedSize(*row.Predicted);
    out << *row.Predicted << '\t' << (row.Observed ? ProfileDecimalText(*row.Observed) : "") << '\t'
        << SignedFixedText(fitted, 2) << '\t';
    // Observed is divided back from millionths to bp before the fitted size is subtracted:
    // 152310000 with a fitted 151.90 gives "0.41". With no peak the cell stays empty.
    if (row.Observed) out << SignedFixedText(static_cast<double>(*row.Observed) / MillionthsPerUnit - fitted, 2);
    out << '\n';
}

// "Note: calibration sample Mock1, HhaI forward: <what> a, b."
std::string ProfileNote(const CalibrationRow& row, const std::vector<std::string>& enzymes, const char* what,
                        const std::string& ids)
{
    return "Note: calibration sample " + row.Sample + ", " + enzymes[row.EnzymeIndex] + " " + EndNames[row.End] +
           ": " + what + " " + ids + ".";
}

bool SameProfile(const CalibrationRow& a, const CalibrationRow& b)
{
    return a.Sample == b.Sample && a.End == b.End && a.EnzymeIndex == b.EnzymeIndex;
}

}  // namespace

std::string SignedFixedText(double value, int decimals)
{
    const double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals));
    const std::string text = FixedText(static_cast<std::uint64_t>(scaled), decimals);
    // The sign is tested on the rounded magnitude, so -0.004 at two decimals prints "0.00", not
    // "-0.00".
    return value < 0 && scaled > 0 ? "-" + text : text;
}

void WriteCalibrationTable(std::ostream& out, const SizeCalibration& calibration,
                           const std::vector<std::string>& enzymes)
{
    const EndSizeModels models = calibration.Models();
    out << "sample\tend\tenzyme\tsequence_id\tpredicted_length\tobserved_size\tfitted_size\tresidual\n";
    for (const CalibrationRow& row : calibration.Rows)
        WriteRow(out, row, models[static_cast<std::size_t>(row.End)].value_or(SizeModel{}), enzymes);
}

std::string CalibrationLine(const EndFit& fit)
{
    return std::string("Calibration ") + EndNames[fit.End] + ": size = L" + SignedTerm(fit.Model.A, 2) +
           SignedTerm(fit.Model.B, 4) + "\u00b7L from " + std::to_string(fit.Pairs) +
           (fit.Pairs == 1 ? " pair" : " pairs") + ", RMS " + SignedFixedText(fit.Rms, 2) + " bp";
}

std::vector<std::string> CalibrationNotes(const SizeCalibration& calibration, const std::vector<std::string>& enzymes)
{
    std::vector<std::string> notes;
    const std::vector<CalibrationRow>& rows = calibration.Rows;
    // PairMembers emits each profile's rows contiguously, so a profile is a run of equal sample,
    // end and enzyme; `last` stops one past the run and becomes the next `first`.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        std::string unpaired, untrf;
        for (; last < rows.size() && SameProfile(rows[first], rows[last]); ++last) {
            // A member without a T-RF goes to untrf, one with a T-RF but no peak goes to unpaired,
            // and paired members add nothing. For a paired, b without a peak and c without a T-RF,
            // the T-RF note for c comes first, then the peak note for b.
            std::string& list = rows[last].Predicted ? unpaired : untrf;
            if (rows[last].Predicted && rows[last].Observed) continue;
            list += (list.empty() ? "" : ", ") + rows[last].SequenceId;
        }
        if (!untrf.empty()) notes.push_back(ProfileNote(rows[first], enzymes, "no predicted T-RF for", untrf));
        if (!unpaired.empty())
            notes.push_back(ProfileNote(rows[first], enzymes, "no kept peak within 10 bp of the T-RF of", unpaired));
        first = last;
    }
    return notes;
}
