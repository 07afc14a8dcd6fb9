// The help lookup in "BJHelp.dat": records of 908 bytes, an index range in record 1, a tag and a
// text range in each index record. For the tag of every record the file holds, one it does not
// hold and the empty tag (as many of those lookups as a budget of records read allows), the
// program's lookup must give the index range and the text (the topic's lines as UTF-8, or
// "Could not find " and the tag) that the naive lookup of Oracle.h gives.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "help/HelpFile.h"

namespace {

// The tags of the program's windows, as the help source names them.
const std::vector<std::string> kTags{"#BJMain#", "#Strategy#", "#StratUp#", "#StratUpInstrSplit#", "#StratUpInstrDDS#",
                                     "#StratUpInstrDDH#", "#StratUpInstrSoft#", "#StratUpInstrHard#", "#Scenario#",
                                     "#Casino#", "#CasinoRules#", "#Simulation#", "#SimulationQuick#", "#Interactive#",
                                     "#InteractiveQuick#", "#SimStats#", "#StratStats#", "#Histogram#", "#ScenData#"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Found whatever the letter case of its name.
    fuzz::putFile("bjhelp.DAT", bytes);

    std::set<std::string> tags{"#NoSuchTopic#", ""};
    for (int n = 1; static_cast<std::size_t>(n - 1) * 908 < size; ++n) tags.insert(oracle::trimmedRight(oracle::helpRecord(bytes, n).text));
    // The program reads every record a lookup compares or shows, one by one, the thousands outside a
    // file of a few records too: the cheapest lookups first, as many as a budget of records allows
    // (at least one), so that wide ranges are checked without slowing the fuzzer to a crawl.
    std::multimap<long long, std::pair<std::string, oracle::HelpLookup>> byCost;
    for (const std::string& tag : tags) {
        oracle::HelpLookup expected = oracle::lookUpHelp(bytes, tag);
        const long long cost = expected.compared + expected.lines;
        byCost.emplace(cost, std::pair{tag, std::move(expected)});
    }
    constexpr long long kBudget = 4000;
    long long spent = 0;
    auto st = std::make_unique<bj::ProgramState>();
    for (const auto& [cost, lookup] : byCost) {
        if (spent > 0 && spent + cost > kBudget) break;
        spent += cost;
        const auto& [tag, expected] = lookup;
        st->HelpTopic = tag;
        const std::string text = bj::help::lookUpTopic(*st);
        FUZZ_CHECK(st->HelpIndexFirstRecord == expected.indexFirst && st->HelpIndexLastRecord == expected.indexLast);
        FUZZ_CHECK(text == expected.shown);
    }
    return 0;
}

// Record numbers at the file's ends and the 16-bit limits, tags the windows ask for, records
// duplicated, dropped and cut.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    return fuzz::mutate::records(data, size, maxSize, seed, kTags);
}
