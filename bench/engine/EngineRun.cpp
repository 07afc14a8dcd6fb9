/*
 * Drives the engine with no window: start prepares a Run, play advances it and figures turns its
 * totals into text. All three work on the state held in Run, so start must succeed before play.
 */
#include "EngineRun.h"

#include <charconv>

#include "engine/Money.h"

namespace bj::enginerun {

namespace {

std::string shortest(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

std::string start(Run& run, const RegistryNames& names, std::uint64_t seed) {
    setControlFileNames(run.st, names);
    // A failed load returns before ResetRun, leaving the run unprepared for play.
    if (const auto loaded = LoadControlFiles(run.st, run.rng, seed); !loaded) return loaded.failedFile;
    run.st.CardDisplayEnabled = 0;
    ResetRun(run.st, run.ctx);
    return {};
}

void play(Run& run, std::uint64_t rounds) {
    for (std::uint64_t r = 0; r < rounds; ++r) {
        PlayRound(run.st, run.ctx);
        if (CheckLimitsAndReshuffle(run.st, run.ctx)) ++run.limits;
    }
    // Adds up over calls: play with 100 twice reports 200 rounds.
    run.rounds += rounds;
}

std::string figures(const Run& run) {
    const ProgramState& st = run.st;
    std::string out;
    auto line = [&out](const char* name, const std::string& value) {
        out.append(name).append(": ").append(value).append("\n");
    };
    auto count = [&line](const char* name, long long v) { line(name, std::to_string(v)); };
    line("rounds", std::to_string(run.rounds));
    count("hands", st.TotalHands);
    count("wins", st.TotalWins);
    count("pushes", st.Pushes);
    count("hand_busts", st.HandBusts);
    count("dealer_busts", st.DealerBusts);
    count("hand_wins", st.HandWins);
    count("dealer_wins", st.DealerWins);
    count("double_down_hands", st.DoubleDownHands);
    count("double_down_wins", st.DoubleDownWins);
    line("limits_reached", std::to_string(run.limits));
    line("net", shortest(netWinnings(st)));
    return out;
}

}  // namespace bj::enginerun
