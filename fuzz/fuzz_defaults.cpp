// The default files and the registry step, with the input as each of "BaseStrategy.str",
// "BaseScenario.scn", "BaseCasino.cas" and "BJCon.con" in turn (the others default, the input's
// file in another letter case for some inputs): a default file is written anew exactly when its
// reader, the naive one of Oracle.h, runs out of data before its last item, and is otherwise left
// byte for byte; the rules in use are those of "BaseCasino.cas" when a run can play them, else 0, 4,
// 8; the registry's names are taken when it reads, else it is written anew with the default names.
// Whether the casino file holds three number items is what the casino editor says of a file it
// cannot read: it must be as the naive reader says.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Oracle.h"
#include "control/ControlFiles.h"
#include "state/Files.h"

namespace {

enum Role { kStrategy, kScenario, kCasino, kRegistry, kRoles };
const char* const kNames[kRoles] = {"BaseStrategy.str", "BaseScenario.scn", "BaseCasino.cas", "BJCon.con"};

std::string defaultText(int role) {
    switch (role) {
        case kStrategy: return bj::defaultStrategyFileText();
        case kScenario: return bj::defaultScenarioFileText();
        case kCasino: return bj::defaultCasinoFileText();
        default: return bj::defaultRegistryText();
    }
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The working directory with the default files but the role's, which holds the input.
void lay(int role, std::string_view input, bool otherCase) {
    for (int r = 0; r < kRoles; ++r) {
        bj::removeFile(kNames[r]);
        if (r == role) fuzz::putFile(otherCase ? upper(kNames[r]) : kNames[r], input);
        else fuzz::putFile(kNames[r], defaultText(r));
    }
}

// What the role's file holds afterwards: written anew, or as it was.
void checkFile(int role, std::string_view input, bool rewritten) {
    const auto now = bj::readFile(kNames[role]);
    FUZZ_CHECK(now.has_value());
    FUZZ_CHECK(*now == (rewritten ? defaultText(role) : std::string(input)));
}

bool endsEarly(int role, std::string_view input) {
    switch (role) {
        case kStrategy: return oracle::readStrategy(input).stop == oracle::Stop::EndOfData;
        case kScenario: return oracle::readScenario(input).stop == oracle::Stop::EndOfData;
        default: return oracle::readCasino(input).stop == oracle::Stop::EndOfData;
    }
}

void holdOthers(bj::ProgramState& st) {
    st.DealerStopRule = 1;
    st.SplitsAllowed = 7;
    st.NumberOfDecks = 3;
    bj::setControlFileNames(st, {"x", "y", "z"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterWorkDir();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool otherCase = fuzz::hashBytes(bytes) % 2 == 1;
    const oracle::Casino casino = oracle::readCasino(bytes);
    FUZZ_CHECK(bj::casinoHoldsThreeNumbers(bytes) == casino.threeNumbers);
    const bool casinoPlays = casino.loader == oracle::Verdict::Accept;
    const bj::CasinoFile defaultRules = bj::defaultCasinoFile();
    const bj::CasinoFile inputRules{casino.heldStopRule, casino.splits, casino.decks};
    const oracle::Registry registry = oracle::readRegistry(bytes);
    const bool registryReads = registry.verdict == oracle::Verdict::Accept;

    auto st = std::make_unique<bj::ProgramState>();
    for (int role = 0; role < kRoles; ++role) {
        const bool rewritten = role == kRegistry ? !registryReads : endsEarly(role, bytes);
        // Each default file's own step first.
        lay(role, bytes, otherCase);
        holdOthers(*st);
        switch (role) {
            case kStrategy: FUZZ_CHECK(bj::EnsureDefaultStrategyFile()); break;
            case kScenario: FUZZ_CHECK(bj::EnsureDefaultScenarioFile()); break;
            case kCasino: {
                const bj::DefaultCasinoFile found = bj::LoadDefaultCasinoFile(*st);
                using enum bj::DefaultCasinoFile;
                FUZZ_CHECK(found == (casinoPlays ? Read : rewritten ? Written : Unreadable));
                FUZZ_CHECK(bj::casinoOf(*st) == (casinoPlays ? inputRules : defaultRules));
                break;
            }
            default: break;
        }
        if (role != kRegistry) checkFile(role, bytes, rewritten);

        // Then the whole registry step.
        lay(role, bytes, otherCase);
        holdOthers(*st);
        FUZZ_CHECK(bj::LoadControlFileRegistry(*st));
        checkFile(role, bytes, rewritten);
        FUZZ_CHECK(bj::casinoOf(*st) == (role == kCasino && casinoPlays ? inputRules : defaultRules));
        const bj::RegistryNames names = bj::registryNamesOf(*st);
        if (role == kRegistry && registryReads)
            FUZZ_CHECK(names == (bj::RegistryNames{registry.names[0], registry.names[1], registry.names[2]}));
        else
            FUZZ_CHECK(names == bj::defaultRegistryNames());
    }
    return 0;
}

// Items of the control files mostly (the first three at the edges of the casino's rules); lines of
// the registry now and then.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    static const std::vector<std::string> rules[3] = {{"0", "1", "2", "-1", "0.5"},
                                                      {"0", "1", "10", "11", "12", "11.0", "1.1e1"},
                                                      {"1", "2", "8", "9", "8.0", "8.000000000000001"}};
    if (seed % 4 == 0) return fuzz::mutate::lines(data, size, maxSize, seed / 4);
    return fuzz::mutate::layout(data, size, maxSize, seed / 4, false,
                                [](std::size_t item) { return item < 3 ? &rules[item] : nullptr; });
}
