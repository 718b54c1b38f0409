#include "app/run/CommandLine.h"

#include "util/ConsoleUtils.h"

#include <iostream>
#include <string>

namespace {

// Short by design: the README and docs/parameters.md carry the rest. The
// drawing shows what the reported lengths cover on the strand on which
// the primers matched (both primer sites are part of the amplicon).
constexpr const char* HelpText =
    "Usage: quorin PARAMETER_FILE   run the analysis described in PARAMETER_FILE\n"
    "       quorin                  ask for the parameter file name\n"
    "       quorin --help           show this text\n"
    "       quorin --version        show the version line\n"
    "\n"
    "In-silico PCR and T-RF prediction: finds the forward and reverse primer\n"
    "sites in every sequence of the FASTA files named in PARAMETER_FILE, cuts\n"
    "each amplicon with every restriction enzyme and writes ranked reports of\n"
    "amplicon and terminal restriction fragment (T-RF) lengths, in bp, into a\n"
    "results directory.\n"
    "\n"
    "  5'-[forward primer]------G^AATTC----------[reverse primer]-3'\n"
    "     |<-- forward T-RF --->|\n"
    "                                 |<---- reverse T-RF ----->|\n"
    "     |<----------------- amplicon length ----------------->|\n"
    "\n"
    "PARAMETER_FILE holds one parameter per line: a name, blanks, a value\n"
    "(in double quotes when it holds blanks); lines starting with ';' are\n"
    "comments. Relative file names in it are taken from the working\n"
    "directory, so run quorin from the folder they are relative to.\n"
    "Exit status: 0 when the run completed, 1 after any error message.\n"
    "\n"
    "See README.md in the Quorin source folder, docs/parameters.md for every\n"
    "parameter and examples/Quorin_params.txt for a commented example.\n";

// The title line is padded for the title box; scripts that read the
// version want the bare text.
std::string VersionLine()
{
    const std::string title = ProgramTitleLine;
    const std::size_t first = title.find_first_not_of(' ');
    const std::size_t last = title.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : title.substr(first, last - first + 1);
}

}  // namespace

bool HandleInformationalOption(int argc, const char* const* argv)
{
    if (argc != 2 || argv == nullptr || argv[1] == nullptr) return false;
    const std::string option = argv[1];
    if (option == "--help") {
        std::cout << HelpText << std::flush;
        return true;
    }
    if (option == "--version") {
        std::cout << VersionLine() << '\n' << std::flush;
        return true;
    }
    return false;
}
