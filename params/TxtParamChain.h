#pragma once
// The registered parameters in registration order: every lookup, count
// and listing follows that order. The chain owns its records, never the
// bound variables or the dictionaries.

#include "params/TxtParam.h"

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

class TxtParamChain {
public:
    // Each form stores the default into the variable (lists are emptied),
    // appends a record still at its default and throws TxtParamDuplicate
    // (carrying the registered parameter) when the name is taken.
    // `dict` (may be null) must outlive every read and write of the chain.
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  std::int32_t defaultValue, std::int32_t& variable, bool required, const TxtParamDict* dict);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category, bool defaultValue,
                  bool& variable, bool required, const TxtParamDict* dict);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  double defaultValue, double& variable, bool required, const TxtParamDict* dict);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category, char defaultValue,
                  char& variable, bool required, const TxtParamDict* dict);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  const std::string& defaultValue, std::string& variable, bool required);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  std::vector<std::int32_t>& variable, bool required, const TxtParamDict* dict);
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  std::vector<double>& variable, bool required, const TxtParamDict* dict);
    // The reader never consults `dict` for a string list.
    void AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                  std::vector<std::string>& variable, bool required, const TxtParamDict* dict);

    // The registered name nearest to `name` by CaseInsensitiveEditDistance,
    // the first in registration order among equals; empty when none is
    // near enough to be a likely typo.
    std::string ClosestName(const std::string& name) const;
    // Exact, case-sensitive name; null when not registered.
    TxtParam* FindParam(const std::string& name);
    const TxtParam* FindParam(const std::string& name) const;
    // The parameters set to another value than their default, in
    // registration order (the records stay owned by the chain).
    std::vector<const TxtParam*> NonDefaultParams() const;
    int CountDefaults() const;
    int CountNonDefaults() const;
    int CountRequiredNonSet() const;
    // Smallest category greater than `category`; 2147483647 when none.
    std::int32_t FindFirstCategoryGreaterThan(std::int32_t category) const;
    // Category name of the first parameter of `category`; null when none.
    const char* FindCategoryName(std::int32_t category) const;

    // Reads a parameter file and returns its text as read. The file is read
    // once: it may be a pipe (`quorin <(...)`). The first error ends reading
    // with one of the TxtParamExcept family; the variables keep what was
    // assigned before.
    std::string ReadFromFile(const std::string& fileName);
    void ReadFromStream(std::istream& in);

    // Grouped listing: parameters set by the user, defaults, required ones not set.
    void WriteToStream(std::ostream& out) const;
    // Listing by category, categories in ascending number.
    void WriteComprehensiveToStream(std::ostream& out) const;

private:
    void Append(const std::string& name, const std::string& categoryName, std::int32_t category,
                TxtParamTarget target, bool required, const TxtParamDict* dict);
    // lineNumber: 1-based, for the messages.
    void ReadLine(const std::string& line, std::size_t lineNumber);

    // A deque keeps every record at its address as the chain grows:
    // exceptions point at records.
    std::deque<TxtParam> params_;
};
