#pragma once

// The interactive state dump "inter.dat": every scalar field of ProgramState but StopRequested and
// the last element of every array, 181 items on 58 lines in the text layout of the control files,
// every text between double quotes.
//
// Reading is all or nothing: the whole file is read and checked (181 items, numbers where numbers
// belong, whole numbers for integer fields, counts, positions and hand numbers inside the arrays
// they address, decks 2..8) before a single field changes.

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

// The file's content. Nothing when a text holds a double quote, or a count lies beyond 2^53, which
// could not be read back exactly.
std::optional<std::string> formatInteractiveData(const ProgramState& st);

// Reads and checks the whole content, then copies the 181 values into st. False (st unchanged)
// when the content ends early, holds a non-number or a fraction where a whole number belongs, or
// a value outside the range its field may take.
bool readInteractiveData(std::string_view data, ProgramState& st);

// The ranges a recalled state must keep (counts, positions, hand numbers, decks).
bool interactiveDataInRange(const ProgramState& st);

// "inter.dat" in the working directory: written atomically (false = the old file is unchanged),
// read all or nothing (false = missing, unreadable or malformed; st unchanged), and deleted.
bool SaveInteractiveData(const ProgramState& st);
bool RecallInteractiveData(ProgramState& st);
bool DeleteInteractiveData();

}  // namespace bj
