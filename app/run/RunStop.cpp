/*
 * Shows a RunError on the stream its form picks and in the transcript, then gives the exit status.
 */
#include "app/run/RunStop.h"

#include <string>

int ReportStop(const RunError& error, std::ostream& console, std::ostream& standardError, std::ostream* transcript)
{
    const std::string text = error.Text();
    std::ostream& shown = error.Shape() == RunError::Form::AbortOnStandardError ? standardError : console;
    shown << text;
    shown.flush();
    if (transcript != nullptr) {
        *transcript << text;
        transcript->flush();
    }
    // Every form of stop yields the same status.
    return AbortExitStatus;
}
