#pragma once
// Numbers as text exactly as a report stream would write them with its
// default formatting (decimal integers; doubles in the general notation
// with the stream's precision, 6 by default), for writers that assemble a
// whole line before writing it. A stream in the classic ("C") locale with
// default flags is served by std::to_chars, several times faster than the
// stream's own formatting; any other stream is asked to format the value.

#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

class ReportsNumberText {
public:
    // Takes the locale, precision and flags of `out` as they are now.
    explicit ReportsNumberText(const std::ostream& out);

    void AppendInteger(std::string& text, unsigned long long value);
    void AppendSigned(std::string& text, long long value);
    void AppendReal(std::string& text, double value);

    // A signed value goes through the signed path: a stream with showpos
    // marks it, an unsigned one not.
    template <typename Integer>
    void Append(std::string& text, Integer value)
    {
        if constexpr (std::is_signed_v<Integer>)
            AppendSigned(text, value);
        else
            AppendInteger(text, value);
    }

private:
    template <typename Value>
    void AppendFormatted(std::string& text, Value value);

    bool classic_;
    int precision_;
    std::ostringstream formatter_;
};
