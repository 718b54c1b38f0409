#pragma once
// One run per results directory: a lock file holding the process id of
// the run that owns the directory, made with O_EXCL so that of two runs
// starting together exactly one gets it. The file is removed when the lock
// goes; a lock left by a process that no longer exists (a killed run) is
// taken over.

#include <string>

class DirectoryLock {
public:
    // The lock file's name inside a locked directory.
    static constexpr const char* FileName = "quorin-run.lock";

    DirectoryLock() = default;
    ~DirectoryLock() { Release(); }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Locks `directory` (empty: the working directory). While a live
    // process holds it, throws a RunError naming the directory and that
    // process; any other failure throws a RunError with the system's reason.
    void Take(const std::string& directory);
    // Removes the lock file, if this object holds one.
    void Release();

private:
    std::string path_;  // empty: no lock held
};
