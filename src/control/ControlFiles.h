#pragma once

// The control files (strategy "*.str", scenario "*.scn", casino "*.cas"), the registry of the
// current control files ("BJCon.con") and the default files.
//
// Every format has a plain struct, a parser that checks the whole text first and gives nothing
// when anything is wrong (so callers copy into ProgramState only a file that read completely), a
// formatter and a reader/writer by name in the working directory (names matched without regard to
// case, writes atomic; see state/Files.h).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "state/ProgramState.h"
#include "state/Random.h"
#include "state/StrategyLayout.h"

namespace bj {

inline constexpr std::string_view kRegistryFileName = "BJCon.con";
inline constexpr std::string_view kDefaultStrategyName = "BaseStrategy";
inline constexpr std::string_view kDefaultScenarioName = "BaseScenario";
inline constexpr std::string_view kDefaultCasinoName = "BaseCasino";
inline constexpr std::string_view kStrategyExtension = ".str";
inline constexpr std::string_view kScenarioExtension = ".scn";
inline constexpr std::string_view kCasinoExtension = ".cas";

// ---- Registry ---------------------------------------------------------------------------------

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

// ---- Casino file ------------------------------------------------------------------------------

// One line of three numbers: dealer stop rule, splits allowed, decks.
struct CasinoFile {
    int dealerStopRule = 0;
    int splitsAllowed = 0;
    int numberOfDecks = 0;
    bool operator==(const CasinoFile&) const = default;
};

CasinoFile defaultCasinoFile();  // 0, 4, 8
// Three numbers. Splits and decks count, so they must be whole numbers within int (any such value:
// the casino editor shows and saves back values outside the buttons' ranges); a fraction there
// makes the file unreadable. The stop rule may be any number: one that is not a whole number
// within int is held as 0, which is how it plays.
std::optional<CasinoFile> parseCasino(std::string_view data);
// Whether the data holds three number items (so a file parseCasino refuses holds a fraction of
// splits or decks, or a count beyond int).
bool casinoHoldsThreeNumbers(std::string_view data);
std::string formatCasino(const CasinoFile& casino);
std::optional<CasinoFile> readCasinoFile(std::string_view fileName);       // in the working directory
std::optional<CasinoFile> readCasinoFileAtPath(std::string_view path);     // path from the file dialog
bool writeCasinoFile(std::string_view fileName, const CasinoFile& casino);
// Whether a run can be played with these rules: splits 1..11 and decks 2..8 (any stop rule; one
// other than 1 plays as 0).
bool casinoIsPlayable(const CasinoFile& casino);
// The casino file in the working directory, when a run can be played with its rules: rules no
// run can use make the file as unusable as a missing one.
std::optional<CasinoFile> readPlayableCasinoFile(std::string_view fileName);
// DealerStopRule, SplitsAllowed, NumberOfDecks.
CasinoFile casinoOf(const ProgramState& st);
void setCasinoRules(ProgramState& st, const CasinoFile& casino);

// ---- Strategy file ----------------------------------------------------------------------------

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
// Line k: the key as a number item and the letters as a text item.
std::string formatStrategy(const StrategyFile& strategy);
std::optional<StrategyFile> readStrategyFile(std::string_view fileName);
std::optional<StrategyFile> readStrategyFileAtPath(std::string_view path);
bool writeStrategyFile(std::string_view fileName, const StrategyFile& strategy);
// StrategyRowKeys and StrategyRowCells, elements 1..70 (element 0 untouched).
StrategyFile strategyOf(const ProgramState& st);
void setStrategyTable(ProgramState& st, const StrategyFile& strategy);

// ---- Scenario file ----------------------------------------------------------------------------

// The 40 values in file order. The three flags are kept as numbers, as read (a file may hold 2 or
// 0.5 there; the scenario editor turns anything but 1 into 0).
struct ScenarioFile {
    double upgradeEnabled = 0;
    double accumulatorEnabled = 0;
    double consecutiveEnabled = 0;
    double baseBet = 0;
    double buyInAmount = 0;
    double reservedItem = 8;
    std::array<double, 5> accumulatorBets{};
    std::array<double, 5> accumulatorLevels{};
    double goal = 0;
    double sequentialLosses = 0;
    double upgrade = 0;
    double maximumHands = 0;
    std::array<double, 10> lossIncrements{};
    std::array<double, 10> winIncrements{};
    bool operator==(const ScenarioFile&) const = default;
};

inline constexpr int kScenarioValues = 40;

ScenarioFile defaultScenarioFile();
// 40 numbers, however they are spread over lines; anything after them is not read.
std::optional<ScenarioFile> parseScenario(std::string_view data);
// The 33 lines of the format.
std::string formatScenario(const ScenarioFile& scenario);
std::optional<ScenarioFile> readScenarioFile(std::string_view fileName);
std::optional<ScenarioFile> readScenarioFileAtPath(std::string_view path);
bool writeScenarioFile(std::string_view fileName, const ScenarioFile& scenario);
// The 40 values in file order, and back (for code that walks them as one list).
std::array<double, kScenarioValues> scenarioValues(const ScenarioFile& scenario);
ScenarioFile scenarioFromValues(const std::array<double, kScenarioValues>& values);
// Whether a run can be played with this scenario: its base bet, buy-in, accumulator bets and
// levels, goal, upgrade amount and increments are all scenario amounts (isScenarioAmount). Flags,
// sequential losses and the maximum of hands are used as read.
bool scenarioIsPlayable(const ScenarioFile& scenario);
// The "as read" fields of ScenarioSettings: the three flags, ScenarioBaseBet .. ScenarioWinIncrements.
ScenarioFile scenarioOf(const ProgramState& st);
void setScenarioSettings(ProgramState& st, const ScenarioFile& scenario);

// ---- Default files ----------------------------------------------------------------------------

// Their exact bytes: "BaseStrategy.str" 1820, "BaseScenario.scn" 287 (with a 34th line holding 20
// that no reader takes), "BaseCasino.cas" 33, "BJCon.con" 40.
std::string defaultStrategyFileText();
std::string defaultScenarioFileText();
std::string defaultCasinoFileText();
std::string defaultRegistryText();

// A default file is written only where it is missing or ends before its reader has all its items:
// a user's file that holds them is never replaced, whatever its values. False when such a write
// failed.
bool EnsureDefaultStrategyFile();
bool EnsureDefaultScenarioFile();
// What LoadDefaultCasinoFile found of "BaseCasino.cas".
enum class DefaultCasinoFile {
    Read,        // the rules are the file's
    Written,     // it was missing or ended early, and has been written with the default content
    Unreadable,  // it holds rules a run cannot use, or cannot be read; it stays as it is
    NotWritten,  // it was missing or ended early, and could not be written
};
// Reads "BaseCasino.cas" into CasinoRules. Where it is missing or ends early it is written with
// the default content; a file that holds its three items but rules a run cannot use (or that cannot
// be read) stays as it is. In every case but the first the rules become 0, 4, 8.
DefaultCasinoFile LoadDefaultCasinoFile(ProgramState& st);
// The main window's registry step: the three default files, the rules of "BaseCasino.cas", then
// the registry into ControlFileNames. When a step fails, the later steps are skipped, the default
// registry is written and the default names become current. False when a write failed on the way
// (nothing is shown; the program goes on).
bool LoadControlFileRegistry(ProgramState& st);

// ---- Loading the current control files for a run ----------------------------------------------

struct LoadResult {
    bool ok = false;
    // The file that could not be read, by the name it was asked for ("tight.str"); empty when ok.
    std::string failedFile;
    explicit operator bool() const { return ok; }
};

// Reads the casino, strategy and scenario files named in ControlFileNames (base name plus ".cas",
// ".str", ".scn", in the working directory), checks all three completely, and only then copies
// them into ProgramState with the numbers derived from the scenario, and seeds the random source
// (seed is called once, after the copy). A file that is missing, ends early, holds a non-number
// where a number belongs, rules a run cannot use (splits other than a whole number 1..11, decks
// other than 2..8) or a scenario a run cannot use (scenarioIsPlayable) fails the load: nothing
// changes, seed is not called.
LoadResult LoadControlFiles(ProgramState& st, const std::function<void()>& seed);
// The same with the random source reseeded by a given seed (tests, benchmarks, the engine driver).
LoadResult LoadControlFiles(ProgramState& st, Random& rng, std::uint64_t seed);

}  // namespace bj
