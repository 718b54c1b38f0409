/*
 * Builds the shared test chain, binding each member of TestChain to a parameter with a name,
 * category name and number, default, required flag and optional symbol dictionary, and turns one
 * read of a parameter text into a short outcome string for the table-driven tests.
 */
#include "TestChain.h"

#include <sstream>

// Files, the only parameter registered as required, gets no default value.
TestChain::TestChain()
{
    // Categories registered out of order: listings must sort them.
    Chain.AddParam("Files", "Input", 1, Files, true, nullptr);
    // Registration writes the default into the member at once, so Count is 4 before anything is
    // read.
    Chain.AddParam("Count", "Numbers", 3, 4, Count, false, nullptr);
    Chain.AddParam("Limit", "Numbers", 3, -1, Limit, false, &NoLimit);
    Chain.AddParam("Histos", "Output", 4, 0, Histos, false, &AllOrNone);
    Chain.AddParam("Flag", "Input", 1, false, Flag, false, nullptr);
    Chain.AddParam("Ratio", "Numbers", 3, 0.5, Ratio, false, &Half);
    Chain.AddParam("Letter", "Output", 4, 'x', Letter, false, nullptr);
    Chain.AddParam("Title", "Output", 4, std::string(), Title, false);
    Chain.AddParam("Numbers", "Numbers", 3, Numbers, false, &NoLimit);
    Chain.AddParam("Reals", "Numbers", 3, Reals, false, nullptr);
}

std::string ReadOutcome(const std::string& fileText, const std::string& param)
{
    TestChain test;
    std::istringstream in(fileText);
    try {
        test.Chain.ReadFromStream(in);
    } catch (const TxtParamInvalidValue& e) {
        return "invalid " + e.Param()->Name() + ": " + e.Text();
    } catch (const TxtParamUnknownParam& e) {
        return "unknown " + e.Name();
    } catch (const TxtParamUnknownError& e) {
        // Line() is checked before it is dereferenced; an error without a stored line yields just
        // syntax.
        return e.Line() ? "syntax " + *e.Line() : "syntax";
    } catch (const TxtParamExcept& e) {
        std::ostringstream text;
        e.Print(text);
        return text.str();
    }
    const TxtParam* found = test.Chain.FindParam(param);
    if (found == nullptr) return "no parameter " + param;
    std::ostringstream listing;
    found->WriteToStream(listing);
    // IsDefault tells whether the text assigned the parameter, even when the value equals its
    // default.
    return (found->IsDefault() ? "default " : "set ") + listing.str();
}
