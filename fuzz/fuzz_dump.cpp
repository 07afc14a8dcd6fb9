// The recall of the interactive dump "inter.dat": 181 items into ProgramState, all or nothing.
// The input is recalled by the reader alone: it must accept what the naive reader of Oracle.h
// accepts (every item in the range the oracle states for its field, whole numbers judged on their
// digits, texts the writer can write back), with the same value in every field it names, and
// refuse what that refuses; a refused file leaves every field as it was, an accepted one every
// element it does not hold, finds every strategy row as a walk over the rows does, and is written
// back (always: what is read can be saved) and read again to the same fields. For one input in
// eight it is also recalled in the interactive window, headless, between or during rounds the
// input's hash chooses, after which the user plays on with every button and then deals whole
// rounds through the shoe; the engine and the window must keep inside their arrays whatever was
// recalled, and between rounds every card of the shoe in one place.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The element of the state each item of the oracle's dump names, found once by the fields' names.
struct Element {
    const bj::FieldInfo* field;
    int index;
};

const std::vector<Element>& oracleElements() {
    static const std::vector<Element> elements = [] {
        std::vector<Element> e;
        for (const auto& line : oracle::dumpLines())
            for (const oracle::DumpField& d : line) {
                const bj::FieldInfo* f = nullptr;
                for (const bj::FieldInfo& g : bj::fieldTable())
                    if (g.name == d.name) f = &g;
                FUZZ_CHECK(f && "a field the dump names is not in the state");
                int index = 0;
                if (d.index2 >= 0) index = d.index1 * (f->bound2 + 1) + d.index2;
                else if (d.index1 >= 0) index = d.index1;
                FUZZ_CHECK(index <= f->lastIndex());
                e.push_back({f, index});
            }
        return e;
    }();
    return elements;
}

// Every value the oracle read is in the field and element it names.
void checkValues(const oracle::Dump& expected, const bj::ProgramState& st) {
    const std::vector<Element>& elements = oracleElements();
    FUZZ_CHECK(expected.values.size() == elements.size());
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const oracle::DumpValue& v = expected.values[k];
        const Element& e = elements[k];
        if (v.field->type == oracle::DumpType::Text) FUZZ_CHECK(e.field->isText() && e.field->getText(st, e.index) == v.text);
        else FUZZ_CHECK(!e.field->isText() && e.field->getNumber(st, e.index) == v.number);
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
    checkUnchanged(*before, *st, read);
    if (!read) return;
    checkValues(expected, *st);
    fuzz::checkStrategyRows(*st);
    // What the reader accepts, the writer writes back, and that reads to the same fields.
    const auto text = bj::formatInteractiveData(*st);
    FUZZ_CHECK(text.has_value());
    auto again = std::make_unique<bj::ProgramState>();
    FUZZ_CHECK(bj::readInteractiveData(*text, *again));
    FUZZ_CHECK(sameDumpedFields(*st, *again));
    FUZZ_CHECK(bj::formatInteractiveData(*again) == text);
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

// The edges of every number's range, just past them, and the same values as fractions and
// exponent forms; by the item's place in the oracle's list of the dump.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static const std::vector<std::vector<std::string>> edges = [] {
        std::vector<std::vector<std::string>> all;
        const auto whole = [](long long v) { return std::to_string(v); };
        for (const auto& line : oracle::dumpLines())
            for (const oracle::DumpField& f : line) {
                std::vector<std::string> e;
                if (f.type == oracle::DumpType::Int || f.type == oracle::DumpType::Int64) {
                    const auto lo = static_cast<long long>(f.lo), hi = static_cast<long long>(f.hi);
                    for (long long v : {lo - 1, lo, hi, hi + 1}) e.push_back(whole(v));
                    e.push_back(whole(hi) + ".0");
                    e.push_back(whole(hi) + ".0000000000000001");
                    e.push_back(whole(lo) + ".5");
                    e.push_back(whole(hi + 1) + "e0");
                    e.push_back(lo > 0 ? whole(lo - 1) + ".99999999999999999" : "-" + whole(-lo) + ".00000000000000001");
                } else if (f.type == oracle::DumpType::Double && std::isfinite(f.hi)) {
                    e = {"-0.01", "-0", "0", "1e12", "1000000000000.0001", "999999999999.99", "-1e-300", "+5", "1e3"};
                } else if (f.type == oracle::DumpType::Double) {
                    e = {"+0", "+25", ".5", "5.", "-.5", "1e3", "2.5E-3", "-0", "1e308", "1.7976931348623157e308", "1e309",
                         "4.9e-324", "1e-400", "0x1", "1e", "inf"};
                }
                all.push_back(e);
            }
        return all;
    }();
    // Most dumps the fuzzer keeps are refused at some item, or have lost their shape, and a file
    // refused before its range checks cannot show that a range is wrong. So the input's items are
    // first laid out again on the dump's 58 lines (an item of the wrong kind, or a missing one,
    // becoming its field's lowest value or an empty text), and each item the oracle refuses in
    // turn (for the shoe's positions, all four) goes back to that value: what is tried is mostly a
    // change or two from a file the reader takes.
    const auto mend = [](std::string_view, std::vector<fuzz::mutate::Line>& lines) {
        using fuzz::mutate::Item;
        using fuzz::mutate::ItemKind;
        const auto lowest = [](const oracle::DumpField& f) {
            if (f.type == oracle::DumpType::Text) return Item{ItemKind::Quoted, ""};
            return Item{ItemKind::Number, std::isfinite(f.lo) ? std::to_string(static_cast<long long>(f.lo)) : "0"};
        };
        std::vector<Item> items;
        for (const auto& line : lines) items.insert(items.end(), line.begin(), line.end());
        std::vector<fuzz::mutate::Line> laid;
        std::vector<const oracle::DumpField*> fields;
        std::size_t next = 0;
        for (const auto& line : oracle::dumpLines()) {
            laid.emplace_back();
            for (const oracle::DumpField& f : line) {
                fields.push_back(&f);
                const bool text = f.type == oracle::DumpType::Text;
                if (next < items.size() && (items[next].kind == ItemKind::Number) != text) laid.back().push_back(items[next]);
                else laid.back().push_back(lowest(f));
                ++next;
            }
        }
        lines = laid;
        for (int round = 0; round < 8; ++round) {
            const oracle::Dump d = oracle::readDump(fuzz::mutate::writeLines(lines));
            if (d.verdict == oracle::Verdict::Accept) return;
            std::size_t k = 0;
            for (auto& line : lines)
                for (auto& item : line) {
                    const std::string_view name = fields[k]->name;
                    const bool positions = d.refusedItem == fields.size() &&
                                           (name.find("Position") != std::string_view::npos || name == "DiscardCount");
                    if (k == d.refusedItem || positions) item = lowest(*fields[k]);
                    ++k;
                }
        }
    };
    return fuzz::mutate::layout(
        data, size, maxSize, seed, true,
        [](std::size_t item) { return item < edges.size() && !edges[item].empty() ? &edges[item] : nullptr; }, mend);
}

// Lines of one dump with lines of another: both have the same fields on the same lines.
extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1, const std::uint8_t* data2,
                                                 std::size_t size2, std::uint8_t* out, std::size_t maxOutSize, unsigned seed) {
    return fuzz::mutate::crossLines(data1, size1, data2, size2, out, maxOutSize, seed);
}
