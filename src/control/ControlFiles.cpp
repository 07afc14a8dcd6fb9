/*
 * Reads, checks and writes the control files, supplies default ones, and loads a run's settings
 * into the program state. Each format takes the same path: the file's text, a parser that gives a
 * whole value or nothing, then a setter that copies the value into the state. LoadControlFiles
 * builds its file names from the base names held in the state, so LoadControlFileRegistry or
 * setControlFileNames has to run before it. A parser checks form only; whether a run can use the
 * values is checked apart from it, so an editor can still show what a run refuses.
 */
#include "control/ControlFiles.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "state/Files.h"
#include "state/TextLayout.h"

namespace bj {
namespace {

std::string withExtension(std::string_view base, std::string_view extension) {
    std::string name(base);
    name += extension;
    return name;
}

// T appears in no parameter type, so callers must name it. A parser's empty result passes straight
// through, so a file that cannot be read and one that is refused look the same to the caller.
template <class T, class Parse>
std::optional<T> parseData(const std::optional<std::string>& data, Parse parse) {
    if (!data) return std::nullopt;
    return parse(*data);
}

}  // namespace

// ---- Registry ---------------------------------------------------------------------------------

RegistryNames defaultRegistryNames() {
    return {std::string(kDefaultStrategyName), std::string(kDefaultScenarioName), std::string(kDefaultCasinoName)};
}

// Takes the first three lines and ignores what follows them. The third needs no line end, and a
// line may be empty if its end is there: "a\r\n\r\nb" gives "a", "" and "b", while "a\r\nb\r\n"
// has no data left for a third line and gives nothing.
std::optional<RegistryNames> parseRegistry(std::string_view data) {
    std::string lines[3];
    std::size_t pos = 0;
    for (auto& line : lines) {
        if (pos >= data.size()) return std::nullopt;
        std::size_t end = pos;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
        // No base name is longer than a file name may be; a longer line is no registry of ours.
        if (end - pos > kMaxRegistryLine) return std::nullopt;
        line.assign(data.substr(pos, end - pos));
        // A line ends with CR LF, or with a lone CR or LF.
        if (end < data.size() && data[end] == '\r') {
            ++end;
            // CR LF must count as one end: with only the CR skipped, the LF would be read as an
            // empty line of its own and push the later names down by one.
            if (end < data.size() && data[end] == '\n') ++end;
        } else if (end < data.size()) {
            ++end;
        }
        pos = end;
    }
    return RegistryNames{std::move(lines[0]), std::move(lines[1]), std::move(lines[2])};
}

// A name holding CR or LF would come back as two lines and shift the names after it, so such a
// name makes the whole text nothing. An empty name is written as an empty line, which
// parseRegistry takes back.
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

// A name that does not fit on one line gives false before the file is touched, so the registry on
// disk stays as it was.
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

// ---- Casino file ------------------------------------------------------------------------------

CasinoFile defaultCasinoFile() { return {0, 4, 8}; }

namespace {

// The parsers below, with the reader's first failure: a default file is replaced only when its
// data ends early.
std::optional<CasinoFile> parseCasinoItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    CasinoFile c;
    // Narrowing comes after the read, so a fraction or a value beyond int turns into 0 and the
    // reader carries on. The two counts go through wholeInt instead, where the same input is a
    // failure.
    c.dealerStopRule = wholeIntOf(in.number().value_or(0)).value_or(0);
    c.splitsAllowed = in.wholeInt().value_or(0);
    c.numberOfDecks = in.wholeInt().value_or(0);
    // One question after the last item is enough, because the reader keeps its first failure. The
    // zeros that value_or puts in for failed items never get out: a failed read returns nothing.
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return c;
}

std::optional<StrategyFile> parseStrategyItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    StrategyFile s;
    // Rows count from 1, as in the state's tables, and entry 0 keeps its initial value. The loop
    // ends at the first failed item, so a short file is not asked for the rest of its rows.
    for (std::size_t k = 1; k <= kStrategyRows && in.ok(); ++k) {
        s.keys[k] = in.number().value_or(0);
        s.cells[k] = in.text().value_or(std::string());
    }
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return s;
}

std::optional<ScenarioFile> parseScenarioItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    std::array<double, kScenarioValues> v{};
    // Values are taken by position alone; scenarioFromValues gives them their names. Any number
    // passes here, a negative one too, and scenarioIsPlayable judges the amounts later.
    for (double& x : v) x = in.number().value_or(0);
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return scenarioFromValues(v);
}

}  // namespace

