#pragma once
// One QApplication for the whole test binary (the artwork needs a QGuiApplication, the windows
// a QApplication).

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace simtest {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "simulation_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline void settle(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace simtest
