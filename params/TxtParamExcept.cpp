/*
 * Writes the error messages of the parameter exceptions. Each Print starts with two blank lines
 * and an `Error:` line, names the parameter, file or line concerned, and ends with a blank line. A
 * double-assignment message shows the old value through the record's own writer and the new value
 * through a WriteNewValue overload chosen by its type. The template is instantiated here for five
 * value types.
 */
#include "params/TxtParamExcept.h"

#include "params/TxtParam.h"

#include <ostream>

namespace {

constexpr const char* Indent = "       ";

// The new value of a double assignment. Booleans and characters go
// through the dictionary as numbers (1/0 and the character code), as the
// listing of an integer would.
void WriteNewValue(const TxtParam& param, bool value, std::ostream& out)
{
    // With a dictionary holding YES -> "1", true prints as YES; without a matching entry it prints
    // as 1.
    param.WriteValue(static_cast<std::int32_t>(value ? 1 : 0), out);
}

void WriteNewValue(const TxtParam& param, char value, std::ostream& out)
{
    // The character's code is converted to int32, so a character that the platform holds as a
    // negative char prints as a negative number.
    param.WriteValue(static_cast<std::int32_t>(value), out);
}

void WriteNewValue(const TxtParam& param, std::int32_t value, std::ostream& out) { param.WriteValue(value, out); }

void WriteNewValue(const TxtParam& param, double value, std::ostream& out) { param.WriteValue(value, out); }

// Strings print bare, without the quotes the old value is given.
void WriteNewValue(const TxtParam&, const std::string& value, std::ostream& out) { out << value; }

}  // namespace

// Gives an empty name when the exception carries no record.
std::string TxtParamExcept::ParamName() const { return param_ != nullptr ? param_->Name() : std::string(); }

void TxtParamExcept::Print(std::ostream& out) const
{
    out << "\n\nError: Generic TxtParam Error in parameter:\n" << Indent << ParamName() << ").\n\n";
}

void TxtParamDuplicate::Print(std::ostream& out) const
{
    out << "\n\nError: Duplicate parameter:\n" << Indent << ParamName() << ").\n\n";
}

void TxtParamInvalidValue::Print(std::ostream& out) const
{
    out << "\n\nError: Setting parameter:\n"
        << Indent << ParamName() << "\n"
        << Indent << "to an invalid value:\n"
        << Indent << text_ << ".\n\n";
}

void TxtParamFileNotOpen::Print(std::ostream& out) const
{
    out << "\n\nError: Could not open file " << fileName_ << ".\n\n";
}

void TxtParamUnknownParam::Print(std::ostream& out) const
{
    out << "\n\nError: Unknown parameter:\n" << Indent << name_ << ".\n";
    // A line of 0 means no line is known, and only the name is shown; a hint, when present,
    // follows after `; `.
    if (line_ != 0) {
        out << Indent << "line " << line_;
        if (hint_.empty())
            out << ".\n";
        else
            out << "; " << hint_ << "\n";
    }
    out << "\n";
}

void TxtParamUnknownError::Print(std::ostream& out) const
{
    out << "\n\nError: Syntax or unknown error in parameter file.";
    // The offending line is written, quoted, only when the exception holds one.
    if (line_) out << " Line:\n" << Indent << '"' << *line_ << '"';
    out << "\n\n";
}

template <typename T>
void TxtParamDoubleAssignment<T>::Print(std::ostream& out) const
{
    out << "\n\nError: Duplicate assignment to parameter:\n" << Indent << ParamName() << ".\n";
    out << Indent << "Old value: ";
    // The old value is read from the bound variable at the time of printing.
    Param()->WriteValue(out);
    out << ".\n" << Indent << "New value: ";
    WriteNewValue(*Param(), newValue_, out);
    out << ".\n\n";
}

// Print is defined only in this file, so only these explicitly instantiated types can be linked.
template class TxtParamDoubleAssignment<bool>;
template class TxtParamDoubleAssignment<char>;
template class TxtParamDoubleAssignment<std::int32_t>;
template class TxtParamDoubleAssignment<double>;
template class TxtParamDoubleAssignment<std::string>;
