#pragma once
// The program as main() builds it (Qt backend, card artwork, every window registered), in a fresh
// working directory holding the default control files, with the simulation window open and a
// continuous run going.

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "assets/CardArt.h"
#include "control/ControlFiles.h"
#include "forms.h"
#include "simulation/frmSimulation.h"
#include "state/Files.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace simbench {

// The offscreen platform warns about every raise(); the figures need no such noise.
inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

inline QApplication& qtApp(const char* name) {
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static std::string arg0 = name;
    static char* argv[] = {arg0.data(), nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: Qt's own objects outlive main() otherwise in the wrong order.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct World {
    std::filesystem::path dir;
    tk::Application app;
    std::unique_ptr<tk::qt::QtBackend> backend;
    bj::frmSimulation* sim = nullptr;

    explicit World(const char* name) {
        qtApp(name);
        std::string tmpl = (std::filesystem::temp_directory_path() / "bjsimbench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        std::filesystem::current_path(dir);
        bj::writeFile("BaseStrategy.str", bj::defaultStrategyFileText());
        bj::writeFile("BaseScenario.scn", bj::defaultScenarioFileText());
        bj::writeFile("BaseCasino.cas", bj::defaultCasinoFileText());
        bj::writeFile("BJCon.con", bj::defaultRegistryText());
        backend = std::make_unique<tk::qt::QtBackend>(app);
        backend->setPictureProvider([](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
        bj::registerAllForms(app);
        app.clockSeed = [] { return std::uint64_t{77}; };
        app.show("frmSimulation");
        sim = app.find<bj::frmSimulation>();
        QCoreApplication::processEvents();
    }
    ~World() {
        backend.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Starts (or, after a limit, restarts) the continuous run.
    void continuous() {
        if (sim->Timer1.enabled()) return;
        if (!sim->mnuBJ[1].enabled()) sim->comSingleStop.click();  // out of a single-round run
        sim->mnuBJRun[1].click();
    }
};

}  // namespace simbench
