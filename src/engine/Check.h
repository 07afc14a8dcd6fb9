#pragma once
// Values that no loader lets through (a deck count outside 2..8, a shoe position outside the
// shoe, a strategy cell outside the table). Checked builds - tests, fuzzing, sanitizers - stop at
// one, so that a loader's fault shows where it lands; release builds hold the value to what the
// engine can play, as the code after each check does.

#include <cstdio>
#include <cstdlib>

namespace bj::detail {

[[noreturn]] inline void failedCheck(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: engine check failed: %s\n", file, line, what);
    std::abort();
}

}  // namespace bj::detail

#if defined(BJ_CHECKED)
#define BJ_CHECK(condition) ((condition) ? void(0) : ::bj::detail::failedCheck(#condition, __FILE__, __LINE__))
#else
#define BJ_CHECK(condition) void(0)
#endif
