#pragma once
// Everything the program says on the console outside the reports: the
// title box, the parameter-file prompt and the dictionary warnings.
// Console output is never copied to the transcript automatically; the
// forms that take a stream write there too. Stops are RunErrors.

#include "util/RunError.h"

#include <iostream>
#include <locale>
#include <ostream>
#include <string>

// The two text lines of the title box. Both are 44 characters long: the box
// does not pad its lines, so only texts of equal length give it a straight
// right border (56 columns wide).
constexpr const char* ProgramDescriptiveName = "     In-silico PCR and T-RF prediction      ";
constexpr const char* ProgramTitleLine = "   Quorin: version 3.5, date 2009_Apr_30    ";
static_assert(std::char_traits<char>::length(ProgramDescriptiveName) ==
                  std::char_traits<char>::length(ProgramTitleLine),
              "the title box is straight only for texts of equal length");

// The environment's locale (the locale of the empty name), made on first
// use; the classic locale when the environment names one that does not exist.
const std::locale& LOC();

// Box of asterisks around nameText and titleLine, then the credits. The
// run set-up writes it to the console and then to the transcript.
void ProgramTitle(std::ostream& out, const std::string& nameText, const std::string& titleLine);

// The parameter file name and how it was obtained.
struct ParameterFileChoice {
    std::string FileName;
    bool Interactive = false;  // asked for at the prompt
};

// argc 1: asks for the name on standard input (an interactive run);
// argc 2: takes argv[1]; otherwise throws a verbatim RunError holding the
// usage text.
ParameterFileChoice ObtainParameterFileName(int argc, const char* const* argv, const std::string& exampleName);

// Dictionary warnings: the stream form writes only to that stream, the
// other only to the console.
void ConsoleMessage_DuplicatePattern(std::ostream& stream, const std::string& name);
void ConsoleMessage_DuplicatePattern(const std::string& name);
void ConsoleMessage_AmbiguousPattern(std::ostream& stream, const std::string& name);
void ConsoleMessage_AmbiguousPattern(const std::string& name);
void ConsoleMessage_EqualPattern(std::ostream& stream, const std::string& pattern, const std::string& keptName,
                                 const std::string& newName);
void ConsoleMessage_EqualPattern(const std::string& pattern, const std::string& keptName, const std::string& newName);

// The pieces on the console, then in `transcript`, each stream formatting
// numbers by its own locale.
template <typename... Pieces>
void TellConsoleAndTranscript(std::ostream& transcript, const Pieces&... pieces)
{
    (std::cout << ... << pieces);
    (transcript << ... << pieces);
}

// Batch runs never wait: these only say so in an interactive run.
void WaitAnyKeyWithMessage(bool interactive);
void WaitAnyKey();
