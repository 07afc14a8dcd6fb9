#pragma once
// Shared by the tests of hostile files: a fresh working directory per test with the default control
// files, an Application with every window, and the ways a save can fail that hold for root too.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "control/ControlFiles.h"
#include "forms.h"
#include "state/Files.h"
#include "support/DefaultFiles.h"
#include "support/ScriptedFileDialog.h"
#include "support/WorkDir.h"
#include "toolkit/toolkit.h"

namespace hostile {

inline std::string slurp(const std::string& path) { return testsupport::readFile(path); }
inline void put(const std::string& path, const std::string& bytes) { testsupport::writeFile(path, bytes); }

// Sets or clears the immutable attribute (what chattr +i does): nothing may then be created in a
// directory, and a file may be neither written, renamed over nor removed, even by root. Needs
// CAP_LINUX_IMMUTABLE and a file system that keeps the attribute (ext4, xfs, btrfs).
inline bool setImmutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        const int wanted = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = wanted == flags || ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) == 0;
        if (ok && on) ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0;
    }
    ::close(fd);
    return ok;
}

// Whether a new file can be made in the directory (the probe is removed again).
inline bool canCreateIn(const std::string& dir) {
    const std::string probe = dir + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Opens a window as the program's menus do: loaded and shown in one event. (Loading it alone, from
// outside any event, while no other window is visible would end the program at once.)
template <class T>
T& openWindow(tk::Application& app) {
    return static_cast<T&>(*app.show(T::kName));
}

// A fresh working directory with the default control files and the registry, and an Application
// with every window registered and a fixed clock seed. Locks taken by the helpers below are undone
// before the directory is removed.
class HostileFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::writeDefaultControlFiles());
        app.clockSeed = [] { return std::uint64_t{2024}; };
        bj::registerAllForms(app);
    }

    void TearDown() override {
        restoreFileSize();
        for (auto it = immutable_.rbegin(); it != immutable_.rend(); ++it) setImmutable(*it, false);
    }

    std::string dir() const { return workDir_.path().string(); }
    // A path as the file dialog returns it.
    std::string dialogPath(const std::string& name) const { return dir() + "/" + name; }

    // Every entry of the working directory.
    static std::set<std::string> entries() { return testsupport::entries(); }
    // The entries whose names match this one without regard to case.
    static std::vector<std::string> spellingsOf(const std::string& name) {
        std::vector<std::string> found;
        for (const auto& e : entries())
            if (bj::sameNameIgnoringCase(e, name)) found.push_back(e);
        return found;
    }

    // The working directory as one nothing can be created in: not writable for an ordinary user,
    // immutable for root. False (nothing changed) when neither holds here.
    bool lockWorkingDirectory() {
        if (::geteuid() != 0) {
            std::filesystem::permissions(workDir_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            if (!canCreateIn(dir())) return true;
            std::filesystem::permissions(workDir_.path(), std::filesystem::perms::owner_all);
        }
        if (setImmutable(dir(), true)) {
            immutable_.push_back(dir());
            if (!canCreateIn(dir())) return true;
        }
        return false;
    }

    // A file of the working directory that cannot be replaced, renamed over or removed.
    bool lockFile(const std::string& name) {
        if (!setImmutable(name, true)) return false;
        immutable_.push_back(std::filesystem::absolute(name).string());
        return true;
    }

    // A full disk: no file may grow past `bytes` (SIGXFSZ ignored, so a write fails with EFBIG).
    void limitFileSize(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
        limited_ = true;
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{bytes, savedLimit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    void restoreFileSize() {
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
        limited_ = false;
    }

private:
    testsupport::WorkDir workDir_{"bj-hostile"};  // made before the application, gone after it

protected:
    testsupport::TestApplication app;

private:
    std::vector<std::string> immutable_;
    rlimit savedLimit_{};
    bool limited_ = false;
};

}  // namespace hostile
