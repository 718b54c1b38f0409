/*
 * Shows a stopping RunError and returns the abort status, and tracks the directories a set-up made
 * so that RemoveAll can undo them.
 */
#include "app/RunStop.h"

#include "util/FileName.h"

int ReportStop(const RunError& error, std::ostream& console, std::ostream& standardError, std::ostream* transcript)
{
    const std::string text = error.Text();
    // Only the standard-error form goes to standardError; every other form uses console.
    std::ostream& shown = error.Shape() == RunError::Form::AbortOnStandardError ? standardError : console;
    shown << text;
    shown.flush();
    if (transcript != nullptr) {
        *transcript << text;
        transcript->flush();
    }
    return AbortExitStatus;
}

void CreatedDirectories::Create(const std::string& directory)
{
    // A directory that already existed is not listed, so RemoveAll never removes it.
    if (CreateDirectory(directory)) Add(directory);
}

void CreatedDirectories::RemoveAll()
{
    // Reverse order removes nested directories before their parents.
    for (auto directory = directories_.rbegin(); directory != directories_.rend(); ++directory)
        RemoveDirectoryTree(*directory);
    directories_.clear();
}
