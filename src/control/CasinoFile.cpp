/*
 * Turns the text of three numbers into a casino's rules and back, and moves those rules between
 * files, the CasinoFile value and the program state. The readers fetch a file's text and hand it
 * to parseCasino, which takes counts of any size within int. Whether a run can use such counts is
 * a separate question, answered by casinoIsPlayable and applied by readPlayableCasinoFile.
 */
#include "control/CasinoFile.h"

#include "state/Files.h"
#include "state/Ranges.h"

namespace bj {

CasinoFile defaultCasinoFile() { return {0, 4, 8}; }

std::optional<CasinoFile> parseCasinoItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    CasinoFile c;
    // Read as any number and narrowed afterwards, so a stop rule of 1.5 becomes 0, while 1.5 as a
    // count on the next two lines fails the whole read.
    c.dealerStopRule = wholeIntOf(in.number().value_or(0)).value_or(0);
    c.splitsAllowed = in.wholeInt().value_or(0);
    c.numberOfDecks = in.wholeInt().value_or(0);
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return c;
}

std::optional<CasinoFile> parseCasino(std::string_view data) {
    ItemReader::Error why{};
    return parseCasinoItems(data, why);
}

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

std::optional<CasinoFile> readPlayableCasinoFile(std::string_view fileName) {
    auto casino = readCasinoFile(fileName);
    if (casino && !casinoIsPlayable(*casino)) casino.reset();
    return casino;
}

CasinoFile casinoOf(const ProgramState& st) { return {st.DealerStopRule, st.SplitsAllowed, st.NumberOfDecks}; }

void setCasinoRules(ProgramState& st, const CasinoFile& c) {
    st.DealerStopRule = c.dealerStopRule;
    st.SplitsAllowed = c.splitsAllowed;
    st.NumberOfDecks = c.numberOfDecks;
}

}  // namespace bj
