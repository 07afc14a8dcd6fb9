#pragma once
// The program as main() builds it (Qt backend, card artwork, every window registered), in a fresh
// working directory holding the default control files, with the simulation window open and a
// continuous run going.

#include <QCoreApplication>
#include <memory>

#include "assets/CardArt.h"
#include "forms.h"
#include "simulation/frmSimulation.h"
#include "support/DefaultFiles.h"
#include "support/QtApp.h"
#include "support/WorkDir.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace simbench {

// The offscreen platform warns about every raise(); the figures need no such noise.
inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

struct World {
    testsupport::WorkDir dir{"bjsimbench"};
    tk::Application app;
    std::unique_ptr<tk::qt::QtBackend> backend;
    bj::frmSimulation* sim = nullptr;

    World() {
        qInstallMessageHandler(quiet);
        testsupport::qtApp();
        testsupport::writeDefaultControlFiles();
        backend = std::make_unique<tk::qt::QtBackend>(app);
        backend->setPictureProvider([](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
        bj::registerAllForms(app);
        app.clockSeed = [] { return std::uint64_t{77}; };
        app.show("frmSimulation");
        sim = app.find<bj::frmSimulation>();
        QCoreApplication::processEvents();
    }
    ~World() { backend.reset(); }

    // Starts (or, after a limit, restarts) the continuous run.
    void continuous() {
        if (sim->Timer1.enabled()) return;
        if (!sim->mnuBJ[1].enabled()) sim->comSingleStop.click();  // out of a single-round run
        sim->mnuBJRun[1].click();
    }
};

}  // namespace simbench
