#include "control/DefaultFiles.h"

#include "control/CasinoFile.h"
#include "control/Registry.h"
#include "control/ScenarioFile.h"
#include "control/StrategyFile.h"
#include "state/Files.h"
#include "state/TextLayout.h"

namespace bj {

std::string defaultStrategyFileText() { return formatStrategy(defaultStrategyFile()); }

std::string defaultScenarioFileText() {
    // The shipped file carries one more number on a 34th line, which no reader takes.
    TextWriter extra;
    extra.number(20).endLine();
    return formatScenario(defaultScenarioFile()) + extra.str();
}

std::string defaultCasinoFileText() { return formatCasino(defaultCasinoFile()); }

std::string defaultRegistryText() { return *formatRegistry(defaultRegistryNames()); }

namespace {

// Writes a default file where it is missing (a link to a missing target included: the target is
// written) or its data ends before the reader has all its items; any other file of the name (one
// the program cannot read, or one holding values it refuses) is the user's and stays. False only
// when a default file was due and could not be written; *written tells whether one was.
template <class Parse>
bool ensureFile(std::string_view name, const std::string& content, Parse parse, bool* written = nullptr) {
    if (fileExists(name)) {
        const auto data = readFile(name);
        if (!data) return true;
        ItemReader::Error why{};
        if (parse(*data, why) || why != ItemReader::Error::EndOfData) return true;
    }
    const bool ok = writeFile(name, content);
    if (written) *written = ok;
    return ok;
}

}  // namespace

bool EnsureDefaultStrategyFile() {
    return ensureFile(withExtension(kDefaultStrategyName, kStrategyExtension), defaultStrategyFileText(),
                      [](std::string_view d, ItemReader::Error& why) { return parseStrategyItems(d, why).has_value(); });
}

bool EnsureDefaultScenarioFile() {
    return ensureFile(withExtension(kDefaultScenarioName, kScenarioExtension), defaultScenarioFileText(),
                      [](std::string_view d, ItemReader::Error& why) { return parseScenarioItems(d, why).has_value(); });
}

DefaultCasinoFile LoadDefaultCasinoFile(ProgramState& st) {
    const std::string name = withExtension(kDefaultCasinoName, kCasinoExtension);
    if (const auto casino = readPlayableCasinoFile(name)) {
        setCasinoRules(st, *casino);
        return DefaultCasinoFile::Read;
    }
    bool written = false;
    const bool ensured = ensureFile(
        name, defaultCasinoFileText(),
        [](std::string_view d, ItemReader::Error& why) { return parseCasinoItems(d, why).has_value(); }, &written);
    // Whether the file was written, could not be, or is the user's and stays: the rules in use are
    // the defaults rather than whatever was left from before.
    setCasinoRules(st, defaultCasinoFile());
    if (!ensured) return DefaultCasinoFile::NotWritten;
    return written ? DefaultCasinoFile::Written : DefaultCasinoFile::Unreadable;
}

bool LoadControlFileRegistry(ProgramState& st) {
    // Each step runs only when the ones before it succeeded.
    const bool defaultsWritten = EnsureDefaultStrategyFile() && EnsureDefaultScenarioFile() &&
                                 LoadDefaultCasinoFile(st) != DefaultCasinoFile::NotWritten;
    std::optional<RegistryNames> names;
    if (defaultsWritten) names = readRegistry();
    if (names) {
        setControlFileNames(st, *names);
        return true;
    }
    setControlFileNames(st, defaultRegistryNames());
    const bool registryWritten = writeFile(kRegistryFileName, defaultRegistryText());
    return defaultsWritten && registryWritten;
}

}  // namespace bj
