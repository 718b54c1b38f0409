#pragma once
// One registered parameter: its name, category, kind and the program
// variable it fills. The variable, the dictionary and the chain's lifetime
// are the caller's business: the record only points at them.

#include "params/TxtParamDict.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

enum class TxtParamKind { Integer, Boolean, Real, Character, String, IntegerList, RealList, StringList };

// The bound variable; the alternative's index is the TxtParamKind.
using TxtParamTarget = std::variant<std::int32_t*, bool*, double*, char*, std::string*, std::vector<std::int32_t>*,
                                    std::vector<double>*, std::vector<std::string>*>;

class TxtParam {
public:
    // `dict` (may be null) must outlive every read and write of the record.
    TxtParam(std::string name, std::string categoryName, std::int32_t category, TxtParamTarget target, bool required,
             const TxtParamDict* dict);

    const std::string& Name() const { return name_; }
    const std::string& CategoryName() const { return categoryName_; }
    std::int32_t Category() const { return category_; }
    // True while the bound variable still holds its registered default.
    bool IsDefault() const { return isDefault_; }
    bool Required() const { return required_; }
    // A run mode may do without a parameter that is otherwise required.
    void Waive() { required_ = false; }
    TxtParamKind Kind() const { return static_cast<TxtParamKind>(target_.index()); }
    const TxtParamDict* Dict() const { return dict_; }
    // The writers' label of the kind: "i", "b", "d", "c", "string", "multiple int", ...
    const char* KindLabel() const;

    // Converts one value text of the parameter file and assigns it (lists
    // append). Throws TxtParamInvalidValue or TxtParamDoubleAssignment.
    void SetFromText(const std::string& value);

    // Name [label] = value
    void WriteToStream(std::ostream& out) const;
    void WriteValue(std::ostream& out) const;
    // A number through the dictionary: its symbolic name if one stands for it.
    void WriteValue(std::int32_t value, std::ostream& out) const;
    void WriteValue(double value, std::ostream& out) const;

private:
    void SetValue(bool value);
    void SetValue(const std::string& text);
    void SetBooleanFromText(std::string value);
    void SetCharacterFromText(const std::string& value);
    void SetIntegerFromText(const std::string& value);
    void SetRealFromText(const std::string& value);
    std::int32_t ConvertInteger(const std::string& item) const;
    double ConvertReal(const std::string& item) const;
    void write_int_to_vector(const std::string& value);
    void write_double_to_vector(const std::string& value);
    void write_string_to_vector(const std::string& value);

    std::string name_;
    std::string categoryName_;
    std::int32_t category_;
    TxtParamTarget target_;
    bool isDefault_ = true;
    bool required_;
    const TxtParamDict* dict_;
};
