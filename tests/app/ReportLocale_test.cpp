#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <regex>
#include <sstream>

namespace {

// A locale whose numbers use a decimal comma, as a Use_Locale_Settings run
// under such an environment would give its report streams.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

std::locale CommaLocale()
{
    // std::locale takes ownership of the facet and counts its references.
    return std::locale(std::locale::classic(), new DecimalComma);
}

std::string Written(const std::function<void(std::ostream&)>& write, const std::locale& locale)
{
    std::ostringstream out;
    out.imbue(locale);
    write(out);
    return out.str();
}

std::string WithDecimalCommas(const std::string& text)
{
    // Whole numeric fields only: names such as "E1.2" keep their point.
    static const std::regex DecimalPoint("\\t([0-9]+)\\.([0-9]+)(?=[\\t\\n])");
    return std::regex_replace(text, DecimalPoint, "\t$1,$2");
}

class ReportLocale : public ::testing::Test {
protected:
    ReportLocale() : run({{"F1", "ACGT"}, {"", "GGCA"}}, {{"R1", "AAGG"}}, {{"E1.2", "G^AATTC"}, {"", "GATC"}})
    {
        run.AddAmplicons(0, 0, {500, 500, 502});
        run.AddAmplicons(1, 0, {480});
        run.AddTRFs(0, 0, 0, {{101, 399}, {150, 352}, {101, 352}});
        run.AddTRFs(1, 0, 1, {{33, 447}});
    }

    ReportFixture run;
};

TEST_F(ReportLocale, ChangesOnlyTheNumberFormatting)
{
    std::ostringstream console;
    const ReportModel model = run.Model();
    const std::vector<std::function<void(std::ostream&)>> writers = {
        [&](std::ostream& out) { WritePrimerPairTable(out, model, PrimerReportSettings{}); },
        [&](std::ostream& out) { WriteTRFTable(out, model, TRFDirection::Forward, SortByUniqueTRFs, EnzymeReportSettings{}); },
        [&](std::ostream& out) { FragmentsPivotTable(out, model, TRFDirection::Reverse, console, console); },
    };
    for (const auto& write : writers) {
        const std::string classic = Written(write, std::locale::classic());
        EXPECT_EQ(Written(write, CommaLocale()), WithDecimalCommas(classic));
        EXPECT_NE(WithDecimalCommas(classic), classic) << "no fraction written";
    }
    const std::string primers = Written(writers[0], CommaLocale());
    EXPECT_NE(primers.find("\t500,667\t1,1547\n"), std::string::npos) << primers;
}

}  // namespace