std::optional<CasinoFile> parseCasino(std::string_view data) {
    ItemReader::Error why{};
    return parseCasinoItems(data, why);
}

// Reads with number() where parseCasino uses wholeInt(), so a deck count of 4.5 still passes. That
// difference lets a caller tell a refused count from data that is not three numbers. Anything
// after the third item is not looked at.
bool casinoHoldsThreeNumbers(std::string_view data) {
    ItemReader in(data);
    for (int i = 0; i < 3; ++i) (void)in.number();
    return in.ok();
}

std::string formatCasino(const CasinoFile& c) {
    TextWriter w;
    w.number(c.dealerStopRule).number(c.splitsAllowed).number(c.numberOfDecks).endLine();
    return w.take();
}

std::optional<CasinoFile> readCasinoFile(std::string_view fileName) {
    return parseData<CasinoFile>(readFile(fileName), parseCasino);
}

std::optional<CasinoFile> readCasinoFileAtPath(std::string_view path) {
    return parseData<CasinoFile>(readFileAtPath(path), parseCasino);
}

bool writeCasinoFile(std::string_view fileName, const CasinoFile& casino) {
    return writeFile(fileName, formatCasino(casino));
}

bool casinoIsPlayable(const CasinoFile& c) {
    return kSplitRange.contains(c.splitsAllowed) && kDeckRange.contains(c.numberOfDecks);
}

// Rules outside the ranges are turned into the same empty result as a failed read, so
// LoadControlFiles and LoadDefaultCasinoFile have a single test to make.
std::optional<CasinoFile> readPlayableCasinoFile(std::string_view fileName) {
    auto casino = readCasinoFile(fileName);
    if (casino && !casinoIsPlayable(*casino)) casino.reset();
    return casino;
}

CasinoFile casinoOf(const ProgramState& st) { return {st.DealerStopRule, st.SplitsAllowed, st.NumberOfDecks}; }

// ShoeDeckCount is not touched here; LoadControlFiles copies the deck count there itself when a
// run is loaded.
void setCasinoRules(ProgramState& st, const CasinoFile& c) {
    st.DealerStopRule = c.dealerStopRule;
    st.SplitsAllowed = c.splitsAllowed;
    st.NumberOfDecks = c.numberOfDecks;
}

// ---- Strategy file ----------------------------------------------------------------------------

StrategyFile defaultStrategyFile() {
    StrategyFile s;
    // Both ends of the yes range are included. A range whose end lies below its start, such as 0
    // to -1, matches no key and leaves its section all "N".
    struct Marks {
        StrategySection section;
        int yesFrom, yesTo;  // keys yesFrom..yesTo get "Y"
    };
    // Aces split, double down hard on 10 and 11, double down soft never, soft draws to 17, hard
    // draws to 16.
    const Marks sections[] = {{kSplitSection, 1, 1},
                              {kDoubleHardSection, 10, 11},
                              {kDoubleSoftSection, 0, -1},
                              {kSoftSection, 12, 17},
                              {kHardSection, 2, 16}};
    // The keys come from the section layout, so the default file always agrees with it. A row that
    // belongs to none of the listed sections would keep the values of a fresh StrategyFile.
    for (const auto& sec : sections) {
        const StrategySectionRows rows = strategySection(sec.section);
        for (int row = rows.first; row <= rows.last(); ++row) {
            const int key = rows.keyOfRow(row);
            s.keys[static_cast<std::size_t>(row)] = key;
            // A row gets one letter ten times over. With the hard section's range of 2 to 16, key
            // 16 gives ten "Y" and key 17 ten "N".
            s.cells[static_cast<std::size_t>(row)] = (key >= sec.yesFrom && key <= sec.yesTo) ? "YYYYYYYYYY" : "NNNNNNNNNN";
        }
    }
    return s;
}

std::optional<StrategyFile> parseStrategy(std::string_view data) {
    ItemReader::Error why{};
    return parseStrategyItems(data, why);
}

// Key first, then letters, row 1 to the last: the order in which parseStrategyItems asks for them.
std::string formatStrategy(const StrategyFile& s) {
    TextWriter w;
    for (std::size_t k = 1; k <= kStrategyRows; ++k) w.number(s.keys[k]).text(s.cells[k]).endLine();
    return w.take();
}

std::optional<StrategyFile> readStrategyFile(std::string_view fileName) {
    return parseData<StrategyFile>(readFile(fileName), parseStrategy);
}

