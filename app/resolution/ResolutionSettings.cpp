/*
 * Rejects instrument settings that leave nothing to detect, giving the parameter-file names in the
 * message.
 */
#include "app/resolution/ResolutionSettings.h"

#include "util/RunError.h"

#include <string>

void CheckResolutionSettings(const ResolutionSettings& settings)
{
    // Equal bounds pass: the inclusive window then holds exactly one length.
    if (settings.MinLength > settings.MaxLength)
        throw RunError("ERROR: Detection_Min_Length " + std::to_string(settings.MinLength) +
                       " is above Detection_Max_Length " + std::to_string(settings.MaxLength) +
                       ": the detection window holds no length.");
    // A resolution of 0 passes.
    if (settings.Resolution < 0)
        throw RunError("ERROR: Size_Resolution " + std::to_string(settings.Resolution) +
                       " is negative: give the distance in bp (0 or more) at which lengths fall into one peak.");
}
