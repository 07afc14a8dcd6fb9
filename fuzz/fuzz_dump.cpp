// The recall of the interactive dump "inter.dat": 181 items into ProgramState, all or nothing.
// The input is recalled by the reader alone (it must accept what the naive reader of Oracle.h
// accepts, with the same value in every field it names, and refuse what that refuses; a refused
// file leaves every field as it was, an accepted one every element it does not hold, and is
// written back and read again to the same fields), and, for one input in eight, in the interactive
// window, headless, between or during rounds the input's hash chooses, after which the user plays
// on with every button and then deals whole rounds through the shoe; the engine and the window must
// keep inside their arrays whatever was recalled, and between rounds every card of the shoe in one
// place.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"
#include "forms.h"
#include "interactive/InteractiveData.h"
#include "interactive/frmInteractive.h"
#include "state/FieldTable.h"
#include "toolkit/toolkit.h"

namespace {

bool sameDumpedFields(const bj::ProgramState& a, const bj::ProgramState& b) {
    for (const auto& line : bj::interactiveDataLayout())
        for (const bj::DumpItem& item : line) {
            const bj::FieldInfo& f = *item.field;
            if (f.isText() ? f.getText(a, item.index) != f.getText(b, item.index)
                           : f.getNumber(a, item.index) != f.getNumber(b, item.index))
                return false;
        }
    return true;
}

// The field of the state by its name, as the oracle names it.
const bj::FieldInfo& fieldNamed(std::string_view name) {
    for (const bj::FieldInfo& f : bj::fieldTable())
        if (f.name == name) return f;
    FUZZ_CHECK(!"a field the dump names is not in the state");
    std::abort();
}

// Every value the oracle read is in the field and element it names.
void checkValues(const oracle::Dump& expected, const bj::ProgramState& st) {
    for (const oracle::DumpValue& v : expected.values) {
        const bj::FieldInfo& f = fieldNamed(v.field->name);
        int index = 0;
        if (v.field->index2 >= 0) index = v.field->index1 * (f.bound2 + 1) + v.field->index2;
        else if (v.field->index1 >= 0) index = v.field->index1;
        FUZZ_CHECK(index <= f.lastIndex());
        if (v.field->kind == oracle::DumpKind::Text) FUZZ_CHECK(f.isText() && f.getText(st, index) == v.text);
        else if (oracle::isWhole(v.number) || v.field->kind == oracle::DumpKind::Number)
            FUZZ_CHECK(!f.isText() && f.getNumber(st, index) == v.number);
    }
}

// Every element of every field of the state, the dumped ones or the others, is as it was.
void checkUnchanged(const bj::ProgramState& before, const bj::ProgramState& after, bool dumpedMayChange) {
    static const std::map<const bj::FieldInfo*, int> dumped = [] {
        std::map<const bj::FieldInfo*, int> m;
        for (const auto& line : bj::interactiveDataLayout())
            for (const bj::DumpItem& item : line) m[item.field] = item.index;
        return m;
    }();
    for (const bj::FieldInfo& f : bj::fieldTable()) {
        const auto it = dumped.find(&f);
        for (int i = 0; i <= f.lastIndex(); ++i) {
            if (dumpedMayChange && it != dumped.end() && it->second == i) continue;
            FUZZ_CHECK(f.isText() ? f.getText(before, i) == f.getText(after, i)
                                  : f.getNumber(before, i) == f.getNumber(after, i));
        }
    }
}

void checkReader(std::string_view bytes) {
    const oracle::Dump expected = oracle::readDump(bytes);
    // A state that holds other values than a recall gives, in and out of the dumped elements.
    auto st = std::make_unique<bj::ProgramState>();
    st->HandNote = "before";
    st->ShoeDeckCount = st->NumberOfDecks = 8;
    st->Shoe[519] = st->Shoe[520] = 7;
    st->StrategyRowCells[69] = st->StrategyRowCells[70] = "before";
    st->StopRequested = 1;
    const auto before = std::make_unique<bj::ProgramState>(*st);
    const bool read = bj::readInteractiveData(bytes, *st);
    fuzz::checkVerdict(expected.verdict, read);
    if (read && expected.verdict == oracle::Verdict::Accept) checkValues(expected, *st);
    checkUnchanged(*before, *st, read);
    if (!read) return;
    const auto text = bj::formatInteractiveData(*st);
    if (!text) return;  // a text with a double quote inside cannot be saved back
    auto again = std::make_unique<bj::ProgramState>();
    FUZZ_CHECK(bj::readInteractiveData(*text, *again));
    FUZZ_CHECK(sameDumpedFields(*st, *again));
}

void playInWindow(std::string_view bytes) {
    static const bool filesReady = [] {
        fuzz::putFile("BaseStrategy.str", bj::defaultStrategyFileText());
        fuzz::putFile("BaseScenario.scn", bj::defaultScenarioFileText());
        fuzz::putFile("BaseCasino.cas", bj::formatCasino({0, 11, 4}));
        fuzz::putFile("BJCon.con", bj::defaultRegistryText());
        return true;
    }();
    (void)filesReady;
    fuzz::putFile("inter.dat", bytes);

    bj::Random choice(fuzz::hashBytes(bytes));
    tk::Application app;
    app.clockSeed = [] { return std::uint64_t{7}; };
    bj::registerAllForms(app);
    auto& w = app.form<bj::frmInteractive>();
    w.show();
    const bj::ProgramState& st = app.state();

    const int recallAt = static_cast<int>(choice.next() * 12);
    for (int step = 0; step < 40; ++step) {
        if (step == recallAt) {
            w.RecallData.click();
            // A recall leaves the table between rounds with every card of the shoe in one place.
            if (w.comDeal.enabled()) fuzz::checkCardsKept(st);
            fuzz::checkBounds(st);
            continue;
        }
        switch (static_cast<int>(choice.next() * 8)) {
            case 0: w.comDeal.click(); break;
            case 1: w.comHit.click(); break;
            case 2: w.comDD.click(); break;
            case 3: w.comSplit.click(); break;
            case 4: w.comStay.click(); break;
            case 5: w.scrHandSplit.userScroll(1 + static_cast<int>(choice.next() * 15), false); break;
            case 6: w.HScroll1.userScroll(1 + static_cast<int>(choice.next() * 1000), false); break;
            default: w.comStay.click(); break;
        }
        fuzz::checkBounds(st);
    }
    // Whole rounds after that, enough to run through a shoe.
    for (int round = 0; round < 40; ++round) {
        w.comDeal.click();
        for (int i = 0; i < 20 && w.comStay.enabled(); ++i) w.comStay.click();
        if (w.comDeal.enabled()) fuzz::checkCardsKept(st);
        fuzz::checkBounds(st);
    }
    w.unload();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkReader(bytes);
    // The window costs most of a run: it plays one input in eight (the hash picks which, so an
    // input that fails there fails again).
    if (fuzz::hashBytes(bytes) % 8 == 0) playInWindow(bytes);
    return 0;
}
