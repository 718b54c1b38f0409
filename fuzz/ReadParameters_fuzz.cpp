// Reads a fuzzed parameter file into a chain that holds one parameter of
// every kind (short names, so that the fuzzer finds them), with symbolic
// values for the numbers. Reading may only fail with the parameter engine's
// own exceptions; both listings are written afterwards either way.

#include "FuzzSupport.h"

#include "params/TxtParams.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

const TxtParamDict IntegerWords = {{"NO", "-1"}, {"ALL", "0"}, {"MANY", "2147483647"}};
const TxtParamDict RealWords = {{"HALF", "0.5"}, {"NONE", "0"}};

struct Variables {
    std::int32_t integer = 0;
    bool boolean = false;
    double real = 0;
    char character = 'x';
    std::string text;
    std::vector<std::int32_t> integers;
    std::vector<double> reals;
    std::vector<std::string> texts;
};

void Register(TxtParamChain& chain, Variables& v)
{
    chain.AddParam("i", "Numbers", 2, 7, v.integer, false, &IntegerWords);
    chain.AddParam("b", "Switches", 1, true, v.boolean, true, nullptr);
    chain.AddParam("d", "Numbers", 2, 1.5, v.real, false, &RealWords);
    chain.AddParam("c", "Switches", 1, 'c', v.character, false, nullptr);
    chain.AddParam("s", "Texts", 3, "default", v.text, false);
    chain.AddParam("il", "Numbers", 2, v.integers, false, &IntegerWords);
    chain.AddParam("dl", "Numbers", 2, v.reals, false, &RealWords);
    chain.AddParam("sl", "Texts", -5, v.texts, true, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Variables variables;
    TxtParamChain chain;
    Register(chain, variables);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    try {
        chain.ReadFromStream(in);
    } catch (const TxtParamExcept& error) {
        error.Print(out);
    }
    FUZZ_CHECK(chain.CountDefaults() + chain.CountNonDefaults() == 8);
    chain.WriteToStream(out);
    chain.WriteComprehensiveToStream(out);
    return 0;
}
