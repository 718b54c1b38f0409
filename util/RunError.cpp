/*
 * Builds the text a stop shows: Verbatim as it stands, every other form framed by the abort
 * trailer.
 */
#include "util/RunError.h"

RunError::RunError(const std::string& message, Form form) : std::runtime_error(message), form_(form) {}

std::string RunError::Text() const
{
    if (form_ == Form::Verbatim) return what();
    return "\n" + std::string(what()) + AbortTrailer;
}
