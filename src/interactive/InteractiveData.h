#pragma once

// The interactive state dump "inter.dat": every scalar field of ProgramState but StopRequested and
// the last element of every array, 181 items on 58 lines in the text layout of the control files,
// every text between double quotes.
//
// Every number item lies in its field's range (state/Ranges.h, named in the field list), and the
// positions of the shoe within its own decks. Reading is all or nothing: the whole file is read and
// checked (181 items, numbers where numbers belong, whole numbers judged on their digits, every
// value in its range, texts the writer could write back) before a single field changes. Writing
// refuses what reading would refuse, so every save can be recalled.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/FieldTable.h"
#include "state/ProgramState.h"

namespace bj {

inline constexpr std::string_view kInteractiveDataFileName = "inter.dat";
inline constexpr int kInteractiveDataLines = 58;
// Every field of the list but StopRequested, each as one item.
inline constexpr int kInteractiveDataItems =
    kFieldCount - static_cast<int>(std::ranges::count(kFieldNames, std::string_view("StopRequested")));
// The file's format: a field more or less in the list would change it.
static_assert(kInteractiveDataItems == 181);

// One item of the dump: a field and the flat index of the element written (its last element for an
// array, 0 for a scalar).
struct DumpItem {
    const FieldInfo* field;
    int index;
};

// The 58 lines of the dump, each its items in order.
const std::vector<std::vector<DumpItem>>& interactiveDataLayout();

// The file's content. Nothing when a text holds a double quote or a line break, or a value lies
// outside its range: what readInteractiveData would refuse.
std::optional<std::string> formatInteractiveData(const ProgramState& st);

// Reads and checks the whole content, then copies the 181 values into st. False (st unchanged)
// when the content ends early, holds a non-number or a fraction where a whole number belongs, a
// value outside its range, or a text holding a line break or (bare) a double quote.
bool readInteractiveData(std::string_view data, ProgramState& st);

// The ranges that tie one dumped field to another (the shoe's positions and its decks); each
// field's own range is in the field table.
bool interactiveDataInRange(const ProgramState& st);

// "inter.dat" in the working directory: written atomically (false = the old file is unchanged),
// read all or nothing (false = missing, unreadable or malformed; st unchanged), and deleted.
bool SaveInteractiveData(const ProgramState& st);
bool RecallInteractiveData(ProgramState& st);
bool DeleteInteractiveData();

}  // namespace bj
