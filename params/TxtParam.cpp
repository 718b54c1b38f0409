/*
 * Writes one parameter record as text in the form `Name [label] = value`, rendering the value by
 * visiting the bound variable's pointer type. Integers and reals, alone or in lists, are shown by
 * a symbolic name from the dictionary when one maps to the same number, and as the plain number
 * otherwise. The constructor only stores its arguments, so a new record starts at its default.
 */
#include "params/TxtParam.h"

#include <cstdlib>
#include <ostream>
#include <type_traits>

namespace {

// Indexed by the variant's alternative index, so these labels must stay in the order of
// TxtParamTarget's alternatives, one label for each.
constexpr const char* KindLabels[] = {"i",      "b",            "d",               "c",
                                      "string", "multiple int", "multiple double", "multiple string"};

template <typename Number>
void WriteNumberList(const TxtParam& param, const std::vector<Number>& items, std::ostream& out)
{
    // Items are separated by a single blank and each goes through the dictionary, e.g. {-1, 5}
    // with NO -> "-1" writes `NO 5`.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out << ' ';
        param.WriteValue(items[i], out);
    }
}

void WriteStringList(const std::vector<std::string>& items, std::ostream& out)
{
    // An empty list writes nothing after `= `; otherwise each string goes on its own line,
    // indented two blanks and in double quotes.
    if (items.empty()) return;
    out << '\n';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out << '\n';
        out << "  \"" << items[i] << '"';
    }
}

}  // namespace

TxtParam::TxtParam(std::string name, std::string categoryName, std::int32_t category, TxtParamTarget target,
                   bool required, const TxtParamDict* dict)
    : name_(std::move(name)), categoryName_(std::move(categoryName)), category_(category), target_(target),
      required_(required), dict_(dict)
{
}

const char* TxtParam::KindLabel() const { return KindLabels[target_.index()]; }

void TxtParam::WriteToStream(std::ostream& out) const
{
    out << name_ << " [" << KindLabel() << "] = ";
    WriteValue(out);
}

void TxtParam::WriteValue(std::ostream& out) const
{
    // Dispatches on the pointee type; the final else takes the two remaining alternatives, the
    // integer and real lists.
    std::visit(
        [&](auto* variable) {
            using Value = std::remove_pointer_t<decltype(variable)>;
            if constexpr (std::is_same_v<Value, bool>) {
                out << (*variable ? "YES" : "NO");
            } else if constexpr (std::is_same_v<Value, char>) {
                out << *variable;
            } else if constexpr (std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, double>) {
                WriteValue(*variable, out);
            } else if constexpr (std::is_same_v<Value, std::string>) {
                out << '"' << *variable << '"';
            } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
                WriteStringList(*variable, out);
            } else {
                WriteNumberList(*this, *variable, out);
            }
        },
        target_);
}

// The dictionary is scanned in its case-insensitive name order, and the first symbol whose text
// parses to `value` wins: with NO -> "-1" and OFF -> "-1", -1 is written as NO. strtol gives 0 for
// text that does not start with a number, so such a symbol matches the value 0.
void TxtParam::WriteValue(std::int32_t value, std::ostream& out) const
{
    if (dict_ != nullptr) {
        for (const auto& [symbol, number] : *dict_) {
            if (std::strtol(number.c_str(), nullptr, 10) == value) {
                out << symbol;
                return;
            }
        }
    }
    out << value;
}

// The same lookup with strtod and exact floating equality: "0.1" matches only a value equal to
// strtod("0.1").
void TxtParam::WriteValue(double value, std::ostream& out) const
{
    if (dict_ != nullptr) {
        for (const auto& [symbol, number] : *dict_) {
            if (std::strtod(number.c_str(), nullptr) == value) {
                out << symbol;
                return;
            }
        }
    }
    out << value;
}
