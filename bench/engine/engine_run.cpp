// Plays N simulated rounds with the control files that DIR/BJCon.con names, each round followed
// by the end-of-hand step (a limit is counted and play goes on), and prints the run's figures.
//
//   engine_run --dir DIR --rounds N [--seed S]

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "EngineRun.h"

namespace {

// Status 1 means a bad command line; a directory or file that cannot be read ends main with 2.
int usage(const char* why) {
    std::fprintf(stderr, "engine_run: %s\nusage: engine_run --dir DIR --rounds N [--seed S]\n", why);
    return 1;
}

// Accepts plain digits only. For an unsigned type from_chars takes no sign or leading space, and
// the pointer test refuses trailing text, so "12x", "-5", an empty value and numbers beyond 64
// bits all fail.
bool parseCount(std::string_view text, std::uint64_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir;
    std::uint64_t rounds = 0, seed = 1;
    bool haveRounds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes a value, so a lone last argument is refused before its name is
        // checked.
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
    // The flag tells a given "--rounds 0", which is allowed, from a missing option.
    if (dir.empty() || !haveRounds) return usage("--dir and --rounds are required");

    std::error_code ec;
    // Must precede readRegistry and start, which look for their files in the working directory.
    std::filesystem::current_path(dir, ec);
    if (ec) {
        std::fprintf(stderr, "engine_run: cannot open directory %s: %s\n", dir.c_str(), ec.message().c_str());
        return 2;
    }
    // Used in messages only; "games" and "games/" both give "games/".
    const std::string where = dir.back() == '/' ? dir : dir + "/";

    const auto names = bj::readRegistry();
    if (!names) {
        std::fprintf(stderr, "engine_run: cannot read %s%s\n", where.c_str(), std::string(bj::kRegistryFileName).c_str());
        return 2;
    }
    // Run holds the whole program state by value, so it goes on the heap, not on main's stack.
    auto run = std::make_unique<bj::enginerun::Run>();
    if (const std::string failed = bj::enginerun::start(*run, *names, seed); !failed.empty()) {
        std::fprintf(stderr, "engine_run: cannot read %s%s\n", where.c_str(), failed.c_str());
        return 2;
    }

    // Only the rounds are timed, not the loading, on a clock that never steps back.
    const auto begin = std::chrono::steady_clock::now();
    bj::enginerun::play(*run, rounds);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    std::fputs(bj::enginerun::figures(*run).c_str(), stdout);
    std::printf("seconds: %.6f\n", seconds);
    // A zero elapsed time prints 0 instead of dividing by it; 1000000 rounds in 0.5 seconds print
    // 2000000.
    std::printf("rounds_per_second: %.0f\n", seconds > 0 ? static_cast<double>(rounds) / seconds : 0.0);
    return 0;
}
