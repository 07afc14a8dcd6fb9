#pragma once

// The registry of the current control files, "BJCon.con": three base names, one a line.

#include <optional>
#include <string>
#include <string_view>

#include "control/ControlFileNames.h"
#include "state/ProgramState.h"

namespace bj {

// Three base names in registry order (strategy, scenario, casino).
struct RegistryNames {
    std::string strategy;
    std::string scenario;
    std::string casino;
    bool operator==(const RegistryNames&) const = default;
};

RegistryNames defaultRegistryNames();
// The longest base name a registry line may hold: the longest file name there is.
inline constexpr std::size_t kMaxRegistryLine = 255;
// The first three lines whole (line ends CR LF, LF or CR; the third may lack its line end); lines
// after them are ignored. Nothing when there are fewer than three lines or one of them is longer
// than kMaxRegistryLine bytes.
std::optional<RegistryNames> parseRegistry(std::string_view data);
// Each name alone on its line. Nothing when a name holds a line end (it could not read back).
std::optional<std::string> formatRegistry(const RegistryNames& names);
std::optional<RegistryNames> readRegistry();
bool writeRegistry(const RegistryNames& names);
// The names of ControlFileNames, and back.
RegistryNames registryNamesOf(const ProgramState& st);
void setControlFileNames(ProgramState& st, const RegistryNames& names);

}  // namespace bj
