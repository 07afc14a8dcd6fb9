#pragma once

// The strategy file "*.str": 70 rows, each a key and its letters.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "control/ControlFileNames.h"
#include "state/ProgramState.h"
#include "state/StrategyLayout.h"
#include "state/TextLayout.h"

namespace bj {

// Rows 1..kStrategyRows (element 0 unused), each a key and its letters ("YYNN..."), as read.
struct StrategyFile {
    std::array<double, kStrategyRows + 1> keys{};
    std::array<std::string, kStrategyRows + 1> cells{};
    bool operator==(const StrategyFile&) const = default;
};

StrategyFile defaultStrategyFile();
// 70 pairs of (number, text); keys and letters are kept as read (a key 12.5 matches no hand; the
// letters may be of any length).
std::optional<StrategyFile> parseStrategy(std::string_view data);
// The same, with the reader's first failure in why.
std::optional<StrategyFile> parseStrategyItems(std::string_view data, ItemReader::Error& why);
// Line k: the key as a number item and the letters as a text item.
std::string formatStrategy(const StrategyFile& strategy);
std::optional<StrategyFile> readStrategyFile(std::string_view fileName);
std::optional<StrategyFile> readStrategyFileAtPath(std::string_view path);
bool writeStrategyFile(std::string_view fileName, const StrategyFile& strategy);
// StrategyRowKeys and StrategyRowCells, elements 1..70 (element 0 untouched). setStrategyTable
// only copies: a table that play will use is put in by LoadStrategyTable, which also indexes it.
StrategyFile strategyOf(const ProgramState& st);
void setStrategyTable(ProgramState& st, const StrategyFile& strategy);

}  // namespace bj
