#pragma once
// A fresh directory that is the working directory while the object lives.

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

class WorkDir {
public:
    // Made under the system's temporary folder, its name starting with `prefix`.
    explicit WorkDir(const std::string& prefix = "bj-test");
    // The old working directory comes back and the directory goes, whatever a test did to its
    // permissions.
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // A file of the directory by its full path, as the file dialog names it.
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // Makes the working directory one that nothing can be created in, even for root: it is removed
    // while we stand in it.
    void lose();

private:
    std::filesystem::path old_, dir_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
// The names of a directory's entries.
std::set<std::string> entries(const std::filesystem::path& dir = ".");

}  // namespace testsupport
