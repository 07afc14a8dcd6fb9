#pragma once
// The one QApplication of a test binary or benchmark, on the offscreen platform unless one is set,
// and waits on Qt's loop that end on a condition, never on a time.

#include <QApplication>
#include <functional>

namespace testsupport {

// Made on first use and never destroyed: Qt's own objects would outlive main() otherwise in the
// wrong order.
QApplication& qtApp();

// Runs Qt's loop until done() holds; says whether it did. The time is a watchdog only, so a test
// that waits for something that never comes fails rather than hangs.
bool waitFor(const std::function<bool()>& done, int watchdogMs = 5000);

// Runs every event that is already waiting, the deferred deletions too.
void flushEvents();

// Lets Qt's loop run for at least this long. Only for checks that something does not happen
// (a stopped timer, a stray event): a busy machine can make it shorter in effect, never fail it.
void letEventsRun(int ms);

}  // namespace testsupport
