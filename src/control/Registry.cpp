/*
 * Moves the three current control file names between the registry file, a RegistryNames value and
 * the program state. Reading splits the file's bytes strictly into lines; writing builds the whole
 * text first and stores it only when each name fits on one line. The two state functions copy
 * names and touch no file.
 */
#include "control/Registry.h"

#include "state/Files.h"

namespace bj {

RegistryNames defaultRegistryNames() {
    return {std::string(kDefaultStrategyName), std::string(kDefaultScenarioName), std::string(kDefaultCasinoName)};
}

std::optional<RegistryNames> parseRegistry(std::string_view data) {
    std::string lines[3];
    std::size_t pos = 0;
    for (auto& line : lines) {
        // A last line may lack its line end, but an empty one needs it: after "a\r\nb\r\n" pos
        // equals the size, so no third line is found.
        if (pos >= data.size()) return std::nullopt;
        std::size_t end = pos;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
        // No base name is longer than a file name may be; a longer line is no registry of ours.
        if (end - pos > kMaxRegistryLine) return std::nullopt;
        line.assign(data.substr(pos, end - pos));
        // A line ends with CR LF, or with a lone CR or LF.
        if (end < data.size() && data[end] == '\r') {
            ++end;
            // CR LF counts as one end; taken as two, "a\r\nb" would give an empty second line.
            if (end < data.size() && data[end] == '\n') ++end;
        } else if (end < data.size()) {
            ++end;
        }
        pos = end;
    }
    return RegistryNames{std::move(lines[0]), std::move(lines[1]), std::move(lines[2])};
}

std::optional<std::string> formatRegistry(const RegistryNames& names) {
    std::string out;
    for (const std::string* name : {&names.strategy, &names.scenario, &names.casino}) {
        if (name->find_first_of("\r\n") != std::string::npos) return std::nullopt;
        out += *name;
        out += "\r\n";
    }
    return out;
}

std::optional<RegistryNames> readRegistry() {
    return parseData<RegistryNames>(readFile(kRegistryFileName), parseRegistry);
}

bool writeRegistry(const RegistryNames& names) {
    auto text = formatRegistry(names);
    return text && writeFile(kRegistryFileName, *text);
}

RegistryNames registryNamesOf(const ProgramState& st) {
    return {st.StrategyFileName, st.ScenarioFileName, st.CasinoFileName};
}

void setControlFileNames(ProgramState& st, const RegistryNames& names) {
    st.StrategyFileName = names.strategy;
    st.ScenarioFileName = names.scenario;
    st.CasinoFileName = names.casino;
}

}  // namespace bj
