#pragma once
// Errors of the parameter engine. The catcher prints the message with
// Print on the console and stops; the texts are fixed.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <optional>
#include <string>

class TxtParam;

class TxtParamExcept : public std::exception {
public:
    // `param` (may be null) is the parameter concerned; it must outlive the exception.
    explicit TxtParamExcept(const TxtParam* param) : param_(param) {}
    const TxtParam* Param() const { return param_; }
    virtual void Print(std::ostream& out) const;
    const char* what() const noexcept override { return "parameter file error"; }

protected:
    // Name of the parameter concerned, empty when there is none.
    std::string ParamName() const;

private:
    const TxtParam* param_;
};

// AddParam with a name already registered; carries the existing parameter.
class TxtParamDuplicate : public TxtParamExcept {
public:
    using TxtParamExcept::TxtParamExcept;
    void Print(std::ostream& out) const override;
};

class TxtParamInvalidValue : public TxtParamExcept {
public:
    TxtParamInvalidValue(const TxtParam* param, std::string text) : TxtParamExcept(param), text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    void Print(std::ostream& out) const override;

private:
    std::string text_;
};

class TxtParamFileNotOpen : public TxtParamExcept {
public:
    explicit TxtParamFileNotOpen(std::string fileName) : TxtParamExcept(nullptr), fileName_(std::move(fileName)) {}
    void Print(std::ostream& out) const override;

private:
    std::string fileName_;
};

// A name that is not registered, or a name alone on its line.
class TxtParamUnknownParam : public TxtParamExcept {
public:
    explicit TxtParamUnknownParam(std::string name) : TxtParamExcept(nullptr), name_(std::move(name)) {}
    // `line` is 1-based; `hint` (may be empty) follows it on the detail
    // line, e.g. "did you mean Forward_Output_File_Name?".
    TxtParamUnknownParam(std::string name, std::size_t line, std::string hint)
        : TxtParamExcept(nullptr), name_(std::move(name)), line_(line), hint_(std::move(hint))
    {
    }
    const std::string& Name() const { return name_; }
    // 0 when the line is not known.
    std::size_t Line() const { return line_; }
    const std::string& Hint() const { return hint_; }
    void Print(std::ostream& out) const override;

private:
    std::string name_;
    std::size_t line_ = 0;
    std::string hint_;
};

// A syntax error (with the line) or a read error (with or without it).
class TxtParamUnknownError : public TxtParamExcept {
public:
    explicit TxtParamUnknownError(std::optional<std::string> line = std::nullopt)
        : TxtParamExcept(nullptr), line_(std::move(line))
    {
    }
    const std::optional<std::string>& Line() const { return line_; }
    void Print(std::ostream& out) const override;

private:
    std::optional<std::string> line_;
};

// Second assignment to a parameter that is not a list. T is the kind's
// value type: bool, char, std::int32_t, double or std::string.
template <typename T>
class TxtParamDoubleAssignment : public TxtParamExcept {
public:
    // `param` is never null here.
    TxtParamDoubleAssignment(const TxtParam* param, T newValue) : TxtParamExcept(param), newValue_(std::move(newValue))
    {
    }
    const T& NewValue() const { return newValue_; }
    void Print(std::ostream& out) const override;

private:
    T newValue_;
};

extern template class TxtParamDoubleAssignment<bool>;
extern template class TxtParamDoubleAssignment<char>;
extern template class TxtParamDoubleAssignment<std::int32_t>;
extern template class TxtParamDoubleAssignment<double>;
extern template class TxtParamDoubleAssignment<std::string>;
