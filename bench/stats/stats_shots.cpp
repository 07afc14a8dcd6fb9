// Screenshots of the five statistics windows after a simulated run, for a person to look at.
//
//   stats_shots [OUTDIR] [ROUNDS]   (default: the current directory, 300 rounds)
//
// Plays the rounds with the default control files in a fresh temporary directory, then opens each
// window the way its Display Data item does and saves OUTDIR/<window>.png, and for the windows
// that are not maximized OUTDIR/<window>-grown.png with room for the frame and the menu bar.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "control/ControlFiles.h"
#include "engine/Engine.h"
#include "stats/DisplayWindows.h"
#include "stats/Register.h"
#include "stats/frmStratStats.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/qt/Screenshots.h"
#include "toolkit/toolkit.h"

namespace {

class frmPlay : public tk::Form {
public:
    static constexpr const char* kName = "frmPlay";
    explicit frmPlay(tk::Application& app) : tk::Form(app, kName) {
        setCaption("Play");
        move(0, 0, 3000, 1500);
    }
};

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path out = fs::absolute(argc > 1 ? argv[1] : ".");
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 300;
    fs::create_directories(out);
    const fs::path work = fs::temp_directory_path() / ("stats_shots_" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::current_path(work);

    QApplication qt(argc, argv);
    tk::Application app;
    tk::qt::QtBackend backend(app);
    bj::registerStatsForms(app);
    app.runEvent([&] { app.form<frmPlay>().show(); });

    bj::ProgramState& st = app.state();
    bj::LoadControlFileRegistry(st);
    if (!bj::LoadControlFiles(st, app.rng(), 20240601)) {
        std::fprintf(stderr, "could not load the default control files\n");
        return 1;
    }
    bj::NullTableDisplay table;
    bj::EngineContext ctx{app.rng(), table};
    bj::ResetRun(st, ctx);
    int played = 0;
    while (played < rounds) {
        bj::PlayRound(st, ctx);
        ++played;
        if (bj::CheckLimitsAndReshuffle(st, ctx)) break;
    }
    std::printf("%d rounds played\n", played);

    auto shoot = [&](const char* name) {
        QApplication::processEvents();
        tk::Form* f = app.findByName(name);
        const std::string path = (out / (std::string(name) + ".png")).string();
        if (!f || !tk::qt::saveScreenshot(*f, path)) {
            std::fprintf(stderr, "no screenshot of %s\n", name);
            return false;
        }
        std::printf("%s\n", path.c_str());
        // The same window grown by the frame and the menu bar, to see the whole design area.
        if (f->windowState() == tk::WindowState::Normal) {
            const int l = f->left(), t = f->top(), w = f->width(), h = f->height();
            app.runEvent([&] { f->move(l, t, w + 120, h + 705); });
            QApplication::processEvents();
            const std::string full = (out / (std::string(name) + "-grown.png")).string();
            if (tk::qt::saveScreenshot(*f, full)) std::printf("%s\n", full.c_str());
            app.runEvent([&] { f->move(l, t, w, h); });
        }
        return true;
    };
    bool ok = true;
    const std::pair<bj::DisplayWindow, const char*> windows[] = {
        {bj::DisplayWindow::SimulationStatistics, "frmSimStats"},
        {bj::DisplayWindow::Histogram, "frmHistogram"},
        {bj::DisplayWindow::ScenarioData, "frmSimScenario"},
        {bj::DisplayWindow::StrategyStatistics, "frmStratStats"},
    };
    for (auto [w, name] : windows) {
        app.runEvent([&] { bj::OpenDisplayWindow(app, w); });
        ok = shoot(name) && ok;
        app.runEvent([&] { app.activate(app.form<frmPlay>()); });
    }
    app.runEvent([&] { bj::ShowCasinoRulesWindow(app); });
    ok = shoot("frmCasinoRules") && ok;

    fs::current_path(out);
    std::error_code ec;
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
