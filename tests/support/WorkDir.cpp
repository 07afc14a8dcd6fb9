/*
 * Moves the whole process into a new temporary directory for as long as an object lives, and reads
 * and writes whole files there by relative name. Objects that overlap must end in reverse order,
 * or the wrong directory comes back.
 */
#include "support/WorkDir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

WorkDir::WorkDir(const std::string& prefix) {
    old_ = std::filesystem::current_path();
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    // mkdtemp has replaced the X's in place, so tmpl now holds the real name.
    dir_ = tmpl;
    std::filesystem::current_path(dir_);
}

WorkDir::~WorkDir() {
    std::error_code ec;
    // The error code keeps the destructor from throwing, even after lose() has removed the
    // directory.
    std::filesystem::current_path(old_, ec);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(dir_, ec);
}

void WorkDir::lose() { std::filesystem::remove_all(dir_); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::set<std::string> entries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

}  // namespace testsupport