std::optional<StrategyFile> readStrategyFileAtPath(std::string_view path) {
    return parseData<StrategyFile>(readFileAtPath(path), parseStrategy);
}

bool writeStrategyFile(std::string_view fileName, const StrategyFile& strategy) {
    return writeFile(fileName, formatStrategy(strategy));
}

StrategyFile strategyOf(const ProgramState& st) {
    StrategyFile s;
    for (std::size_t k = 1; k <= kStrategyRows; ++k) {
        s.keys[k] = st.StrategyRowKeys[k];
        s.cells[k] = st.StrategyRowCells[k];
    }
    return s;
}

void setStrategyTable(ProgramState& st, const StrategyFile& s) {
    for (std::size_t k = 1; k <= kStrategyRows; ++k) {
        st.StrategyRowKeys[k] = s.keys[k];
        st.StrategyRowCells[k] = s.cells[k];
    }
    // Must come after the copy loop, since the index is built from the row keys. Without it,
    // lookups by section and key would still follow the keys of the table held before.
    IndexStrategyRows(st);
}

// ---- Scenario file ----------------------------------------------------------------------------

std::array<double, kScenarioValues> scenarioValues(const ScenarioFile& s) {
    // The order here is the order of the file's items. Counted from 0: the three flags 0 to 2,
    // base bet 3, buy-in 4, reserved item 5, accumulator bets 6 to 10, their levels 11 to 15, goal
    // 16, sequential losses 17, upgrade 18, maximum hands 19, loss increments 20 to 29, win
    // increments 30 to 39.
    std::array<double, kScenarioValues> v{};
    std::size_t i = 0;
    for (double x : {s.upgradeEnabled, s.accumulatorEnabled, s.consecutiveEnabled, s.baseBet, s.buyInAmount, s.reservedItem})
        v[i++] = x;
    // Nothing checks i against the array's size. The groups must add up to kScenarioValues: 6 + 5
    // + 5 + 4 + 10 + 10 = 40. A field added without raising that constant would be written past
    // the end.
    for (double x : s.accumulatorBets) v[i++] = x;
    for (double x : s.accumulatorLevels) v[i++] = x;
    for (double x : {s.goal, s.sequentialLosses, s.upgrade, s.maximumHands}) v[i++] = x;
    for (double x : s.lossIncrements) v[i++] = x;
    for (double x : s.winIncrements) v[i++] = x;
    return v;
}

// Walks the fields in the same order as scenarioValues, through pointers and references so that it
// can write to them. Change both together: with two fields swapped in only one of them every value
// would still be filled in, but two would stand under the wrong names.
ScenarioFile scenarioFromValues(const std::array<double, kScenarioValues>& v) {
    ScenarioFile s;
    std::size_t i = 0;
    for (double* x : {&s.upgradeEnabled, &s.accumulatorEnabled, &s.consecutiveEnabled, &s.baseBet, &s.buyInAmount, &s.reservedItem})
        *x = v[i++];
    for (double& x : s.accumulatorBets) x = v[i++];
    for (double& x : s.accumulatorLevels) x = v[i++];
    for (double* x : {&s.goal, &s.sequentialLosses, &s.upgrade, &s.maximumHands}) *x = v[i++];
    for (double& x : s.lossIncrements) x = v[i++];
    for (double& x : s.winIncrements) x = v[i++];
    return s;
}

ScenarioFile defaultScenarioFile() {
    ScenarioFile s;
    s.upgradeEnabled = s.accumulatorEnabled = s.consecutiveEnabled = 1;
    s.baseBet = 5;
    s.buyInAmount = 400;
    s.reservedItem = 8;
    s.accumulatorBets = {5, 5, 10, 20, 30};
    s.accumulatorLevels = {20, 100, 200, 300, 400};
    s.goal = 400;
    s.sequentialLosses = 8;
    s.upgrade = 500;
    s.maximumHands = 25000;
    // Entry 0 belongs to step 1. After a load of these defaults LossIncrements[1] is 2 and
    // WinIncrements[10] is 15.
    s.lossIncrements = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    s.winIncrements = {1, 1, 2, 2, 3, 3, 5, 8, 10, 15};
    return s;
}

std::optional<ScenarioFile> parseScenario(std::string_view data) {
    ItemReader::Error why{};
    return parseScenarioItems(data, why);
}

