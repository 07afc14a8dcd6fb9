#include "interactive/InteractiveData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <numeric>

#include "engine/Engine.h"
#include "state/Files.h"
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
    // ActiveHand is looked up in a pass of its own, so its entry is at hand when the second pass
    // meets HandBusted, wherever the two stand in the table.
    const auto& table = fieldTable();
    const FieldInfo* active = nullptr;
    for (const FieldInfo& f : table)
        if (f.name == "ActiveHand") active = &f;
    std::vector<const FieldInfo*> order;
    for (const FieldInfo& f : table) {
        // Skipping ActiveHand at its own place keeps it from appearing twice, which would shift
        // the items after it.
        if (f.name == "StopRequested" || &f == active) continue;
        order.push_back(&f);
        if (f.name == "HandBusted") order.push_back(active);
    }
    return order;
}

bool within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

// A text the writer can write back as it was read: no double quote (a bare text may hold one) and
// no line break (a quoted one may), either of which would change the file.
bool textWritesBack(std::string_view text) { return quotedTextReadsBack(text); }

}  // namespace

// Built on the first call and kept for the rest of the run. The items point at field table entries
// instead of copying them.
const std::vector<std::vector<DumpItem>>& interactiveDataLayout() {
    static const std::vector<std::vector<DumpItem>> layout = [] {
        const std::vector<const FieldInfo*> order = dumpOrder();
        std::vector<std::vector<DumpItem>> lines;
        // Runs on across the lines: with counts 1, 2, 1 the first line takes field 0, the second
        // fields 1 and 2, the third field 3.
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
    // What the reader would refuse is not written at all: a save is always one the recall takes.
    if (!interactiveDataInRange(st)) return std::nullopt;
    TextWriter out;
    for (const auto& line : interactiveDataLayout()) {
        for (const DumpItem& item : line) {
            const FieldInfo& f = *item.field;
            if (f.isText()) {
                const std::string& text = f.getText(st, item.index);
                if (!textWritesBack(text)) return std::nullopt;
                out.quoted(text);
            } else if (f.isWhole()) {
                const std::int64_t v = f.getWhole(st, item.index);
                if (!f.range.containsWhole(v)) return std::nullopt;
                out.number(v);
            } else {
                const double v = f.getNumber(st, item.index);
                if (!f.range.contains(v)) return std::nullopt;
                out.number(v);
            }
        }
        out.endLine();
    }
    return out.take();
}

// The ranges that tie one field to another: the position within the shoe's own decks, the tray no
// fuller than what was taken, the cut card within its decks. (The end of the last skip is set
// just before each skip uses it: between rounds it may still be that of an earlier shoe.)
bool interactiveDataInRange(const ProgramState& st) {
    return within(st.ShoePosition, 0, kCardsPerDeck * st.ShoeDeckCount) && within(st.DiscardCount, 0, st.ShoePosition) &&
           within(st.CutCardPosition, 0, kCutCardCardsPerDeck * st.ShoeDeckCount);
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
                if (!text || !textWritesBack(*text)) return false;
                f.setText(*staged, item.index, *text);
            } else if (f.isWhole()) {
                const auto v = in.wholeNumber();
                if (!v || !f.range.containsWhole(*v)) return false;
                f.setNumber(*staged, item.index, static_cast<double>(*v));
            } else {
                const auto v = in.number();
                if (!v || !f.range.contains(*v)) return false;
                f.setNumber(*staged, item.index, *v);
            }
        }
    }
    if (!in.ok() || !interactiveDataInRange(*staged)) return false;
    st = *staged;
    IndexStrategyRows(st);
    return true;
}

bool SaveInteractiveData(const ProgramState& st) {
    const auto content = formatInteractiveData(st);
    // When formatting gives nothing, writeFile is not called and an earlier dump stays as it was.
    return content && writeFile(kInteractiveDataFileName, *content);
}

bool RecallInteractiveData(ProgramState& st) {
    const auto content = readFile(kInteractiveDataFileName);
    return content && readInteractiveData(*content, st);
}

// Restart calls this after play has started successfully and ignores the result.
bool DeleteInteractiveData() { return removeFile(kInteractiveDataFileName); }

}  // namespace bj
