#include "app/setup/CreatedDirectories.h"

#include "util/FileName.h"

void CreatedDirectories::Create(const std::string& directory)
{
    if (CreateDirectory(directory)) directories_.push_back(directory);
}

void CreatedDirectories::RemoveAll()
{
    for (auto directory = directories_.rbegin(); directory != directories_.rend(); ++directory)
        RemoveDirectoryTree(*directory);
    directories_.clear();
}
