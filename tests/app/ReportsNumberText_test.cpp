#include "app/reports/ReportsNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <sstream>

namespace {

struct DecimalCommaGrouped : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The values a report writes: shares such as 100/3, lengths, counts, and
// the magnitudes at which the general notation switches to exponents.
const double Reals[] = {0.0,     100.0,   75.0,  25.0,    100.0 / 3, 200.0 / 3, 500.0 + 2.0 / 3,
                        1.1547,  0.5,     1e-4,  1.5e-5,  123456.0,  1234567.0, 999999.5,
                        0.0001234, 1e300, 4.9e-324, std::numeric_limits<double>::max(), 2.5e-5, 99.99995};
const unsigned long long Integers[] = {0, 7, 100, 999, 1000, 123456, 4294967295ull,
                                       std::numeric_limits<unsigned long long>::max()};
const long long SignedIntegers[] = {0, 5, -5, 1000, -123456, std::numeric_limits<long long>::min(),
                                    std::numeric_limits<long long>::max()};

// What `out` itself writes for each value, and what ReportsNumberText
// appends for it, one value per line.
template <typename Value, typename Append>
void ExpectSameText(std::ostream& out, const Value& value, Append append)
{
    std::ostringstream direct;
    direct.copyfmt(out);
    direct << value;
    ReportsNumberText numbers(out);
    std::string text = "x";
    append(numbers, text, value);
    EXPECT_EQ(text, "x" + direct.str()) << value;
}

void ExpectStreamFormatting(std::ostream& out)
{
    const auto real = [](ReportsNumberText& n, std::string& t, double v) { n.AppendReal(t, v); };
    const auto integer = [](ReportsNumberText& n, std::string& t, unsigned long long v) { n.AppendInteger(t, v); };
    for (double value : Reals) ExpectSameText(out, value, real);
    for (unsigned long long value : Integers) ExpectSameText(out, value, integer);
    const auto signedInteger = [](ReportsNumberText& n, std::string& t, long long v) { n.Append(t, v); };
    for (long long value : SignedIntegers) ExpectSameText(out, value, signedInteger);
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> share(0.0, 100.0);
    for (int i = 0; i < 2000; ++i) ExpectSameText(out, share(random), real);
    for (int i = 0; i < 200; ++i) ExpectSameText(out, std::ldexp(share(random), int(random() % 200) - 100), real);
}

TEST(ReportsNumberText, WritesWhatTheClassicStreamWrites)
{
    std::ostringstream out;
    ExpectStreamFormatting(out);
}

TEST(ReportsNumberText, FollowsTheStreamLocaleAndSettings)
{
    std::ostringstream out;
    // std::locale takes ownership of the facet and counts its references.
    out.imbue(std::locale(std::locale::classic(), new DecimalCommaGrouped));
    ExpectStreamFormatting(out);

    std::ostringstream fixed;
    fixed << std::fixed;
    fixed.precision(2);
    ExpectStreamFormatting(fixed);

    // showpos marks signed values only, which the signed path keeps.
    std::ostringstream plus;
    plus << std::showpos;
    ExpectStreamFormatting(plus);
}

}  // namespace
