#pragma once
// Shared by the hardening tests: a fresh working directory per test with the default control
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
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "control/ControlFiles.h"
#include "forms.h"
#include "state/Files.h"
#include "toolkit/toolkit.h"

namespace hardening {

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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
class HardeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "bj-hardening-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
        ASSERT_TRUE(bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText()));
        ASSERT_TRUE(bj::writeFile("BaseScenario.scn", bj::defaultScenarioFileText()));
        ASSERT_TRUE(bj::writeFile("BaseCasino.cas", bj::defaultCasinoFileText()));
        ASSERT_TRUE(bj::writeFile("BJCon.con", bj::defaultRegistryText()));
        app.clockSeed = [] { return std::uint64_t{2024}; };
        bj::registerAllForms(app);
    }

    void TearDown() override {
        restoreFileSize();
        for (auto it = immutable_.rbegin(); it != immutable_.rend(); ++it) setImmutable(*it, false);
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    std::string dir() const { return dir_.string(); }
    // A path as the file dialog returns it.
    std::string dialogPath(const std::string& name) const { return dir() + "/" + name; }

    // Every entry of the working directory.
    static std::set<std::string> entries() {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(".")) names.insert(e.path().filename().string());
        return names;
    }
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
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            if (!canCreateIn(dir())) return true;
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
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

    tk::Application app;

private:
    std::filesystem::path old_, dir_;
    std::vector<std::string> immutable_;
    rlimit savedLimit_{};
    bool limited_ = false;
};

}  // namespace hardening
