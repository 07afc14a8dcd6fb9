#include "state/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

namespace bj {
namespace {

// Larger files are no files of ours; refusing them keeps a stray huge file from exhausting memory.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;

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
        if (isDirectory(dir, e)) continue;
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

std::optional<std::string> readWhole(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat sb {};
    if (::fstat(fd, &sb) != 0 || !S_ISREG(sb.st_mode) || sb.st_size > kMaxFileSize) {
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

bool fileExists(std::string_view name) { return findFile(name).has_value(); }

bool fileOpensForReading(std::string_view name) {
    auto entry = findFile(name);
    if (!entry) return false;
    const int fd = ::open(entry->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat sb {};
    const bool regular = ::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode);
    ::close(fd);
    return regular;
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
    std::string target = m.exact ? *m.exact : (!m.others.empty() ? m.others.front() : std::string(name));

    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = ".bjtmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    bool single = true;
    auto drop = [&](const std::string& entry) {
        if (entry != target && ::unlink(entry.c_str()) != 0 && errno != ENOENT) single = false;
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

std::string baseNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace bj
