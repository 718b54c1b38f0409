#pragma once
// Symbolic values of numeric parameters, e.g. {"NO" -> "-1"}: the file may
// say NO where the integer -1 is meant, and the listings show -1 as NO.

#include <map>
#include <string>

// Case-insensitive strict weak ordering of NUL-terminated texts: the
// upper-case forms are compared as signed characters, position by position;
// a proper prefix sorts first.
struct UppercaseConstCharCmp {
    bool operator()(const char* a, const char* b) const;
    bool operator()(const std::string& a, const std::string& b) const { return (*this)(a.c_str(), b.c_str()); }
};

// Symbolic name -> text of the number it stands for. Inserting a name that
// is already present (in any case) leaves the map unchanged.
using TxtParamDict = std::map<std::string, std::string, UppercaseConstCharCmp>;
