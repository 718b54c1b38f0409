#pragma once
// The one way a library stops the run: it throws a RunError carrying the
// text the user is to see, and the driver in app/ shows it on the console
// and in the transcript and ends the process with AbortExitStatus. Nothing
// below app/ ends the process itself, so every stop goes through the same
// place and a test can catch what would have stopped the run.

#include <stdexcept>
#include <string>

constexpr const char* AbortTrailer = "\n\nProgram execution is aborted.\n\n";
// Exit status of every orderly stop: scripts must see the failure.
constexpr int AbortExitStatus = 1;

class RunError : public std::runtime_error {
public:
    enum class Form {
        // "\n" + message + AbortTrailer: the orderly abort.
        Abort,
        // The message as it stands: usage and parameter-file errors,
        // whose texts carry their own layout and no trailer.
        Verbatim,
        // As Abort, but on standard error: standard output itself failed.
        AbortOnStandardError,
    };

    // `message` is the bare text ("ERROR: No Forward Primer specified."),
    // which what() returns too.
    explicit RunError(const std::string& message, Form form = Form::Abort);

    // Everything the stop shows, layout and trailer included.
    std::string Text() const;
    Form Shape() const { return form_; }

private:
    Form form_;
};
