// Conversion of the value texts of the parameter file and their
// assignment to the bound variables.
#include "params/TxtParam.h"
#include "params/TxtParamExcept.h"

#include "util/TxtUtils.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// The items of a list value: runs of characters between blanks and tabs.
std::vector<std::string> SplitItems(const std::string& value)
{
    std::vector<std::string> items;
    std::size_t pos = 0;
    while (true) {
        pos = value.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return items;
        const std::size_t end = value.find_first_of(" \t", pos);
        items.push_back(value.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end;
    }
}

// The dictionary's number text when the value is one of its symbolic names.
const std::string& TextToConvert(const TxtParamDict* dict, const std::string& value)
{
    if (dict != nullptr) {
        const auto found = dict->find(value);
        if (found != dict->end()) return found->second;
    }
    return value;
}

template <typename T>
T& Variable(const TxtParamTarget& target)
{
    return *std::get<T*>(target);
}

}  // namespace

void TxtParam::SetFromText(const std::string& value)
{
    switch (Kind()) {
    case TxtParamKind::Boolean: SetBooleanFromText(value); break;
    case TxtParamKind::Character: SetCharacterFromText(value); break;
    case TxtParamKind::Integer: SetIntegerFromText(value); break;
    case TxtParamKind::Real: SetRealFromText(value); break;
    case TxtParamKind::String: SetValue(value); break;
    case TxtParamKind::IntegerList: write_int_to_vector(value); break;
    case TxtParamKind::RealList: write_double_to_vector(value); break;
    case TxtParamKind::StringList: write_string_to_vector(value); break;
    }
}

void TxtParam::SetValue(bool value)
{
    if (!isDefault_) throw TxtParamDoubleAssignment<bool>(this, value);
    Variable<bool>(target_) = value;
    isDefault_ = false;
}

void TxtParam::SetValue(const std::string& text)
{
    if (!isDefault_) throw TxtParamDoubleAssignment<std::string>(this, text);
    Variable<std::string>(target_) = text;
    isDefault_ = false;
}

void TxtParam::SetBooleanFromText(std::string value)
{
    CharArrayToUpper(value);
    if (CheckYes(value))
        SetValue(true);
    else if (CheckNo(value))
        SetValue(false);
    else
        throw TxtParamInvalidValue(this, value);
}

void TxtParam::SetCharacterFromText(const std::string& value)
{
    if (value.size() != 1) throw TxtParamInvalidValue(this, value);
    if (!isDefault_) throw TxtParamDoubleAssignment<char>(this, value[0]);
    Variable<char>(target_) = value[0];
    isDefault_ = false;
}

void TxtParam::SetIntegerFromText(const std::string& value)
{
    const std::int32_t number = ConvertInteger(value);
    if (!isDefault_) throw TxtParamDoubleAssignment<std::int32_t>(this, number);
    Variable<std::int32_t>(target_) = number;
    isDefault_ = false;
}

void TxtParam::SetRealFromText(const std::string& value)
{
    const double number = ConvertReal(value);
    if (!isDefault_) throw TxtParamDoubleAssignment<double>(this, number);
    Variable<double>(target_) = number;
    isDefault_ = false;
}

// Like strtol: anything after the number is ignored ("12abc" is 12). Zero
// must be written as zeros only, so "-0", "+0", "abc" and "" are refused.
// A number outside the 32-bit range is refused rather than wrapped.
std::int32_t TxtParam::ConvertInteger(const std::string& item) const
{
    const std::string& text = TextToConvert(dict_, item);
    errno = 0;
    const long number = std::strtol(text.c_str(), nullptr, 10);
    if (number == 0 && !CheckAllZeros(text)) throw TxtParamInvalidValue(this, text);
    if (errno == ERANGE || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        throw TxtParamInvalidValue(this, text);
    return static_cast<std::int32_t>(number);
}

// Like strtod, in the process locale; zero must be written with '0', '.'
// and ',' only. A not-a-number result is accepted.
double TxtParam::ConvertReal(const std::string& item) const
{
    const std::string& text = TextToConvert(dict_, item);
    const double number = std::strtod(text.c_str(), nullptr);
    if (number == 0.0 && !CheckAllZerosDouble(text)) throw TxtParamInvalidValue(this, text);
    return number;
}

// Lists have no double-assignment check: every line appends. An invalid
// item leaves the items before it appended.
void TxtParam::write_int_to_vector(const std::string& value)
{
    auto& list = Variable<std::vector<std::int32_t>>(target_);
    for (const std::string& item : SplitItems(value)) list.push_back(ConvertInteger(item));
    isDefault_ = false;
}

void TxtParam::write_double_to_vector(const std::string& value)
{
    auto& list = Variable<std::vector<double>>(target_);
    for (const std::string& item : SplitItems(value)) list.push_back(ConvertReal(item));
    isDefault_ = false;
}

void TxtParam::write_string_to_vector(const std::string& value)
{
    auto& list = Variable<std::vector<std::string>>(target_);
    for (std::string& item : SplitItems(value)) list.push_back(std::move(item));
    isDefault_ = false;
}
