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
#include "support/Screenshot.h"
#include "toolkit/qt/QtBackend.h"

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
    // The window's shot, checked for its size.
    QImage shoot(tk::Form& f, const std::string& name) {
        const QImage img = testsupport::screenshot(f, std::string(BJ_SCREENSHOT_DIR) + "/" + name + ".png");
        EXPECT_FALSE(img.isNull());
        EXPECT_GT(img.width(), 300);
        EXPECT_GT(img.height(), 200);
        return img;
    }
    // The shot's colour inside a control, near its bottom right corner (clear of its caption).
    QColor inside(const QImage& img, tk::Form& f, const tk::Control& c) {
        const QWidget* w = backend_->widget(c);
        EXPECT_NE(w, nullptr);
        if (!w || img.isNull()) return {};
        return testsupport::colourAt(img, *backend_->window(f), *w, QPoint(w->width() - 4, w->height() - 4));
    }
    // The form's own background, just inside its bottom right corner.
    QColor background(const QImage& img, tk::Form& f) {
        const QWidget* win = backend_->window(f);
        if (!win || img.isNull()) return {};
        return testsupport::colourAt(img, *win, *win, QPoint(win->width() - 3, win->height() - 3));
    }
    std::unique_ptr<tk::qt::QtBackend> backend_;
};

TEST_F(ScreenshotTest, StrategyEditorShowingHard) {
    auto& w = app.form<bj::frmStrategy>();
    dialogs->choose(here("BaseStrategy.str"));
    w.strOpenFile.click();
    const QImage main = shoot(w, "editors_strategy");
    EXPECT_EQ(background(main, w), testsupport::kTableGreen);
    w.strChange.click();
    auto& u = app.form<bj::frmStrategyUpdate>();
    u.mnuStrat[4].click();
    const QImage hard = shoot(u, "editors_strategy_hard");
    EXPECT_EQ(inside(hard, u, u.Label2), testsupport::kTableGreen);
}

TEST_F(ScreenshotTest, ScenarioEditorWithAFileOpen) {
    auto& w = app.form<bj::frmScenario>();
    dialogs->choose(here("BaseScenario.scn"));
    w.scnOpenTry.click();
    w.scnBGamt[2].click();  // entry mode: the selected box is yellow
    const QImage img = shoot(w, "editors_scenario");
    EXPECT_EQ(inside(img, w, w.lblBaseBet), QColor(0, 192, 0));  // the labels' light green
    EXPECT_EQ(inside(img, w, w.scnBGamt[2]), QColor(255, 255, 0));
    EXPECT_EQ(inside(img, w, w.scnBGamt[1]), QColor(255, 255, 255));
}

TEST_F(ScreenshotTest, CasinoWindowWithAFileOpen) {
    auto& w = app.form<bj::frmCasino>();
    dialogs->choose(data("hard_unlimited_6.cas"));
    w.mnuCasino[0].click();
    const QImage img = shoot(w, "editors_casino");
    EXPECT_EQ(background(img, w), testsupport::kTableGreen);
    EXPECT_EQ(inside(img, w, w.Frame1), testsupport::kTableGreen);
}

}  // namespace
