// The parameter file reader. A line is a name, blanks or tabs and a value
// (in double quotes when it holds blanks); lines starting with ';' are
// comments. Lines are read whole, whatever their length.
#include "params/TxtParamChain.h"
#include "params/TxtParamExcept.h"

#include "util/TxtUtils.h"

#include <cctype>
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>

namespace {

constexpr const char* NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr const char* Blanks = " \t";

// The value starting at `pos`: up to the closing quote (optional) when
// quoted, otherwise up to the next blank or tab. The rest is ignored.
std::string ExtractValue(const std::string& line, std::size_t pos)
{
    pos = line.find_first_not_of(Blanks, pos);
    if (pos == std::string::npos) return std::string();
    if (line[pos] == '"') {
        const std::size_t close = line.find('"', pos + 1);
        return line.substr(pos + 1, close == std::string::npos ? std::string::npos : close - pos - 1);
    }
    const std::size_t end = line.find_first_of(Blanks, pos);
    return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

// Skips blanks and empty lines as `in >> std::ws` would, counting the line
// feeds into lineNumber.
void SkipSpace(std::istream& in, std::size_t& lineNumber)
{
    while (true) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof() || !std::isspace(c)) return;
        if (in.get() == '\n') ++lineNumber;
    }
}

// What the user probably meant by an unknown name on line `lineNumber`.
std::string UnknownNameHint(const TxtParamChain& chain, const std::string& name)
{
    if (chain.FindParam(name) != nullptr) return "a value must follow the name.";
    const std::string closest = chain.ClosestName(name);
    return closest.empty() ? std::string() : "did you mean " + closest + "?";
}

}  // namespace

std::string TxtParamChain::ReadFromFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    // A directory opens like a file but fails its first read: for the user
    // it is a file that cannot be opened, not a syntax error.
    if (!in.is_open() || (in.peek(), in.bad())) throw TxtParamFileNotOpen(fileName);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) throw TxtParamUnknownError();
    std::istringstream lines(text);
    ReadFromStream(lines);
    return text;
}

void TxtParamChain::ReadFromStream(std::istream& in)
{
    std::size_t lineNumber = 1;
    while (true) {
        SkipSpace(in, lineNumber);
        if (in.bad()) throw TxtParamUnknownError();
        if (in.peek() == std::char_traits<char>::eof()) return;
        std::string line;
        std::getline(in, line);
        if (in.bad()) throw TxtParamUnknownError(line);
        RemoveTrailing_CR_NL(line);
        ReadLine(line, lineNumber);
        ++lineNumber;
    }
}

void TxtParamChain::ReadLine(const std::string& line, std::size_t lineNumber)
{
    if (line.empty() || line[0] == ';') return;
    const std::size_t nameEnd = std::min(line.find_first_not_of(NameCharacters), line.size());
    if (nameEnd == 0) throw TxtParamUnknownError(line);
    const std::string name = line.substr(0, nameEnd);
    if (nameEnd == line.size()) throw TxtParamUnknownParam(name, lineNumber, UnknownNameHint(*this, name));
    if (line[nameEnd] != ' ' && line[nameEnd] != '\t') throw TxtParamUnknownError(line);
    const std::string value = ExtractValue(line, nameEnd);
    TxtParam* param = FindParam(name);
    if (param == nullptr) throw TxtParamUnknownParam(name, lineNumber, UnknownNameHint(*this, name));
    param->SetFromText(value);
}