// Writes 33 lines: two of three numbers, ten of one, one of four, then twenty of one. The parser
// goes by items and not by lines, so the line breaks may change but the order must stay that of
// scenarioValues.
std::string formatScenario(const ScenarioFile& s) {
    TextWriter w;
    w.number(s.upgradeEnabled).number(s.accumulatorEnabled).number(s.consecutiveEnabled).endLine();
    w.number(s.baseBet).number(s.buyInAmount).number(s.reservedItem).endLine();
    for (double x : s.accumulatorBets) w.number(x).endLine();
    for (double x : s.accumulatorLevels) w.number(x).endLine();
    w.number(s.goal).number(s.sequentialLosses).number(s.upgrade).number(s.maximumHands).endLine();
    for (double x : s.lossIncrements) w.number(x).endLine();
    for (double x : s.winIncrements) w.number(x).endLine();
    return w.take();
}

std::optional<ScenarioFile> readScenarioFile(std::string_view fileName) {
    return parseData<ScenarioFile>(readFile(fileName), parseScenario);
}

std::optional<ScenarioFile> readScenarioFileAtPath(std::string_view path) {
    return parseData<ScenarioFile>(readFileAtPath(path), parseScenario);
}

bool writeScenarioFile(std::string_view fileName, const ScenarioFile& scenario) {
    return writeFile(fileName, formatScenario(scenario));
}

// Takes the stored scenario fields and not the working ones such as BetMultiplier or Goal, so a
// multiplier changed by an upgrade step during a run does not end up in the scenario.
ScenarioFile scenarioOf(const ProgramState& st) {
    ScenarioFile s;
    s.upgradeEnabled = st.UpgradeEnabled;
    s.accumulatorEnabled = st.AccumulatorEnabled;
    s.consecutiveEnabled = st.ConsecutiveEnabled;
    s.baseBet = st.ScenarioBaseBet;
    s.buyInAmount = st.ScenarioBuyInAmount;
    s.reservedItem = st.ScenarioReservedItem;
    s.accumulatorBets = st.ScenarioAccumulatorBets;
    s.accumulatorLevels = st.ScenarioAccumulatorLevels;
    s.goal = st.ScenarioGoal;
    s.sequentialLosses = st.ScenarioSequentialLosses;
    s.upgrade = st.ScenarioUpgrade;
    s.maximumHands = st.ScenarioMaximumHands;
    s.lossIncrements = st.ScenarioLossIncrements;
    s.winIncrements = st.ScenarioWinIncrements;
    return s;
}

// Only amounts are checked. The three flags, the reserved item, the sequential losses and the
// maximum of hands may hold any number, so a negative maximum does not make a scenario unplayable.
// One refused amount is enough to refuse the whole scenario.
bool scenarioIsPlayable(const ScenarioFile& s) {
    const auto money = isScenarioAmount;
    auto allMoney = [&money](const auto& values) { return std::all_of(values.begin(), values.end(), money); };
    return money(s.baseBet) && money(s.buyInAmount) && money(s.goal) && money(s.upgrade) &&
           allMoney(s.accumulatorBets) && allMoney(s.accumulatorLevels) && allMoney(s.lossIncrements) &&
           allMoney(s.winIncrements);
}

// Sets the stored scenario alone. The working values a run plays with keep their old contents
// until LoadControlFiles derives them from these fields.
void setScenarioSettings(ProgramState& st, const ScenarioFile& s) {
    st.UpgradeEnabled = s.upgradeEnabled;
    st.AccumulatorEnabled = s.accumulatorEnabled;
    st.ConsecutiveEnabled = s.consecutiveEnabled;
    st.ScenarioBaseBet = s.baseBet;
    st.ScenarioBuyInAmount = s.buyInAmount;
    st.ScenarioReservedItem = s.reservedItem;
    st.ScenarioAccumulatorBets = s.accumulatorBets;
    st.ScenarioAccumulatorLevels = s.accumulatorLevels;
    st.ScenarioGoal = s.goal;
    st.ScenarioSequentialLosses = s.sequentialLosses;
    st.ScenarioUpgrade = s.upgrade;
    st.ScenarioMaximumHands = s.maximumHands;
    st.ScenarioLossIncrements = s.lossIncrements;
    st.ScenarioWinIncrements = s.winIncrements;
}

// ---- Default files ----------------------------------------------------------------------------

std::string defaultStrategyFileText() { return formatStrategy(defaultStrategyFile()); }

