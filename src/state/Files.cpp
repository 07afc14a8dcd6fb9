#include "state/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace bj {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string joinPath(const std::string& dir, const std::string& entry) {
    if (dir == ".") return entry;
    if (!dir.empty() && dir.back() == '/') return dir + entry;
    return dir + "/" + entry;
}

bool isDirectory(const std::string& dir, const dirent* e) {
    if (e->d_type == DT_DIR) return true;
    if (e->d_type != DT_UNKNOWN && e->d_type != DT_LNK) return false;
    struct stat sb {};
    return ::stat(joinPath(dir, e->d_name).c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

struct Matches {
    bool scanned = false;             // the folder could be listed
    std::optional<std::string> exact;  // the entry spelled as asked
    std::vector<std::string> others;   // other spellings, in byte order
    bool folder = false;               // a folder matches too (it is in neither list)
};

// Entries of `dir` (not folders) whose names match `name` ignoring case.
Matches scan(const std::string& dir, std::string_view name) {
    Matches m;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return m;
    m.scanned = true;
    while (const dirent* e = ::readdir(d)) {
        std::string_view entry(e->d_name);
        if (entry == "." || entry == ".." || !sameNameIgnoringCase(entry, name)) continue;
        if (isDirectory(dir, e)) {
            m.folder = true;
            continue;
        }
        if (entry == name)
            m.exact = std::string(entry);
        else
            m.others.emplace_back(entry);
    }
    ::closedir(d);
    std::sort(m.others.begin(), m.others.end());
    return m;
}

std::optional<std::string> findIn(const std::string& dir, std::string_view name) {
    if (!isBareName(name)) return std::nullopt;
    Matches m = scan(dir, name);
    if (m.exact) return m.exact;
    if (!m.others.empty()) return m.others.front();
    if (!m.scanned) {
        // A folder we may not list can still let us open a file by its exact name.
        struct stat sb {};
        std::string path = joinPath(dir, std::string(name));
        if (::stat(path.c_str(), &sb) == 0 && !S_ISDIR(sb.st_mode)) return std::string(name);
    }
    return std::nullopt;
}

// Opens a regular file for reading, or gives -1; sb is what the open file's fstat gave. A named
// pipe, a device or a folder is refused before it is opened, and the open itself never waits
// (O_NONBLOCK): a pipe put in the file's place between the look and the open is refused by the
// fstat after it, instead of blocking the program until some writer turns up.
int openRegular(const std::string& path, struct stat& sb) {
    if (::stat(path.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> readWhole(const std::string& path) {
    struct stat sb {};
    const int fd = openRegular(path, sb);
    if (fd < 0) return std::nullopt;
    if (sb.st_size > kMaxFileSize) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(sb.st_size));
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buf, static_cast<std::size_t>(n));
        if (static_cast<off_t>(content.size()) > kMaxFileSize) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return content;
}

// Temporary files of a write are named by this prefix, the writer's process id and a counter.
constexpr std::string_view kTempPrefix = ".bjtmp-";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Where a write to this entry lands: the entry, or the file its symbolic links lead to (which may
// not exist yet). Nothing when the links go round in circles or cannot be read.
std::optional<std::string> followLinks(std::string path) {
    for (int links = 0; links <= 40; ++links) {
        struct stat sb {};
        if (::lstat(path.c_str(), &sb) != 0) {
            if (errno == ENOENT) return path;
            return std::nullopt;
        }
        if (!S_ISLNK(sb.st_mode)) return path;
        char buf[4096];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf) return std::nullopt;
        const std::string link(buf, static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : joinPath(folderOf(path), link);
    }
    return std::nullopt;
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t writerOf(std::string_view entry) {
    if (entry.substr(0, kTempPrefix.size()) != kTempPrefix) return 0;
    entry.remove_prefix(kTempPrefix.size());
    const std::size_t dash = entry.find('-');
    if (dash == 0 || dash == std::string_view::npos) return 0;
    long long pid = 0;
    for (char c : entry.substr(0, dash)) {
        if (c < '0' || c > '9' || pid > 4194304) return 0;
        pid = pid * 10 + (c - '0');
    }
    return static_cast<pid_t>(pid);
}

// A write killed before its rename leaves its temporary file; a later write removes those whose
// writer no longer runs. A live writer's file is left alone.
void removeStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const pid_t pid = writerOf(e->d_name);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) stale.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const auto& name : stale) ::unlink(joinPath(dir, name).c_str());
}

void syncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

bool writeAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::optional<std::string> findFile(std::string_view name) { return findIn(".", name); }

bool fileExists(std::string_view name) {
    const auto entry = findFile(name);
    if (!entry) return false;
    struct stat sb {};
    return ::stat(entry->c_str(), &sb) == 0 || errno != ENOENT;
}

bool nameTaken(std::string_view name) {
    return fileExists(name) || (isBareName(name) && scan(".", name).folder);
}

bool fileOpensForReading(std::string_view name) {
    auto entry = findFile(name);
    if (!entry) return false;
    struct stat sb {};
    const int fd = openRegular(*entry, sb);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<std::string> readFile(std::string_view name) {
    auto entry = findFile(name);
    if (!entry) return std::nullopt;
    return readWhole(*entry);
}

std::optional<std::string> readFileAtPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return readFile(path);
    std::string dir(path.substr(0, slash));
    if (dir.empty()) dir = "/";
    auto entry = findIn(dir, path.substr(slash + 1));
    if (!entry) return std::nullopt;
    return readWhole(joinPath(dir, *entry));
}

bool writeFile(std::string_view name, std::string_view content) {
    if (!isBareName(name)) return false;
    const Matches m = scan(".", name);
    // Keep the spelling of a file that is already there, as a case-preserving file system does.
    const std::string entry = m.exact ? *m.exact : (!m.others.empty() ? m.others.front() : std::string(name));
    const auto target = followLinks(entry);
    if (!target) return false;
    struct stat old {};
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    // Only a file of ours is replaced: a pipe or a device in its place stays.
    if (replacing && !S_ISREG(old.st_mode)) return false;

    // The temporary file lies beside the target, so the rename is atomic.
    const std::string dir = folderOf(*target);
    removeStaleTemporaries(dir);
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = joinPath(dir, std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The replaced file's permission bits carry over. A file system without them (where fchmod
    // fails) still gets the file.
    if (replacing) (void)::fchmod(fd, old.st_mode & 07777);
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename lasts through a crash only once the folder is on disk too. The new file is in
    // place whatever this gives, so a failure here does not make the write a failed one.
    syncFolder(dir);
    // Other spellings go, but never the file just written (a link of one spelling may lead to
    // another).
    struct stat written {};
    const bool haveWritten = ::stat(target->c_str(), &written) == 0;
    bool single = true;
    auto drop = [&](const std::string& other) {
        if (other == entry) return;
        struct stat sb {};
        if (haveWritten && ::lstat(other.c_str(), &sb) == 0 && sb.st_dev == written.st_dev && sb.st_ino == written.st_ino)
            return;
        if (::unlink(other.c_str()) != 0 && errno != ENOENT) single = false;
    };
    if (m.exact) drop(*m.exact);
    for (const auto& other : m.others) drop(other);
    return single;
}

bool removeFile(std::string_view name) {
    if (!isBareName(name)) return false;
    Matches m = scan(".", name);
    if (!m.scanned) {
        if (::unlink(std::string(name).c_str()) == 0 || errno == ENOENT) return true;
        return false;
    }
    bool ok = true;
    if (m.exact && ::unlink(m.exact->c_str()) != 0 && errno != ENOENT) ok = false;
    for (const auto& other : m.others)
        if (::unlink(other.c_str()) != 0 && errno != ENOENT) ok = false;
    return ok;
}

std::string couldNotRead(std::string_view fileName) { return "Could not read " + printableName(fileName); }

std::string printableName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    auto escape = [&](unsigned char b) {
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    };
    std::size_t i = 0;
    while (i < name.size()) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F) {
            escape(b);
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += name[i++];
            continue;
        }
        // The length of a well-formed UTF-8 sequence starting here (shortest form, no surrogates,
        // at most U+10FFFF), or 0.
        std::size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (len && i + len <= name.size()) {
            const auto b1 = static_cast<unsigned char>(name[i + 1]);
            const bool secondOk = (b == 0xE0)   ? (b1 >= 0xA0 && b1 <= 0xBF)
                                  : (b == 0xED) ? (b1 >= 0x80 && b1 <= 0x9F)
                                  : (b == 0xF0) ? (b1 >= 0x90 && b1 <= 0xBF)
                                  : (b == 0xF4) ? (b1 >= 0x80 && b1 <= 0x8F)
                                                : (b1 >= 0x80 && b1 <= 0xBF);
            bool ok = secondOk;
            for (std::size_t k = 2; ok && k < len; ++k) {
                const auto bk = static_cast<unsigned char>(name[i + k]);
                ok = bk >= 0x80 && bk <= 0xBF;
            }
            // U+0080..U+009F are control characters too.
            if (ok && !(b == 0xC2 && b1 <= 0x9F)) {
                out.append(name.substr(i, len));
                i += len;
                continue;
            }
        }
        escape(b);
        ++i;
    }
    return out;
}

std::string baseNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace bj
