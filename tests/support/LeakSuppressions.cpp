// Built into every test binary of the sanitizer build only (see bj_test).
//
// Fontconfig keeps its configuration and pattern caches for the life of the process: allocated
// when Qt's offscreen platform first asks for fonts, never freed before exit, in a library that is
// not instrumented. LeakSanitizer would count them against every test that draws text. Only that
// third-party library is named; a leak of our own is always reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
