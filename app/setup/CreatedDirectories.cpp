/*
 * Records each directory this run's set-up makes so that a stopped set-up can remove them again,
 * except those handed to Keep.
 */
#include "app/setup/CreatedDirectories.h"

#include "util/FileName.h"

#include <algorithm>

bool CreatedDirectories::Create(const std::string& directory)
{
    if (!CreateDirectory(directory)) return false;
    directories_.push_back(directory);
    return true;
}

void CreatedDirectories::Keep(const std::string& directory)
{
    directories_.erase(std::remove(directories_.begin(), directories_.end(), directory), directories_.end());
}

void CreatedDirectories::RemoveAll()
{
    // Newest first: a directory made inside an earlier one goes before its parent.
    for (auto directory = directories_.rbegin(); directory != directories_.rend(); ++directory)
        RemoveDirectoryTree(*directory);
    directories_.clear();
}
