#include "patterns/NucDictionary.h"

#include "patterns/PatternChars.h"
#include "util/ConsoleUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

// Only this many characters of a line, counted from its first non-blank
// one, take part in name and pattern; a name can therefore have at most
// one character less.
constexpr std::size_t ExaminedLength = 255;

bool IsLineSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

bool IsNameChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 33 && u <= 127;
}

// Skips white space, line breaks included, counting the line feeds into
// lineNumber. False on a hard read error.
bool SkipSpace(std::istream& in, std::size_t& lineNumber)
{
    while (IsLineSpace(in.peek()))
        if (in.get() == '\n') ++lineNumber;
    return !in.bad();
}

// The rest of the physical line without its line break and one trailing
// carriage return. The line is read whole, however long: stopping short
// would make the remainder look like the next line.
bool ReadLine(std::istream& in, std::string& line)
{
    std::getline(in, line);
    if (in.bad()) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

constexpr const char* BadNameCharacter = "the name holds a character that is not printable ASCII";

// What is wrong with an examined line whose name ends at `end` without a
// blank after it.
const char* UnfinishedName(std::string_view text, std::size_t end)
{
    if (end < text.size()) return BadNameCharacter;
    if (text.size() == ExaminedLength) return "the name is longer than 254 characters";
    return "the name has no pattern after it";
}

// Splits an examined line into name and pattern; for an invalid line,
// returns what is wrong with it (null for a valid one). `open` tells
// whether the pattern may go on past the examined text: it ran to its end,
// or its closing quote is missing.
const char* SplitLine(std::string_view text, std::string& name, std::string& pattern, bool& open)
{
    open = false;
    std::size_t pos = 0;
    while (pos < text.size() && IsNameChar(text[pos])) ++pos;
    if (pos == 0) return BadNameCharacter;
    if (pos == text.size() || !IsBlankOrTab(text[pos])) return UnfinishedName(text, pos);
    name.assign(text.substr(0, pos));
    while (pos < text.size() && IsBlankOrTab(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == '"') {
        const std::size_t close = text.find('"', pos + 1);
        pattern.assign(text.substr(pos + 1, close == std::string_view::npos ? std::string_view::npos : close - pos - 1));
        open = close == std::string_view::npos;
        return nullptr;
    }
    std::size_t end = pos;
    while (end < text.size() && !IsBlankOrTab(text[end])) ++end;
    pattern.assign(text.substr(pos, end - pos));
    open = end == text.size();
    return nullptr;
}

// errno is the only trace a failed open or read leaves; 0 says nothing.
std::string SystemReason()
{
    return errno != 0 ? std::string(std::strerror(errno)) : std::string("unknown reason");
}

}  // namespace

bool UppercaseStringsCmp::operator()(std::string_view a, std::string_view b) const
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto ca = static_cast<signed char>(AsciiUpper(a[i]));
        const auto cb = static_cast<signed char>(AsciiUpper(b[i]));
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

bool CaseInsensitiveStringCompare(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

bool NucDictionary::Read(const std::string& fileName, std::ostream& messages)
{
    errno = 0;
    std::ifstream in(fileName);
    if (!in.is_open()) {
        problems_.assign(1, "the file cannot be opened: " + SystemReason());
        return false;
    }
    return Read(in, messages);
}

bool NucDictionary::Read(const std::string& fileName) { return Read(fileName, std::cout); }

bool NucDictionary::Read(std::istream& in) { return Read(in, std::cout); }

bool NucDictionary::Read(std::istream& in, std::ostream& messages)
{
    problems_.clear();
    errno = 0;
    if (in.bad() || (in.fail() && !in.eof())) return ReadFailed(1);
    std::string line;
    std::size_t lineNumber = 1;
    while (true) {
        if (!SkipSpace(in, lineNumber)) return ReadFailed(lineNumber);
        if (in.peek() == std::char_traits<char>::eof()) return in.bad() ? ReadFailed(lineNumber) : problems_.empty();
        if (!ReadLine(in, line)) return ReadFailed(lineNumber);
        const LineOutcome outcome = TakeLine(line, lineNumber, messages);
        if (outcome == LineOutcome::Ambiguous) return false;
        ++lineNumber;
    }
}

void NucDictionary::AddProblem(std::size_t lineNumber, const std::string& what)
{
    problems_.push_back("line " + std::to_string(lineNumber) + ": " + what);
}

// Before the first line break nothing was read: the file as a whole
// failed (a directory opens, then refuses its first read).
bool NucDictionary::ReadFailed(std::size_t lineNumber)
{
    const std::string what = "the file could not be read: " + SystemReason();
    if (lineNumber <= 1)
        problems_.push_back(what);
    else
        AddProblem(lineNumber, what);
    return false;
}

NucDictionary::LineOutcome NucDictionary::TakeLine(const std::string& line, std::size_t lineNumber,
                                                   std::ostream& messages)
{
    if (line.front() == ';') return LineOutcome::Taken;
    std::string name;
    std::string pattern;
    const std::string_view examined = std::string_view(line).substr(0, ExaminedLength);
    bool open = false;
    if (const char* wrong = SplitLine(examined, name, pattern, open)) {
        AddProblem(lineNumber, wrong);
        return LineOutcome::Invalid;
    }
    // A pattern the limit cuts would be analysed as a shorter, wrong site.
    if (open && line.size() > ExaminedLength && !IsBlankOrTab(line[ExaminedLength])) {
        AddProblem(lineNumber, "the pattern runs past the 255th character of the line, where reading stops");
        return LineOutcome::Invalid;
    }
    const LineOutcome outcome = TakeEntry(name, pattern, messages);
    if (outcome == LineOutcome::Ambiguous)
        AddProblem(lineNumber, "the name " + name + " was given another pattern before");
    return outcome;
}

NucDictionary::LineOutcome NucDictionary::TakeEntry(const std::string& name, const std::string& pattern,
                                                    std::ostream& messages)
{
    const auto existing = entries_.find(name);
    if (existing != entries_.end()) {
        if (!CaseInsensitiveStringCompare(existing->second, pattern)) {
            ConsoleMessage_AmbiguousPattern(messages, name);
            return LineOutcome::Ambiguous;
        }
        ConsoleMessage_DuplicatePattern(messages, name);
        return LineOutcome::Taken;
    }
    if (const std::string* keptName = GetName(pattern)) {
        duplicates_.Add(*keptName, name);
        ConsoleMessage_EqualPattern(messages, pattern, *keptName, name);
        return LineOutcome::Taken;
    }
    entries_.emplace(name, pattern);
    return LineOutcome::Taken;
}

const std::string* NucDictionary::GetPattern(std::string_view name) const
{
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

const std::string* NucDictionary::StoredName(std::string_view name) const
{
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->first;
}

const std::string* NucDictionary::GetName(std::string_view pattern) const
{
    for (const auto& entry : entries_)
        if (CaseInsensitiveStringCompare(entry.second, pattern)) return &entry.first;
    return nullptr;
}

const std::string* NucDictionary::KeptNameOfDuplicate(std::string_view name) const
{
    for (const NucDuplicates::Pair& pair : duplicates_.Pairs())
        if (CaseInsensitiveStringCompare(pair.Duplicate, name)) {
            const auto kept = entries_.find(pair.KeptName);
            if (kept != entries_.end()) return &kept->first;
        }
    return nullptr;
}
