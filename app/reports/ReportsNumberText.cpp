#include "app/reports/ReportsNumberText.h"

#include <charconv>
#include <locale>

namespace {

bool HasDefaultNumberFlags(const std::ostream& out)
{
    constexpr auto Changed = (std::ios_base::basefield & ~std::ios_base::dec) | std::ios_base::floatfield |
                             std::ios_base::showpoint | std::ios_base::showpos | std::ios_base::showbase |
                             std::ios_base::uppercase;
    // Beyond 17 digits a double has nothing more to say, and to_chars would
    // need a larger buffer.
    return (out.flags() & Changed) == 0 && out.precision() > 0 && out.precision() <= 17;
}

}  // namespace

ReportsNumberText::ReportsNumberText(const std::ostream& out)
    : classic_(out.getloc() == std::locale::classic() && HasDefaultNumberFlags(out)),
      precision_(static_cast<int>(out.precision()))
{
    formatter_.imbue(out.getloc());
    formatter_.flags(out.flags());
    formatter_.precision(out.precision());
}

template <typename Value>
void ReportsNumberText::AppendFormatted(std::string& text, Value value)
{
    formatter_.str(std::string());
    formatter_ << value;
    text += formatter_.str();
}

void ReportsNumberText::AppendInteger(std::string& text, unsigned long long value)
{
    if (!classic_) return AppendFormatted(text, value);
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}

void ReportsNumberText::AppendSigned(std::string& text, long long value)
{
    if (!classic_) return AppendFormatted(text, value);
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}

// With a precision, to_chars in the general format writes what printf's
// "%.*g" writes in the "C" locale, which is how the stream writes a double.
void ReportsNumberText::AppendReal(std::string& text, double value)
{
    if (!classic_) return AppendFormatted(text, value);
    char digits[64];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, precision_);
    text.append(digits, end.ptr);
}
