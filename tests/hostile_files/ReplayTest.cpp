// The fuzz targets' seed inputs (fuzz/corpus/<reader>/), read again through the program's own
// readers. Every seed: what a reader accepts writes out and reads back the same. The seeds whose
// names say what they hold: the values the format gives them, or a refusal.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "control/ControlFiles.h"
#include "help/HelpFile.h"
#include "help/HelpRecord.h"
#include "interactive/InteractiveData.h"

namespace {

namespace fs = std::filesystem;

// Replays the fuzz corpus through the readers and checks both the verdict on each seed and the
// round trip of what is accepted. kinds() ties a corpus directory to a Reader and to the verdicts
// promised by its seed names; the Replay test runs once per entry, lists the directory through
// seedsOf and calls the Reader on each path. A Reader reports round-trip failures itself through
// EXPECT and returns only whether the seed was accepted, so a refusal is for the test to judge.
// ReplayValues then reads chosen seeds directly and compares the values in them.
std::vector<fs::path> seedsOf(const std::string& reader) {
    std::vector<fs::path> files;
    // Subdirectories are not entered, so file names within one reader's seeds are unique, which
    // the count of named seeds in Replay relies on. A missing directory throws.
    for (const auto& e : fs::directory_iterator(fs::path(BJ_FUZZ_CORPUS) / reader))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

// Reads one seed, checks that an accepted value reads back, and says whether it was accepted.
using Reader = std::function<bool(const std::string& path)>;

// Builds a Reader from three steps: read the file, format the value, parse that text again. Values
// are compared, not bytes, so a seed in an unusual layout may be written out differently and still
// pass.
template <class Value>
Reader readsBack(std::function<std::optional<Value>(const std::string&)> read,
                 std::function<std::optional<std::string>(const Value&)> format,
                 std::function<std::optional<Value>(const std::string&)> parse) {
    return [=](const std::string& path) {
        const std::optional<Value> v = read(path);
        if (!v) return false;
        const std::optional<std::string> text = format(*v);
        EXPECT_TRUE(text.has_value());
        // Both sides are optionals, so a text that parse refuses fails here just as one that gives
        // another value does.
        if (text) EXPECT_EQ(parse(*text), v);
        return true;
    };
}

// An accepted dump must also pass the range check and survive a second trip. The two states are
// compared through their formatted text, so fields that are not dumped play no part.
bool readDump(const std::string& path) {
    auto st = std::make_unique<bj::ProgramState>();
    if (!bj::readInteractiveData(hostile::slurp(path), *st)) return false;
    EXPECT_TRUE(bj::interactiveDataInRange(*st));
    const std::optional<std::string> text = bj::formatInteractiveData(*st);
    EXPECT_TRUE(text.has_value());
    if (!text) return true;
    auto again = std::make_unique<bj::ProgramState>();
    EXPECT_TRUE(bj::readInteractiveData(*text, *again));
    EXPECT_EQ(bj::formatInteractiveData(*again), text);
    return true;
}

// A help file is always read; the tag of its first index record is found, as a topic of whole
// lines, and a tag it does not hold is not.
bool readHelp(const std::string& path) {
    // The reader and the lookup take no path, so the seed has to stand under the fixed name in the
    // working directory before either is used. Overwriting is needed because the seeds of one run
    // share that directory, and copying onto an existing file would otherwise throw.
    fs::copy_file(path, bj::help::kHelpFileName, fs::copy_options::overwrite_existing);
    bj::help::HelpFileReader file;
    const bj::help::HelpRecord head = file.read(1);
    auto st = std::make_unique<bj::ProgramState>();
    st->HelpTopic = "#NoSuchTopic#";
    EXPECT_EQ(bj::help::lookUpTopic(*st), "Could not find #NoSuchTopic#");
    // Even a lookup that finds nothing must leave the index bounds of record 1 in the state.
    EXPECT_EQ(st->HelpIndexFirstRecord, head.first);
    EXPECT_EQ(st->HelpIndexLastRecord, head.last);
    // Without a first index record there is no tag to try, so such a seed is checked for the
    // failed lookup only.
    if (head.first >= 1 && head.first <= head.last) {
        st->HelpTopic = bj::help::trimTrailingBlanks(file.read(head.first).text);
        const std::string shown = bj::help::lookUpTopic(*st);
        // rfind from position 0 can match only at the very start, so this tests for the prefix and
        // not for the words somewhere inside a topic.
        EXPECT_NE(shown.rfind("Could not find ", 0), 0u) << st->HelpTopic;
        if (!shown.empty()) EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
    }
    return true;
}

// One reader to replay. The name is both the corpus subdirectory and the last part of the test's
// name, so it must keep to characters GoogleTest allows there.
struct Kind {
    const char* name;
    Reader read;
    std::map<std::string, bool> accepts;  // by seed name, where the name says it
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; otherwise it
// would fall back to the bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

std::vector<Kind> kinds() {
    using namespace bj;
    // Wraps a formatter's text in an optional so that it fits readsBack, whose format step may
    // refuse.
    auto some = [](auto f) { return [f](const auto& v) { return std::optional<std::string>(f(v)); }; };
    return {
        {"casino",
         readsBack<CasinoFile>([](const std::string& p) { return readCasinoFileAtPath(p); }, some(formatCasino),
                               [](const std::string& t) { return parseCasino(t); }),
         {{"default.cas", true}, {"decks9.cas", true}, {"splits12.cas", true}, {"two_numbers.cas", false},
          {"stop_rule_half.cas", true}, {"decks_half.cas", false}}},
        {"registry",
         readsBack<RegistryNames>([](const std::string& p) { return parseRegistry(hostile::slurp(p)); },
                                  formatRegistry, [](const std::string& t) { return parseRegistry(t); }),
         {{"default.con", true}, {"four_lines.con", true}, {"lone_cr.con", true}, {"two_lines.con", false},
          {"long_name.con", false}}},
        {"scenario",
         readsBack<ScenarioFile>([](const std::string& p) { return readScenarioFileAtPath(p); }, some(formatScenario),
                                 [](const std::string& t) { return parseScenario(t); }),
         {{"default.scn", true}, {"flags_1_0_2.scn", true}, {"bad_item.scn", false}, {"flag_half.scn", true},
          {"max_hands_2500_5.scn", true}, {"max_hands_3e9.scn", true}}},
        {"strategy",
         readsBack<StrategyFile>([](const std::string& p) { return readStrategyFileAtPath(p); }, some(formatStrategy),
                                 [](const std::string& t) { return parseStrategy(t); }),
         {{"default.str", true}, {"short_row.str", true}, {"truncated.str", false}, {"key_12_5.str", true}}},
        {"dump", readDump,
         {{"fresh.dat", true}, {"between_rounds.dat", true}, {"mid_round.dat", true}, {"after_split.dat", true},
          {"every_field_its_own_value.dat", true}, {"every_field_its_own_value_again.dat", true},
          {"long_texts_1.dat", true}, {"long_texts_2.dat", true}, {"long_texts_3.dat", true}, {"counts_2_53.dat", true},
          {"refused_next_bet_minus_5.dat", false}, {"refused_tray_101_after_100_taken.dat", false},
          {"refused_hand_busts_2_53_plus_1.dat", false}}},
        {"help", readHelp, {{"one_topic.dat", true}, {"three_topics.dat", true}}},
    };
}

// The fixture gives each reader its own working directory, which readHelp writes into;
// WithParamInterface adds the Kind to a fixture that is not parameterised itself.
class Replay : public hostile::HostileFilesTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(Replay, EverySeedReadsAsItsNameSaysAndWhatIsAcceptedReadsBack) {
    const Kind& k = GetParam();
    const auto seeds = seedsOf(k.name);
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << k.name;
    // Counts the seeds found in accepts. If one of the six casino names had no file, the count
    // would be 5 against 6 and the last check would fail, so a lost seed cannot go unnoticed.
    // Seeds without an entry are still read and checked for the round trip.
    std::size_t named = 0;
    for (const fs::path& seed : seeds) {
        SCOPED_TRACE(seed.string());
        const bool accepted = k.read(seed.string());
        if (auto it = k.accepts.find(seed.filename().string()); it != k.accepts.end()) {
            ++named;
            EXPECT_EQ(accepted, it->second);
        }
    }
    EXPECT_EQ(named, k.accepts.size()) << "a seed named here is gone from the corpus";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Replay, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// The values the format gives the seeds that name them.
TEST(ReplayValues, SeedsHoldWhatTheirNamesSay) {
    const std::string at = std::string(BJ_FUZZ_CORPUS) + "/";
    // Comparing the optional with a plain value fails on a refusal too, so has_value is asserted
    // only further down, where members are reached through the optional.
    EXPECT_EQ(bj::readCasinoFileAtPath(at + "casino/default.cas"), bj::defaultCasinoFile());
    EXPECT_EQ(bj::readCasinoFileAtPath(at + "casino/decks9.cas"), (bj::CasinoFile{0, 4, 9}));
    EXPECT_EQ(bj::readCasinoFileAtPath(at + "casino/hard_unlimited_6.cas"), (bj::CasinoFile{1, 11, 6}));
    // Reading and playing have separate limits: the nine-deck file above is read without
    // complaint, yet its values are not playable.
    EXPECT_FALSE(bj::casinoIsPlayable(bj::CasinoFile{0, 4, 9}));
    EXPECT_FALSE(bj::casinoIsPlayable(bj::CasinoFile{0, 12, 8}));
    EXPECT_TRUE(bj::casinoIsPlayable(bj::CasinoFile{1, 11, 6}));
    EXPECT_EQ(bj::parseRegistry(hostile::slurp(at + "registry/default.con")), bj::defaultRegistryNames());
    // Three names come out of the four-line seed, and they stay text: the leading zero, the blank
    // and the comma are all kept.
    EXPECT_EQ(bj::parseRegistry(hostile::slurp(at + "registry/four_lines.con")),
              (bj::RegistryNames{"tight", "0123", "a b, c"}));
    EXPECT_EQ(bj::parseRegistry(hostile::slurp(at + "registry/lone_cr.con")), (bj::RegistryNames{"a", "b", "c"}));
    EXPECT_EQ(bj::readScenarioFileAtPath(at + "scenario/default.scn"), bj::defaultScenarioFile());
    const auto flags = bj::readScenarioFileAtPath(at + "scenario/flags_1_0_2.scn");
    ASSERT_TRUE(flags.has_value());
    EXPECT_EQ(flags->upgradeEnabled, 1);
    EXPECT_EQ(flags->accumulatorEnabled, 0);
    EXPECT_EQ(flags->consecutiveEnabled, 2);
    // Numbers as read: a half flag, a fractional maximum and one beyond int.
    const auto half = bj::readScenarioFileAtPath(at + "scenario/flag_half.scn");
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->accumulatorEnabled, 0.5);
    const auto fractional = bj::readScenarioFileAtPath(at + "scenario/max_hands_2500_5.scn");
    ASSERT_TRUE(fractional.has_value());
    EXPECT_EQ(fractional->maximumHands, 2500.5);
    const auto large = bj::readScenarioFileAtPath(at + "scenario/max_hands_3e9.scn");
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(large->maximumHands, 3e9);
    const auto keys = bj::readStrategyFileAtPath(at + "strategy/key_12_5.str");
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->keys[45], 12.5);
    EXPECT_EQ(bj::readStrategyFileAtPath(at + "strategy/default.str"), bj::defaultStrategyFile());
    const auto shortRow = bj::readStrategyFileAtPath(at + "strategy/short_row.str");
    ASSERT_TRUE(shortRow.has_value());
    // The short row is kept at its own length and not padded.
    EXPECT_EQ(shortRow->cells[1], "YYY");
    // The dump's texts keep their trailing blanks and their length; counts reach 2^53 exactly.
    auto dump = std::make_unique<bj::ProgramState>();
    // One state serves three reads. Each is asserted, because a refused dump would leave the
    // previous seed's values to be compared.
    ASSERT_TRUE(bj::readInteractiveData(hostile::slurp(at + "dump/every_field_its_own_value.dat"), *dump));
    EXPECT_EQ(dump->StatisticsRowPrefix, "P ");
    // Checks two flags at once: if both are 0 or 1, the sum is 1 only when the first is 1 and the
    // second 0.
    EXPECT_EQ(dump->HistogramOpen + 2 * dump->SimulationStatisticsOpen, 1);
    ASSERT_TRUE(bj::readInteractiveData(hostile::slurp(at + "dump/long_texts_1.dat"), *dump));
    EXPECT_EQ(dump->ControlFileSpare.size(), 256u);
    // That is 256 + 244 + 4 = 504 characters, which must come back uncut.
    EXPECT_EQ(dump->HandOutcomeTexts[15].size(), 256u + 4 * 61 + 4);
    ASSERT_TRUE(bj::readInteractiveData(hostile::slurp(at + "dump/counts_2_53.dat"), *dump));
    // 2^53 is the largest count the reader takes; one more is the seed
    // refused_hand_busts_2_53_plus_1.dat.
    EXPECT_EQ(dump->HandBusts, std::int64_t{1} << 53);
    EXPECT_EQ(dump->TotalHands, (std::int64_t{1} << 53) - 1);
}

}  // namespace
