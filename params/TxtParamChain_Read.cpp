// The parameter file reader. A line is a name, blanks or tabs and a value
// (in double quotes when it holds blanks); lines starting with ';' are
// comments. Lines are read whole, whatever their length.
#include "params/TxtParamChain.h"
#include "params/TxtParamExcept.h"

#include "util/TxtUtils.h"

#include <fstream>
#include <istream>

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

}  // namespace

void TxtParamChain::ReadFromFile(const std::string& fileName)
{
    std::ifstream in(fileName);
    // A directory opens like a file but fails its first read: for the user
    // it is a file that cannot be opened, not a syntax error.
    if (!in.is_open() || (in.peek(), in.bad())) throw TxtParamFileNotOpen(fileName);
    ReadFromStream(in);
}

void TxtParamChain::ReadFromStream(std::istream& in)
{
    while (true) {
        in >> std::ws;
        if (in.bad()) throw TxtParamUnknownError();
        if (in.eof()) return;
        std::string line;
        std::getline(in, line);
        if (in.bad()) throw TxtParamUnknownError(line);
        RemoveTrailing_CR_NL(line);
        ReadLine(line);
    }
}

void TxtParamChain::ReadLine(const std::string& line)
{
    if (line.empty() || line[0] == ';') return;
    const std::size_t nameEnd = std::min(line.find_first_not_of(NameCharacters), line.size());
    if (nameEnd == 0) throw TxtParamUnknownError(line);
    const std::string name = line.substr(0, nameEnd);
    if (nameEnd == line.size()) throw TxtParamUnknownParam(name);
    if (line[nameEnd] != ' ' && line[nameEnd] != '\t') throw TxtParamUnknownError(line);
    const std::string value = ExtractValue(line, nameEnd);
    TxtParam* param = FindParam(name);
    if (param == nullptr) throw TxtParamUnknownParam(name);
    param->SetFromText(value);
}
