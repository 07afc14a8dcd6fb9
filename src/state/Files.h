#pragma once

// Files of the working directory (the process's current directory), named by a bare name matched
// without regard to letter case (ASCII letters): "tight.STR" and "tight.str" are one file. A
// lookup scans the directory and takes the entry spelled exactly as asked, else the first entry
// (in byte order) that matches ignoring case. A bare name holding "/" or a NUL byte, or "." or
// "..", names no file: nothing outside the working directory is reached by a bare name.
//
// Only regular files are read: a named pipe, a device or a folder of the name is unreadable, and
// found so at once (nothing waits for a pipe's writer).
//
// Every write is atomic: the content goes to a new temporary file beside the target, which is
// then synced, renamed over the target, and the folder synced, so a failed write leaves the old
// file whole. The new file keeps the replaced file's permission bits; a symbolic link is written
// through, to the file it leads to. A temporary file left by a writer that was killed (its name
// holds the writer's process id) is removed by the next write into that folder. When a file of the
// name exists in another spelling, the write replaces it and keeps its spelling; any further
// spellings of the name are removed, so one file per name remains. A pipe, device or folder in the
// target's place is not replaced.

#include <optional>
#include <string>
#include <string_view>

namespace bj {

// Larger files are none of ours: the readers refuse them (so a stray huge file cannot exhaust
// memory).
inline constexpr long long kMaxFileSize = 64LL * 1024 * 1024;

// The directory entry of the working directory that this bare name matches, or nothing.
std::optional<std::string> findFile(std::string_view name);
// Whether the name leads to a file. A symbolic link to a target that does not exist leads to none
// (a write creates the target); one that goes round in circles counts as there.
bool fileExists(std::string_view name);
// Whether anything of the name is there: a file as fileExists finds it, or a folder. A reader that
// gets nothing from a name that is taken has met a file it cannot read, not a missing one.
bool nameTaken(std::string_view name);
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

// A file name as a message may show it: control characters, and bytes that are not UTF-8, as
// \xHH ("a\x0Ab" for a line feed); everything else unchanged.
std::string printableName(std::string_view name);

// What a window shows of a file it could not read: "Could not read " and the name as printableName
// gives it ("Could not read tight.str").
std::string couldNotRead(std::string_view fileName);

// Whether two names match ignoring the case of ASCII letters.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace bj
