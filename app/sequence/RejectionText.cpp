/*
 * Turns a reader's RecordRejection into the one-line reason printed under an invalid record,
 * prefixed by its line number. A refused character is shown both as text and in hex, and its
 * message names the Max_DNA_Degeneration setting, plus Read_U_As_T when that setting is off and
 * the letter is a U.
 */
#include "app/sequence/RejectionText.h"

#include "nucleotide/Nucleotide64.h"

#include <cstdio>

namespace {

// Two uppercase hex digits after "0x", as in "0x5A" for 'Z'; the 8-byte buffer holds those four
// characters and the terminator.
std::string Hex(unsigned char c)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", c);
    return text;
}

// The character as the user would search for it in an editor.
std::string Shown(unsigned char c)
{
    // Only printable ASCII is quoted; control bytes and bytes from 0x7F up are shown in hex alone,
    // so a tab or a non-ASCII byte cannot garble the message.
    const bool printable = c >= 0x20 && c < 0x7F;
    if (!printable) return "the byte " + Hex(c);
    return "'" + std::string(1, static_cast<char>(c)) + "' (" + Hex(c) + ")";
}

// A letter the run refuses only because of a setting names that setting.
std::string RefusedCharacterText(unsigned char c, const SequenceReading& reading)
{
    std::string text = Shown(c) + " is not a nucleotide letter accepted by Max_DNA_Degeneration " +
                       std::to_string(DegeneracyIndex(reading.MaxDegeneration));
    if ((c == 'U' || c == 'u') && !reading.UAsT) text += " with Read_U_As_T NO";
    return text;
}

}  // namespace

std::string RejectionText(const RecordRejection& rejection, const SequenceReading& reading)
{
    const std::string where = "line " + std::to_string(rejection.line) + ": ";
    switch (rejection.cause) {
    case RecordRejection::Cause::RefusedCharacter: return where + RefusedCharacterText(rejection.character, reading);
    case RecordRejection::Cause::BlankCountTooLarge:
        return where + "the count of alignment blanks does not fit 32 bits";
    case RecordRejection::Cause::CarriageReturnLineEnds:
        return where + "lines end with a carriage return alone; convert the file to Unix or Windows line ends";
    case RecordRejection::Cause::ReadError: return where + "the line could not be read";
    case RecordRejection::Cause::TooManyBases:
        return where + "the record holds more than " + std::to_string(rejection.limit) +
               " bases (Max_Record_Length)";
    // None, and any cause without a case here, leaves the switch and gets the generic text below.
    case RecordRejection::Cause::None: break;
    }
    return where + "not a sequence record";
}
