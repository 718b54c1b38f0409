/*
 * Produces the program's console text outside the reports: the title box, the parameter-file
 * prompt, the usage stop and the pattern-dictionary warnings. ObtainParameterFileName picks
 * between prompting on standard input and taking argv[1], and ends any other argument count by
 * throwing a verbatim RunError built from the usage text. Each warning has a form writing to a
 * given stream and a form that forwards to std::cout, with the text built once in the anonymous
 * namespace. LOC builds the environment locale on its first call and every later caller shares
 * that object.
 */
#include "util/ConsoleUtils.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <stdexcept>


namespace {

std::locale EnvironmentLocale()
{
    // std::locale("") throws std::runtime_error when the environment names a locale the system
    // lacks; the classic locale keeps the run going.
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

void WriteBoxLine(std::ostream& out, const std::string& text)
{
    // Five spaces on each side plus two asterisks: a 44-character text gives 1 + 5 + 44 + 5 + 1 =
    // 56 columns, the width of the star rows.
    out << "*     " << text << "     *\n";
}

void WriteBoxBlankLine(std::ostream& out, std::size_t width)
{
    // width + 10 spaces between two asterisks is width + 12 columns, matching the star rows built
    // in ProgramTitle.
    out << '*' << std::string(width + 10, ' ') << "*\n";
}

// Cuts only after the last backslash: "C:\bin\quorin.exe" gives "quorin.exe", while a path with
// forward slashes is kept whole; a null argv0 gives an empty name.
std::string ProgramName(const char* argv0)
{
    const std::string name = argv0 != nullptr ? argv0 : "";
    const std::size_t slash = name.rfind('\\');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// [[noreturn]] lets ObtainParameterFileName end on this call without a return statement after it.
[[noreturn]] void UsageError(const char* argv0, const std::string& exampleName)
{
    std::ostringstream text;
    text << "\nERROR: invalid command line syntax.\n\n"
         << "Proper usage is: " << ProgramName(argv0) << " \"parameter_file_name\"\n\n"
         << "where \"parameter_file_name\" specifies name of the file with\n"
         << "specified parameters (please, see " << exampleName << " for example).\n\n";
    throw RunError(text.str(), RunError::Form::Verbatim);
}

std::string DuplicatePatternText(const std::string& name)
{
    return "\n*****     WARNING: duplicate pattern with name: " + name + " (ignoring second definition)\n";
}

std::string AmbiguousPatternText(const std::string& name)
{
    return "\n*****     ERROR: ambiguous pattern: " + name + " (two different definitions with the same name)\n";
}

std::string EqualPatternText(const std::string& pattern, const std::string& keptName, const std::string& newName)
{
    return "\n*****     WARNING: pattern: " + pattern + " with name: " + newName + " already exists with name: " +
           keptName + " (ignoring second definition)\n";
}

}  // namespace

// A function-local static is initialised once, on first use, and that initialisation is
// thread-safe in C++11 and later.
const std::locale& LOC()
{
    static const std::locale environment = EnvironmentLocale();
    return environment;
}

void ProgramTitle(std::ostream& out, const std::string& nameText, const std::string& titleLine)
{
    // The longer text sets the width, so two 44-character lines give rows of 56 asterisks.
    const std::size_t width = std::max(nameText.size(), titleLine.size());
    const std::string stars(width + 12, '*');
    out << "\n\n" << stars << '\n';
    WriteBoxBlankLine(out, width);
    WriteBoxLine(out, nameText);
    WriteBoxBlankLine(out, width);
    WriteBoxLine(out, titleLine);
    WriteBoxBlankLine(out, width);
    out << stars << '\n';
    out << "\n\nDeveloped by:\n"
        << "   The Quorin developers\n"
        << "   In-silico PCR and terminal restriction fragments\n"
        << "\n\n";
    out << stars << "\n\n";
}

ParameterFileChoice ObtainParameterFileName(int argc, const char* const* argv, const std::string& exampleName)
{
    // No arguments beyond the program name: the run is interactive and the name comes from
    // standard input.
    if (argc == 1) {
        ParameterFileChoice choice{{}, true};
        std::cout << "\nEnter name of the parameters file: " << std::flush;
        // operator>> stops at whitespace, so a name typed with a space is cut at it; at end of
        // input FileName stays empty.
        std::cin >> choice.FileName;
        std::cout << "\n\n";
        return choice;
    }
    if (argc == 2) return {argv[1], false};
    // argc can be 0, in which case argv[0] is not read and the usage text shows an empty program
    // name.
    UsageError(argc > 0 ? argv[0] : nullptr, exampleName);
}

void ConsoleMessage_DuplicatePattern(std::ostream& stream, const std::string& name)
{
    stream << DuplicatePatternText(name);
}

void ConsoleMessage_DuplicatePattern(const std::string& name) { ConsoleMessage_DuplicatePattern(std::cout, name); }

void ConsoleMessage_AmbiguousPattern(std::ostream& stream, const std::string& name)
{
    stream << AmbiguousPatternText(name);
}

void ConsoleMessage_AmbiguousPattern(const std::string& name) { ConsoleMessage_AmbiguousPattern(std::cout, name); }

void ConsoleMessage_EqualPattern(std::ostream& stream, const std::string& pattern, const std::string& keptName,
                                 const std::string& newName)
{
    stream << EqualPatternText(pattern, keptName, newName);
}

void ConsoleMessage_EqualPattern(const std::string& pattern, const std::string& keptName, const std::string& newName)
{
    ConsoleMessage_EqualPattern(std::cout, pattern, keptName, newName);
}

void WaitAnyKeyWithMessage(bool interactive)
{
    // Only prints the message; neither function reads a key, so batch and interactive runs both
    // continue at once.
    if (interactive) std::cout << "Press any key to continue...\n";
}

void WaitAnyKey() {}
