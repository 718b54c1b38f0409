/*
 * Drives CreatedDirectories through one sequence: Create on a directory that already holds a file,
 * on new directories below it and below a new root, and on an empty path, then RemoveAll;
 * afterwards only the earlier directory and its file remain.
 */
#include "app/setup/CreatedDirectories.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

namespace {

namespace fs = boost::filesystem;

// Only what the set-up made goes, nested directories included; what was
// there before stays.
TEST(CreatedDirectories, RemovesOnlyWhatItMade)
{
    TempDir dir("created");
    fs::create_directory(dir.File("existing"));
    WriteFile(dir.File("existing/mine.txt"), "mine");
    CreatedDirectories created;
    created.Create(dir.File("existing"));
    created.Create(dir.File("existing/log"));
    created.Create(dir.File("results"));
    created.Create(dir.File("results/log"));
    created.Create("");
    // Written after Create, yet results is expected gone, so removal also takes files added to a
    // made directory.
    WriteFile(dir.File("results/log/p.txt"), "copy");
    created.RemoveAll();
    EXPECT_TRUE(fs::exists(dir.File("existing/mine.txt")));
    EXPECT_FALSE(fs::exists(dir.File("existing/log")));
    EXPECT_FALSE(fs::exists(dir.File("results")));
}

}  // namespace
