#include "support/QtApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>

namespace testsupport {

QApplication& qtApp() {
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bj_tests";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

namespace {
// Runs Qt's loop for this long, asleep while no event comes (a busy machine needs its cores).
void runLoop(int ms) {
    QCoreApplication::processEvents();  // also when the program's end stops every loop at once
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

bool waitFor(const std::function<bool()>& done, int watchdogMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > watchdogMs) return false;
        runLoop(5);
    }
    return true;
}

void flushEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void letEventsRun(int ms) { runLoop(ms); }

}  // namespace testsupport
