#pragma once

// Reading the help file "BJHelp.dat" and looking a topic up in it.

#include <optional>
#include <string>
#include <string_view>

#include "help/HelpRecord.h"
#include "state/ProgramState.h"

namespace bj::help {

inline constexpr const char* kHelpFileName = "BJHelp.dat";

// The help file of the working directory, open for reading record by record. A record the file
// does not hold (no file, a number below 1 or past the end) reads as the blank record.
class HelpFileReader {
public:
    explicit HelpFileReader(std::string_view name = kHelpFileName);
    HelpRecord read(int recordNumber);
    // Whether something of the name is there but could not be read whole (too large, a pipe, a
    // device, a folder, no permission). A missing file is not unreadable: it reads as blank
    // records.
    bool unreadable() const { return unreadable_; }

private:
    // The whole file: it is small, and reading it through the file helpers refuses a pipe or a
    // device of the name without waiting on it.
    std::optional<std::string> content_;
    bool unreadable_ = false;
};

// Looks state.HelpTopic up: stores record 1's range in HelpIndexFirstRecord/HelpIndexLastRecord,
// compares the index records from the first (always compared) to the last, and returns the lines
// of the first matching topic, each without its trailing blanks and ended by CR LF, or
// "Could not find " followed by the tag. The file's single-byte text comes back as UTF-8. A help
// file that is there but cannot be read gives "Could not read BJHelp.dat" instead of a search
// through blank records.
std::string lookUpTopic(ProgramState& state);

// Single-byte Windows text to UTF-8 for display.
std::string windows1252ToUtf8(std::string_view bytes);

}  // namespace bj::help
