/*
 * Runs RunQuorin inside the test process from the given working directory, with a command line
 * built from the arguments, the given text on standard input, and standard output and error
 * captured into one string.
 */
#include "run/InProcessRun.h"

#include "app/run/RunQuorin.h"
#include "support/ConsoleCapture.h"

#include <boost/filesystem.hpp>

#include <iostream>
#include <sstream>

namespace {

namespace fs = boost::filesystem;

// The working directory of the test process, restored when in scope ends.
class WorkingDirectory {
public:
    // saved_ is set in the initializer list before the body changes the directory, so the
    // destructor always returns to the directory that was current before.
    explicit WorkingDirectory(const std::string& directory) : saved_(fs::current_path())
    {
        fs::current_path(directory);
    }
    ~WorkingDirectory() { fs::current_path(saved_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    fs::path saved_;
};

}  // namespace

CommandResult RunInProcess(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                           const std::string& input)
{
    std::vector<const char*> argv{"quorin"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream keyboard(input);
    std::ostringstream console;
    CommandResult result;
    {
        WorkingDirectory here(workingDirectory);
        StreamRedirect in(std::cin, keyboard.rdbuf());
        StreamRedirect out(std::cout, console.rdbuf());
        // Standard error shares the console's buffer, so both streams land in one text in the
        // order written.
        StreamRedirect err(std::cerr, console.rdbuf());
        result.exitStatus = RunQuorin(static_cast<int>(argv.size()), argv.data());
    }
    // The block has already closed, so the streams and the directory are restored before the
    // captured text is read.
    result.output = console.str();
    return result;
}