std::string defaultScenarioFileText() {
    // The shipped file carries one more number on a 34th line, which no reader takes.
    TextWriter extra;
    extra.number(20).endLine();
    // formatScenario ends its last line, so the extra number starts on a line of its own. The
    // parser stops after 40 items and therefore does not fail on it.
    return formatScenario(defaultScenarioFile()) + extra.str();
}

std::string defaultCasinoFileText() { return formatCasino(defaultCasinoFile()); }

// The dereference holds because the default names contain neither CR nor LF, the only case in
// which formatRegistry gives nothing.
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
        // The file is there but gives no data, so no default is due: that counts as success, and
        // *written is left alone.
        if (!data) return true;
        ItemReader::Error why{};
        // Two ways to stay: the items parse, or they fail for a reason other than running out. A
        // scenario with 39 numbers ends early and is replaced; a casino file with 4.5 decks fails
        // on the fraction and is kept.
        if (parse(*data, why) || why != ItemReader::Error::EndOfData) return true;
    }
    const bool ok = writeFile(name, content);
    // Set only when a write was tried. A caller that passes a pointer must set its variable to
    // false beforehand, or it cannot tell that the file was left alone.
    if (written) *written = ok;
    return ok;
}

}  // namespace

bool EnsureDefaultStrategyFile() {
    // The parsed value is dropped: the parse only decides whether the file stays.
    return ensureFile(withExtension(kDefaultStrategyName, kStrategyExtension), defaultStrategyFileText(),
                      [](std::string_view d, ItemReader::Error& why) { return parseStrategyItems(d, why).has_value(); });
}

bool EnsureDefaultScenarioFile() {
    // Parsing is the only test here. A default scenario with an amount no run can use therefore
    // stays on disk, and LoadControlFiles refuses it later through scenarioIsPlayable.
    return ensureFile(withExtension(kDefaultScenarioName, kScenarioExtension), defaultScenarioFileText(),
                      [](std::string_view d, ItemReader::Error& why) { return parseScenarioItems(d, why).has_value(); });
}

DefaultCasinoFile LoadDefaultCasinoFile(ProgramState& st) {
    const std::string name = withExtension(kDefaultCasinoName, kCasinoExtension);
    // A playable file is used as it stands and nothing is written. Only when this fails does
    // ensureFile look at the file again, to decide between replacing and keeping it.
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
    // Unreadable also covers a file that parses but has splits or decks outside their ranges:
    // ensureFile keeps it, written stays false, and the rules in use are 0, 4, 8.
    return written ? DefaultCasinoFile::Written : DefaultCasinoFile::Unreadable;
}

// Leaves the state with three base names, from the registry or the defaults. It is true as well
// when the registry had to be created. If the strategy and scenario steps succeed, the default
// casino's rules are also in the state, until LoadControlFiles replaces them with those of the
// casino file named there.
bool LoadControlFileRegistry(ProgramState& st) {
    // Each step runs only when the ones before it succeeded.
    const bool defaultsWritten = EnsureDefaultStrategyFile() && EnsureDefaultScenarioFile() &&
                                 LoadDefaultCasinoFile(st) != DefaultCasinoFile::NotWritten;
    // A registry that is missing, has fewer than three lines or has an overlong line leaves this
    // empty, which leads to the default names and a new registry file.
    std::optional<RegistryNames> names;
    if (defaultsWritten) names = readRegistry();
    if (names) {
        setControlFileNames(st, *names);
        return true;
    }
    // Set before the write and whatever its outcome, so the names in the state are the defaults
    // even when the result is false.
    setControlFileNames(st, defaultRegistryNames());
    const bool registryWritten = writeFile(kRegistryFileName, defaultRegistryText());
    return defaultsWritten && registryWritten;
}

// ---- Loading the current control files for a run ----------------------------------------------

