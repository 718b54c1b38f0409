#pragma once
// The clean-up of a set-up that did not finish.

#include <string>
#include <vector>

// The directories a run's set-up created, in order of creation. A set-up
// that stops removes them, newest first, so that the corrected rerun finds
// things as they were before: no half-made results directory, no
// parameter-file copy that would refuse the rerun. Directories that were
// there before the run are never listed and never touched.
class CreatedDirectories {
public:
    // Creates `directory` (nothing for an empty name) and lists it when
    // this call made it; true then. Throws as CreateDirectory does.
    bool Create(const std::string& directory);
    // Takes `directory` off the list: another run uses it, so a stop of
    // this one must leave it alone.
    void Keep(const std::string& directory);
    void RemoveAll();

private:
    std::vector<std::string> directories_;
};
