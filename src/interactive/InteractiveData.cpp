#include "interactive/InteractiveData.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>

#include "control/ControlFiles.h"
#include "engine/Engine.h"
#include "state/Files.h"
#include "state/StrategyLayout.h"
#include "state/TextLayout.h"

namespace bj {

namespace {

// Items per line, in file order.
constexpr std::array kItemsPerLine{
    1, 2, 1, 2, 4, 5, 8, 4, 3, 2, 10, 4, 3, 6, 7, 4, 7, 6, 5, 3, 2, 3, 6, 6, 5, 6, 1, 1, 5,
    6, 1, 1, 1, 1, 1, 1, 3, 3, 3, 1, 3, 3, 1, 1, 4, 2, 2, 2, 1, 2, 3, 1, 3, 2, 1, 2, 1, 3};
static_assert(kItemsPerLine.size() == kInteractiveDataLines);
static_assert(std::accumulate(kItemsPerLine.begin(), kItemsPerLine.end(), 0) == kInteractiveDataItems);

// The declaration order, without StopRequested, with ActiveHand right after HandBusted.
std::vector<const FieldInfo*> dumpOrder() {
    const auto& table = fieldTable();
    const FieldInfo* active = nullptr;
    for (const FieldInfo& f : table)
        if (f.name == "ActiveHand") active = &f;
    std::vector<const FieldInfo*> order;
    for (const FieldInfo& f : table) {
        if (f.name == "StopRequested" || &f == active) continue;
        order.push_back(&f);
        if (f.name == "HandBusted") order.push_back(active);
    }
    return order;
}

// Largest whole number a double holds exactly: 64-bit counters pass through the field table as
// doubles.
constexpr std::int64_t kExactWholeCount = std::int64_t{1} << 53;
constexpr double kExactWhole = static_cast<double>(kExactWholeCount);

bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

}  // namespace

const std::vector<std::vector<DumpItem>>& interactiveDataLayout() {
    static const std::vector<std::vector<DumpItem>> layout = [] {
        const std::vector<const FieldInfo*> order = dumpOrder();
        std::vector<std::vector<DumpItem>> lines;
        std::size_t next = 0;
        for (int count : kItemsPerLine) {
            std::vector<DumpItem> line;
            for (int i = 0; i < count && next < order.size(); ++i, ++next)
                line.push_back(DumpItem{order[next], order[next]->lastIndex()});
            lines.push_back(std::move(line));
        }
        return lines;
    }();
    return layout;
}

std::optional<std::string> formatInteractiveData(const ProgramState& st) {
    TextWriter out;
    for (const auto& line : interactiveDataLayout()) {
        for (const DumpItem& item : line) {
            const FieldInfo& f = *item.field;
            if (f.isText()) {
                const std::string& text = f.getText(st, item.index);
                if (!quotedTextReadsBack(text)) return std::nullopt;
                out.quoted(text);
            } else if (f.type == NumberType::Double) {
                out.number(f.getNumber(st, item.index));
            } else {
                // A count the reader could not take back exactly is not written at all.
                const double v = f.getNumber(st, item.index);
                if (std::fabs(v) > kExactWhole) return std::nullopt;
                out.number(static_cast<std::int64_t>(v));
            }
        }
        out.endLine();
    }
    return out.take();
}

bool interactiveDataInRange(const ProgramState& st) {
    if (!within(st.ShoeDeckCount, 2, 8) || !within(st.NumberOfDecks, 2, 8)) return false;
    const int shoeCards = 52 * st.ShoeDeckCount;
    // Every card of the tray was taken from the shoe.
    if (!within(st.ShoePosition, 0, shoeCards) || !within(st.BurnEndPosition, 0, shoeCards) ||
        !within(st.DiscardCount, 0, st.ShoePosition))
        return false;
    for (int hand : {st.CurrentHand, st.HandsInPlay, st.ActiveHand, st.SplitHands})
        if (!within(hand, 0, kMaxHands)) return false;
    for (int cards : {st.PlayerCardCount, st.DealerCardCount, st.HandCardCounts[kMaxHands]})
        if (!within(cards, 0, kMaxCards)) return false;
    if (!within(st.StrategyCellRow, 0, kStrategyRows) || !within(st.StrategyCellUpCard, 0, 10)) return false;
    if (!within(st.EditedStrategySection, 0, kStrategySections)) return false;
    // The next deal plays this bet: it must be an amount a scenario could hold.
    if (!(st.CurrentBet >= 0 && st.CurrentBet <= kMaxScenarioMoney)) return false;
    // The scenario editor's boxes, -1 for none.
    if (!within(st.SelectedLossIncrement, -1, 9) || !within(st.SelectedWinIncrement, -1, 9) ||
        !within(st.SelectedScenarioField, -1, 6) || !within(st.SelectedAccumulatorBet, -1, 4) ||
        !within(st.SelectedAccumulatorLevel, -1, 4))
        return false;
    return true;
}

bool readInteractiveData(std::string_view data, ProgramState& st) {
    // Read into a copy, so nothing changes unless the whole file is good.
    auto staged = std::make_unique<ProgramState>(st);
    ItemReader in(data);
    for (const auto& line : interactiveDataLayout()) {
        for (const DumpItem& item : line) {
            const FieldInfo& f = *item.field;
            if (f.isText()) {
                const auto text = in.quotedText();
                if (!text) return false;
                f.setText(*staged, item.index, *text);
                continue;
            }
            double value = 0;
            switch (f.type) {
                case NumberType::Int: {
                    const auto v = in.wholeInt();
                    if (!v) return false;
                    value = *v;
                    break;
                }
                case NumberType::Int64: {
                    const auto v = in.wholeNumber();
                    // Compared as whole numbers: 2^53 + 1 would pass as a double.
                    if (!v || *v > kExactWholeCount || *v < -kExactWholeCount) return false;
                    value = static_cast<double>(*v);
                    break;
                }
                default: {
                    const auto v = in.number();
                    if (!v) return false;
                    value = *v;
                    break;
                }
            }
            f.setNumber(*staged, item.index, value);
        }
    }
    if (!in.ok() || !interactiveDataInRange(*staged)) return false;
    st = *staged;
    IndexStrategyRows(st);
    return true;
}

bool SaveInteractiveData(const ProgramState& st) {
    const auto content = formatInteractiveData(st);
    return content && writeFile(kInteractiveDataFileName, *content);
}

bool RecallInteractiveData(ProgramState& st) {
    const auto content = readFile(kInteractiveDataFileName);
    return content && readInteractiveData(*content, st);
}

bool DeleteInteractiveData() { return removeFile(kInteractiveDataFileName); }

}  // namespace bj