LoadResult LoadControlFiles(ProgramState& st, const std::function<void()>& seed) {
    // The state holds base names without extensions: "tight" as the casino name opens "tight.cas".
    // The full name also goes into the result when that file fails.
    const std::string casinoName = withExtension(st.CasinoFileName, kCasinoExtension);
    const std::string strategyName = withExtension(st.StrategyFileName, kStrategyExtension);
    const std::string scenarioName = withExtension(st.ScenarioFileName, kScenarioExtension);

    // The first file that fails is the one reported. If casino and scenario are both unusable, the
    // caller hears of the casino file, and of the scenario only on a later try.
    const auto casino = readPlayableCasinoFile(casinoName);
    if (!casino) return {false, casinoName};
    // Unlike the other two, a strategy has no check beyond parsing: any keys and letters that can
    // be read are taken.
    const auto strategy = readStrategyFile(strategyName);
    if (!strategy) return {false, strategyName};
    const auto scenario = readScenarioFile(scenarioName);
    if (!scenario || !scenarioIsPlayable(*scenario)) return {false, scenarioName};

    // Everything read and checked: only now does the state change.
    setCasinoRules(st, *casino);
    // Follows setCasinoRules, as it copies the count just set there; otherwise the shoe would keep
    // the deck count of the rules before.
    st.ShoeDeckCount = st.NumberOfDecks;
    setStrategyTable(st, *strategy);
    setScenarioSettings(st, *scenario);

    st.BetMultiplier = st.ScenarioBaseBet;  // the base bet, until an upgrade step sets the multiplier
    st.BuyIn = st.ScenarioBuyInAmount;
    // These refer to the state's own arrays, so they hold the new values only because
    // setScenarioSettings has already run.
    const auto& bets = st.ScenarioAccumulatorBets;
    const auto& levels = st.ScenarioAccumulatorLevels;
    st.UnscaledAccumulatorBet1 = bets[0];
    st.UnscaledAccumulatorBet2 = bets[1];
    st.UnscaledAccumulatorBet3 = bets[2];
    st.UnscaledAccumulatorBet4 = bets[3];
    st.UnscaledAccumulatorBet5 = bets[4];
    st.UnscaledAccumulatorLevel1 = levels[0];
    st.UnscaledAccumulatorLevel2 = levels[1];
    st.UnscaledAccumulatorLevel3 = levels[2];
    st.UnscaledAccumulatorLevel4 = levels[3];
    st.UnscaledAccumulatorLevel5 = levels[4];
    st.Goal = st.ScenarioGoal;
    st.SequentialLossLimit = st.ScenarioSequentialLosses;
    st.UpgradeAmount = st.ScenarioUpgrade;
    st.MaxHands = st.ScenarioMaximumHands;
    // The state's tables count steps 1 to 10 and the scenario's arrays 0 to 9, hence n - 1. Entry
    // 0 of both tables is not part of a scenario and keeps what it held.
    for (std::size_t n = 1; n <= 10; ++n) {
        st.LossIncrements[n] = st.ScenarioLossIncrements[n - 1];
        st.WinIncrements[n] = st.ScenarioWinIncrements[n - 1];
    }

    st.RunResultsCount = 0;
    // Reached only when all three files were accepted, so a failed load leaves the random numbers
    // where they were. An empty function is allowed and skips the seeding.
    if (seed) seed();

    // These lines build on each other, so their order matters. With a base bet of 5, BetMultiplier
    // is 5 from above, and both base bets and then UnitBet become 5.
    st.UnscaledBaseBet = st.BetMultiplier;
    st.ScaledBaseBet = st.BetMultiplier;
    st.UnitBet = st.ScaledBaseBet;
    // Scaled values start equal to the unscaled ones. Without these copies, scaled bets and levels
    // from an earlier run would carry over into the new one.
    st.ScaledAccumulatorBet1 = st.UnscaledAccumulatorBet1;
    st.ScaledAccumulatorBet2 = st.UnscaledAccumulatorBet2;
    st.ScaledAccumulatorBet3 = st.UnscaledAccumulatorBet3;
    st.ScaledAccumulatorBet4 = st.UnscaledAccumulatorBet4;
    st.ScaledAccumulatorBet5 = st.UnscaledAccumulatorBet5;
    st.ScaledAccumulatorLevel1 = st.UnscaledAccumulatorLevel1;
    st.ScaledAccumulatorLevel2 = st.UnscaledAccumulatorLevel2;
    st.ScaledAccumulatorLevel3 = st.UnscaledAccumulatorLevel3;
    st.ScaledAccumulatorLevel4 = st.UnscaledAccumulatorLevel4;
    st.ScaledAccumulatorLevel5 = st.UnscaledAccumulatorLevel5;

    // CurrentBet, PlayerBankroll and PreviousUnitBet are not set by a load; they keep their
    // values.
    st.BankrollFloor = 0;
    return {true, {}};
}

// The lambda refers to the caller's generator, which is fine because it is called, if at all,
// before this function returns. The generator is reseeded only when the load succeeds.
LoadResult LoadControlFiles(ProgramState& st, Random& rng, std::uint64_t seed) {
    return LoadControlFiles(st, [&rng, seed] { rng.reseed(seed); });
}

}  // namespace bj
