#pragma once

// Files of the working directory (the process's current directory), named by a bare name matched
// without regard to letter case (ASCII letters): "tight.STR" and "tight.str" are one file. A
// lookup scans the directory and takes the entry spelled exactly as asked, else the first entry
// (in byte order) that matches ignoring case. A bare name holding "/" or a NUL byte, or "." or
// "..", names no file: nothing outside the working directory is reached by a bare name.
//
// Every write is atomic: the content goes to a new temporary file in the same directory, which is
// then renamed over the target, so a failed write leaves the old file whole. When a file of the
// name exists in another spelling, the write replaces it and keeps its spelling; any further
// spellings of the name are removed, so one file per name remains.

#include <optional>
#include <string>
#include <string_view>

namespace bj {

// The directory entry of the working directory that this bare name matches, or nothing.
std::optional<std::string> findFile(std::string_view name);
bool fileExists(std::string_view name);
// Whether the named file exists and can be opened for reading (it is not read).
bool fileOpensForReading(std::string_view name);

// Whole content of the named file of the working directory; nothing when it is missing or cannot
// be read.
std::optional<std::string> readFile(std::string_view name);

// Whole content of the file at a path as the file dialog gives it ("/" between folders; a path
// without "/" lies in the working directory). The last part of the path is matched without regard
// to case within its folder.
std::optional<std::string> readFileAtPath(std::string_view path);

// Writes the named file of the working directory atomically. False when the name is not a bare
// name or anything fails; then no file has changed.
bool writeFile(std::string_view name, std::string_view content);

// Removes every spelling of the named file. True when none remains (also when there was none).
bool removeFile(std::string_view name);

// A path's base name: the text after the last "/" up to, not including, the first "." after it
// ("/games/a.b.str" gives "a"; "mystrat" gives "mystrat").
std::string baseNameOf(std::string_view path);

// Whether two names match ignoring the case of ASCII letters.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace bj
