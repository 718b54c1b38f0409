/*
 * Registers parameters, finds them and lists them. Each AddParam form first appends a record
 * through Append, which refuses a name already taken, and only then stores the default in the
 * bound variable or empties a list. Counts and listings walk params_ in registration order and
 * decide by each record's IsDefault and Required flags. The listing by category visits categories
 * in ascending number by asking again and again for the next larger category present.
 */
#include "params/TxtParamChain.h"

#include "params/TxtParamExcept.h"
#include "util/TxtUtils.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace {

// The titles passed to WriteBanner end in their own line feed, so a banner is a rule, the title
// line, a rule and a blank line.
constexpr const char* BannerRule = "==================================================\n";
constexpr const char* CategoryRule = "************************************************************\n";

void WriteBanner(std::ostream& out, const char* title)
{
    out << BannerRule << title << BannerRule << '\n';
}

void WriteCategoryHeader(std::ostream& out, const char* categoryName)
{
    out << "\n\n" << CategoryRule << "*\n*\n*   " << categoryName << "\n*\n*\n" << CategoryRule << "\n\n";
}

void WriteEntry(std::ostream& out, const TxtParam& param)
{
    param.WriteToStream(out);
    out << "\n\n";
}

}  // namespace

void TxtParamChain::Append(const std::string& name, const std::string& categoryName, std::int32_t category,
                           TxtParamTarget target, bool required, const TxtParamDict* dict)
{
    // The check comes before emplace_back: on a duplicate nothing is added, and the exception
    // carries the record already registered. The search is linear, so registering n names costs on
    // the order of n² comparisons.
    if (const TxtParam* existing = FindParam(name)) throw TxtParamDuplicate(existing);
    params_.emplace_back(name, categoryName, category, target, required, dict);
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             std::int32_t defaultValue, std::int32_t& variable, bool required,
                             const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    // The default is assigned after Append, so a duplicate name throws before the variable is
    // touched.
    variable = defaultValue;
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             bool defaultValue, bool& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    variable = defaultValue;
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             double defaultValue, double& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    variable = defaultValue;
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             char defaultValue, char& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    variable = defaultValue;
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             const std::string& defaultValue, std::string& variable, bool required)
{
    Append(name, categoryName, category, &variable, required, nullptr);
    variable = defaultValue;
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             std::vector<std::int32_t>& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    // Lists have no default; registration empties them so that the reader's appends start from
    // nothing.
    variable.clear();
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             std::vector<double>& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    variable.clear();
}

void TxtParamChain::AddParam(const std::string& name, const std::string& categoryName, std::int32_t category,
                             std::vector<std::string>& variable, bool required, const TxtParamDict* dict)
{
    Append(name, categoryName, category, &variable, required, dict);
    variable.clear();
}

std::string TxtParamChain::ClosestName(const std::string& name) const
{
    std::vector<std::string> names;
    names.reserve(params_.size());
    // Names are gathered in registration order. Only the first result of ClosestNames is returned,
    // and an empty string when it returns none.
    for (const TxtParam& param : params_) names.push_back(param.Name());
    const std::vector<std::string> closest = ClosestNames(name, names);
    return closest.empty() ? std::string() : closest.front();
}

TxtParam* TxtParamChain::FindParam(const std::string& name)
{
    // Exact, case-sensitive comparison; Append refuses duplicates, so at most one record matches.
    const auto found = std::find_if(params_.begin(), params_.end(), [&](const TxtParam& p) { return p.Name() == name; });
    return found == params_.end() ? nullptr : &*found;
}

const TxtParam* TxtParamChain::FindParam(const std::string& name) const
{
    // The const form reuses the non-const search only to share the code, and the record comes back
    // const.
    return const_cast<TxtParamChain*>(this)->FindParam(name);
}

int TxtParamChain::CountDefaults() const
{
    // Counts the records whose variable still holds its registered default, as shown by the
    // IsDefault flag.
    return static_cast<int>(std::count_if(params_.begin(), params_.end(), [](const TxtParam& p) { return p.IsDefault(); }));
}

// A record is either at its default or not, so the non-defaults are all the remaining records.
int TxtParamChain::CountNonDefaults() const { return static_cast<int>(params_.size()) - CountDefaults(); }

int TxtParamChain::CountRequiredNonSet() const
{
    // Required parameters still at their default; a parameter that Waive has released no longer
    // counts here.
    return static_cast<int>(std::count_if(params_.begin(), params_.end(),
                                          [](const TxtParam& p) { return p.IsDefault() && p.Required(); }));
}

std::int32_t TxtParamChain::FindFirstCategoryGreaterThan(std::int32_t category) const
{
    // INT32_MAX doubles as "none". Because both comparisons are strict, a category of exactly
    // INT32_MAX is never returned. Example: with categories {3, 1, 7} and `category` 1, the result
    // is 3.
    std::int32_t next = std::numeric_limits<std::int32_t>::max();
    for (const TxtParam& p : params_)
        if (p.Category() > category && p.Category() < next) next = p.Category();
    return next;
}

const char* TxtParamChain::FindCategoryName(std::int32_t category) const
{
    // The first record of the category in registration order supplies the name, so records of one
    // category with different names show only the first.
    for (const TxtParam& p : params_)
        if (p.Category() == category) return p.CategoryName().c_str();
    return nullptr;
}

std::vector<const TxtParam*> TxtParamChain::NonDefaultParams() const
{
    std::vector<const TxtParam*> changed;
    // The deque keeps records at their addresses, so these pointers stay valid while more
    // parameters are appended.
    for (const TxtParam& p : params_)
        if (!p.IsDefault()) changed.push_back(&p);
    return changed;
}

void TxtParamChain::WriteToStream(std::ostream& out) const
{
    // Three sections, each written only when it is non-empty: user-set, defaults, then required
    // but unset. A required record at its default appears in both of the last two. The closing
    // rule is always written.
    if (CountNonDefaults() > 0) {
        WriteBanner(out, "=       List of parameters set by the user       =\n");
        for (const TxtParam& p : params_)
            if (!p.IsDefault()) WriteEntry(out, p);
    }
    if (CountDefaults() > 0) {
        WriteBanner(out, "=           List of default parameters           =\n");
        for (const TxtParam& p : params_)
            if (p.IsDefault()) WriteEntry(out, p);
    }
    if (CountRequiredNonSet() > 0) {
        WriteBanner(out, "=  List of REQUIRED parameters that are NOT set  =\n");
        for (const TxtParam& p : params_)
            if (p.IsDefault() && p.Required()) out << p.Name() << "\n\n";
    }
    out << BannerRule;
}

void TxtParamChain::WriteComprehensiveToStream(std::ostream& out) const
{
    // Matches FindFirstCategoryGreaterThan's "none" value, which ends the loop.
    constexpr std::int32_t NoCategory = std::numeric_limits<std::int32_t>::max();
    // Starting above -1 means negative categories are never listed; categories {2, 0, 5} are
    // visited as 0, 2, 5.
    for (std::int32_t category = FindFirstCategoryGreaterThan(-1); category != NoCategory;
         category = FindFirstCategoryGreaterThan(category)) {
        // The category was found on a record, so FindCategoryName finds it too and never returns
        // null here.
        WriteCategoryHeader(out, FindCategoryName(category));
        for (const TxtParam& p : params_) {
            if (p.Category() != category) continue;
            out << (p.IsDefault() ? "(default value)\n" : "(set by the user)\n");
            WriteEntry(out, p);
        }
    }
}
