// Plays N simulated rounds with the control files that DIR/BJCon.con names, each round followed
// by the end-of-hand step (a limit is counted and play goes on), and prints the run's figures.
//
//   engine_run --dir DIR --rounds N [--seed S]

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "control/ControlFiles.h"
#include "engine/Engine.h"

namespace {

int usage(const char* why) {
    std::fprintf(stderr, "engine_run: %s\nusage: engine_run --dir DIR --rounds N [--seed S]\n", why);
    return 1;
}

bool parseCount(std::string_view text, std::uint64_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::string shortest(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::uint64_t rounds = 0, seed = 1;
    bool haveRounds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage(("missing value after " + std::string(arg)).c_str());
        const std::string_view value = argv[++i];
        if (arg == "--dir") {
            dir = value;
        } else if (arg == "--rounds") {
            if (!parseCount(value, rounds)) return usage("--rounds needs a whole number");
            haveRounds = true;
        } else if (arg == "--seed") {
            if (!parseCount(value, seed)) return usage("--seed needs a whole number");
        } else {
            return usage(("unknown option " + std::string(arg)).c_str());
        }
    }
    if (dir.empty() || !haveRounds) return usage("--dir and --rounds are required");

    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "engine_run: cannot open directory %s: %s\n", dir.c_str(), ec.message().c_str());
        return 2;
    }
    const std::string where = dir.back() == '/' ? dir : dir + "/";

    bj::ProgramState st;
    const auto names = bj::readRegistry();
    if (!names) {
        std::fprintf(stderr, "engine_run: cannot read %s%s\n", where.c_str(), std::string(bj::kRegistryFileName).c_str());
        return 2;
    }
    bj::setControlFileNames(st, *names);

    bj::Random rng(seed);
    if (const auto loaded = bj::LoadControlFiles(st, rng, seed); !loaded) {
        std::fprintf(stderr, "engine_run: cannot read %s%s\n", where.c_str(), loaded.failedFile.c_str());
        return 2;
    }
    bj::NullTableDisplay display;
    bj::EngineContext ctx{rng, display};
    st.CardDisplayEnabled = 0;
    bj::ResetRun(st, ctx);

    std::uint64_t limits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t r = 0; r < rounds; ++r) {
        bj::PlayRound(st, ctx);
        if (bj::CheckLimitsAndReshuffle(st, ctx)) ++limits;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("rounds: %llu\n", static_cast<unsigned long long>(rounds));
    std::printf("hands: %lld\n", static_cast<long long>(st.TotalHands));
    std::printf("wins: %lld\n", static_cast<long long>(st.TotalWins));
    std::printf("pushes: %lld\n", static_cast<long long>(st.Pushes));
    std::printf("hand_busts: %lld\n", static_cast<long long>(st.HandBusts));
    std::printf("dealer_busts: %lld\n", static_cast<long long>(st.DealerBusts));
    std::printf("hand_wins: %lld\n", static_cast<long long>(st.HandWins));
    std::printf("dealer_wins: %lld\n", static_cast<long long>(st.DealerWins));
    std::printf("double_down_hands: %lld\n", static_cast<long long>(st.DoubleDownHands));
    std::printf("double_down_wins: %lld\n", static_cast<long long>(st.DoubleDownWins));
    std::printf("limits_reached: %llu\n", static_cast<unsigned long long>(limits));
    std::printf("net: %s\n", shortest(st.PlayerBankroll - st.BuyIn).c_str());
    std::printf("seconds: %.6f\n", seconds);
    std::printf("rounds_per_second: %.0f\n", seconds > 0 ? static_cast<double>(rounds) / seconds : 0.0);
    return 0;
}
