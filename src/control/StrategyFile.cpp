/*
 * Converts the strategy table between file text, a StrategyFile and the rows in the program state,
 * and builds the default table section by section. Rows are counted from 1 throughout, in step
 * with the state's arrays. Parsing returns a table only when each row was read, while copying to
 * the state leaves the lookup index as it was.
 */
#include "control/StrategyFile.h"

#include "state/Files.h"

namespace bj {

StrategyFile defaultStrategyFile() {
    StrategyFile s;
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
    for (const auto& sec : sections) {
        const StrategySectionRows rows = strategySection(sec.section);
        for (int row = rows.first; row <= rows.last(); ++row) {
            const int key = rows.keyOfRow(row);
            s.keys[static_cast<std::size_t>(row)] = key;
            // A key inside the section's range gets ten "Y", others ten "N": under double hard,
            // key 11 lies in 10..11 and gets "Y", key 12 gets "N". The soft doubling range 0..-1
            // is empty, so no key can match it.
            s.cells[static_cast<std::size_t>(row)] = (key >= sec.yesFrom && key <= sec.yesTo) ? "YYYYYYYYYY" : "NNNNNNNNNN";
        }
    }
    return s;
}

std::optional<StrategyFile> parseStrategyItems(std::string_view data, ItemReader::Error& why) {
    ItemReader in(data);
    StrategyFile s;
    // Each row takes its number before its text, and the loop ends after the first row with a
    // failure; placeholders stored in that row are dropped with the table below.
    for (std::size_t k = 1; k <= kStrategyRows && in.ok(); ++k) {
        s.keys[k] = in.number().value_or(0);
        s.cells[k] = in.text().value_or(std::string());
    }
    why = in.error();
    if (!in.ok()) return std::nullopt;
    return s;
}

std::optional<StrategyFile> parseStrategy(std::string_view data) {
    ItemReader::Error why{};
    return parseStrategyItems(data, why);
}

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
    // Element 0 keeps its initial 0 and empty text, so it cannot make two tables with equal rows
    // compare as different.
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
}

}  // namespace bj
