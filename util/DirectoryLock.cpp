#include "util/DirectoryLock.h"

#include "util/RunError.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Shown(const std::string& directory) { return directory.empty() ? "." : directory; }

// The process id in a lock file; 0 when it holds none (a lock being
// written, or damaged).
long HolderOf(const std::string& path)
{
    std::ifstream in(path);
    long pid = 0;
    in >> pid;
    return in ? pid : 0;
}

// kill with signal 0 asks only whether the process exists; EPERM says it
// does, under another user.
bool IsAlive(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// True when this call made the lock file and wrote its process id.
bool CreateLockFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    const bool written = write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
    close(fd);
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace

void DirectoryLock::Take(const std::string& directory)
{
    const std::string path = directory.empty() ? FileName : directory + "/" + FileName;
    // Twice at most: a stale lock is removed once and taken afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (CreateLockFile(path)) {
            path_ = path;
            return;
        }
        if (errno != EEXIST)
            throw RunError("ERROR: Results directory \"" + Shown(directory) + "\" cannot be locked: " +
                           std::strerror(errno) + ".");
        const long holder = HolderOf(path);
        if (holder == 0 || IsAlive(holder))
            throw RunError("ERROR: Results directory \"" + Shown(directory) + "\" is in use by another run (process " +
                           (holder == 0 ? std::string("unknown") : std::to_string(holder)) +
                           "): wait until it ends, or give this run another Output_Directory_Root.");
        std::remove(path.c_str());
    }
    throw RunError("ERROR: Results directory \"" + Shown(directory) + "\" cannot be locked.");
}

void DirectoryLock::Release()
{
    if (path_.empty()) return;
    std::remove(path_.c_str());
    path_.clear();
}
