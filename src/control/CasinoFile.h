#pragma once

// The casino file "*.cas": the dealer's stop rule, the splits allowed and the decks.

#include <optional>
#include <string>
#include <string_view>

#include "control/ControlFileNames.h"
#include "state/ProgramState.h"
#include "state/TextLayout.h"

namespace bj {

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
// The same, with the reader's first failure in why (a default file is replaced only when its data
// ends early).
std::optional<CasinoFile> parseCasinoItems(std::string_view data, ItemReader::Error& why);
// Whether the data holds three number items (so a file parseCasino refuses holds a fraction of
// splits or decks, or a count beyond int).
bool casinoHoldsThreeNumbers(std::string_view data);
std::string formatCasino(const CasinoFile& casino);
std::optional<CasinoFile> readCasinoFile(std::string_view fileName);       // in the working directory
std::optional<CasinoFile> readCasinoFileAtPath(std::string_view path);     // path from the file dialog
bool writeCasinoFile(std::string_view fileName, const CasinoFile& casino);
// Whether a run can be played with these rules: splits and decks in their ranges (state/Ranges.h;
// any stop rule: see PlayedStopRule).
bool casinoIsPlayable(const CasinoFile& casino);
// The casino file in the working directory, when a run can be played with its rules: rules no
// run can use make the file as unusable as a missing one.
std::optional<CasinoFile> readPlayableCasinoFile(std::string_view fileName);
// DealerStopRule, SplitsAllowed, NumberOfDecks.
CasinoFile casinoOf(const ProgramState& st);
void setCasinoRules(ProgramState& st, const CasinoFile& casino);

}  // namespace bj
