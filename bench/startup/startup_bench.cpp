// Start-up time of the program: each iteration starts a fresh process (this binary with --child),
// which starts exactly as the program does (Qt, toolkit, backend, every window registered, the
// main window shown) in a fresh working directory, and reports when the main window has been
// painted. The time runs from the spawn to that report. QT_QPA_PLATFORM is left as it is set, and
// defaults to offscreen so the benchmark runs without a display.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "assets/CardArt.h"
#include "forms.h"
#include "support/QtApp.h"
#include "support/WorkDir.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

extern char** environ;

namespace {

std::string gSelf;

// Reports (one line on stdout) once the watched window has had its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* w) : window_(w) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!done_ && e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(obj);
            if (w && w->window() == window_) {
                done_ = true;
                QTimer::singleShot(0, [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    QWidget* window_;
    bool done_ = false;
};

int child(int argc, char** argv) {
    QApplication qt(argc, argv);
    tk::Application app;
    tk::qt::QtBackend backend(app);
    backend.setPictureProvider(
        [](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
    bj::registerAllForms(app);
    tk::Form* main = app.load("frmBJMain");
    if (!main) return 2;
    FirstPaint watch(backend.window(*main));
    qt.installEventFilter(&watch);
    app.show(*main);
    return backend.exec();
}

void BM_StartToMainWindow(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    for (auto _ : state) {
        const testsupport::WorkDir dir("bj_startup");
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        char arg0[] = "bench_startup";
        char arg1[] = "--child";
        char* args[] = {arg0, arg1, nullptr};
        const auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, gSelf.c_str(), &fa, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&fa);
        close(out[1]);
        char buf[16] = {};
        const ssize_t n = rc == 0 ? read(out[0], buf, sizeof buf - 1) : -1;
        const auto t1 = std::chrono::steady_clock::now();
        close(out[0]);
        if (rc == 0) waitpid(pid, nullptr, 0);
        if (n <= 0 || std::strncmp(buf, "shown", 5) != 0) {
            state.SkipWithError("the program did not show its main window");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A window with the statistics grid's 1,780 cells (89 rows by 20 columns), loaded, filled and shown:
// the widgets are built and every cell written at the end of that one event, then painted once.
struct frmGridProbe : tk::Form {
    static constexpr const char* kName = "frmGridProbe";
    explicit frmGridProbe(tk::Application& a) : tk::Form(a, kName) {
        move(0, 0, 12000, 9000);
        Grid1.move(120, 120, 11500, 8000);
    }
    void Form_Load() override {
        for (int r = 0; r < Grid1.rows(); ++r)
            for (int c = 0; c < Grid1.cols(); ++c) {
                Grid1.setRow(r);
                Grid1.setCol(c);
                Grid1.setText(std::to_string(r * 37 + c));
            }
    }
    tk::Grid Grid1{*this, "Grid1", 89, 20, 1, 1};
};

void BM_GridOf1780CellsShown(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    testsupport::qtApp();
    tk::Application app;
    tk::qt::QtBackend backend(app);
    app.registerForm<frmGridProbe>();
    for (auto _ : state) {
        tk::Form* f = app.show("frmGridProbe");
        benchmark::DoNotOptimize(backend.window(*f)->grab());  // painted, not only built
        state.PauseTiming();
        app.unload("frmGridProbe");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridOf1780CellsShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return child(argc, argv);
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
