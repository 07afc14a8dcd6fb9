// Each editor drawn by the Qt backend (offscreen) with a file open, saved as a PNG in the build
// tree for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include "EditorTest.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "editors/frmStrategyUpdate.h"
#include "support/QtApp.h"
#include "toolkit/qt/QtBackend.h"

// Fontconfig keeps a cache for the life of the process, which LeakSanitizer reports at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

class ScreenshotTest : public EditorTest {
protected:
    void SetUp() override {
        testsupport::qtApp();
        backend_ = std::make_unique<tk::qt::QtBackend>(app);
        EditorTest::SetUp();  // the scripted dialog replaces the backend's
    }
    void TearDown() override {
        for (tk::Form* f : app.loadedForms()) app.unload(*f);
        testsupport::flushEvents();
        EditorTest::TearDown();
    }
    void shoot(tk::Form& f, const std::string& name) {
        const std::string path = std::string(BJ_SCREENSHOT_DIR) + "/" + name + ".png";
        ASSERT_TRUE(tk::qt::saveScreenshot(f, path));
        const QImage img(QString::fromStdString(path));
        ASSERT_FALSE(img.isNull());
        EXPECT_GT(img.width(), 300);
        EXPECT_GT(img.height(), 200);
    }
    std::unique_ptr<tk::qt::QtBackend> backend_;
};

TEST_F(ScreenshotTest, StrategyEditorShowingHard) {
    auto& w = app.form<bj::frmStrategy>();
    dialogs->choose(here("BaseStrategy.str"));
    w.strOpenFile.click();
    shoot(w, "editors_strategy");
    w.strChange.click();
    auto& u = app.form<bj::frmStrategyUpdate>();
    u.mnuStrat[4].click();
    shoot(u, "editors_strategy_hard");
}

TEST_F(ScreenshotTest, ScenarioEditorWithAFileOpen) {
    auto& w = app.form<bj::frmScenario>();
    dialogs->choose(here("BaseScenario.scn"));
    w.scnOpenTry.click();
    w.scnBGamt[2].click();  // entry mode: the selected box is yellow
    shoot(w, "editors_scenario");
}

TEST_F(ScreenshotTest, CasinoWindowWithAFileOpen) {
    auto& w = app.form<bj::frmCasino>();
    dialogs->choose(data("hard_unlimited_6.cas"));
    w.mnuCasino[0].click();
    shoot(w, "editors_casino");
}

}  // namespace
