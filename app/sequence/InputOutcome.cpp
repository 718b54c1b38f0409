/*
 * Turns the loop's InputOutcome into the error lines that make a run fail. There is one line for
 * unread files and one for an empty analysis, and both can appear together.
 */
#include "app/sequence/InputOutcome.h"

namespace {

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    // For {"a.fas", "b.fas"} this gives "a.fas, b.fas"; an empty list gives an empty text.
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::vector<std::string> InputFailureLines(const InputOutcome& outcome)
{
    std::vector<std::string> lines;
    if (!outcome.unreadFiles.empty()) {
        // The plural follows the total, not the unread count: "1 of 1 DNA file" but "1 of 2 DNA
        // files".
        const std::string files = outcome.fileCount == 1 ? " DNA file" : " DNA files";
        lines.push_back("ERROR: " + std::to_string(outcome.unreadFiles.size()) + " of " +
                        std::to_string(outcome.fileCount) + files + " could not be read: " +
                        Joined(outcome.unreadFiles));
    }
    if (outcome.analysedSequences == 0)
        lines.push_back("ERROR: no valid DNA sequence was analysed: the reports hold no sequence.");
    return lines;
}
