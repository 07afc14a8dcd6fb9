// The simulation window on real Qt windows, reached as a user reaches it: the main window's
// "Simulation" item, "Single  Hand", then "Another" until a round with a split shows. Leaves
// screenshots in the build tree for a person to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "fixture.h"
#include "forms.h"
#include "support/QtApp.h"
#include "assets/CardArt.h"
#include "toolkit/qt/QtBackend.h"

namespace {

class SimulationScreens : public ::testing::Test {
protected:
    SimulationScreens() : backend(app) {
        backend.setPictureProvider([](const std::string& id, QSize size) { return bj::assets::renderPicture(id, size); });
        bj::registerAllForms(app);
        app.clockSeed = [] { return std::uint64_t{2024}; };
    }
    bj::frmSimulation& openFromMainWindow() {
        tk::Form* main = app.show("frmBJMain");
        EXPECT_NE(main, nullptr);
        testsupport::flushEvents();
        for (tk::MenuItem* m : main->menuBar())
            if (m->caption() == "Simulation") {
                m->click();
                break;
            }
        bj::frmSimulation* w = app.find<bj::frmSimulation>();
        EXPECT_NE(w, nullptr);
        testsupport::flushEvents();
        return *w;
    }
    void shoot(tk::Form& f, const char* file) {
        testsupport::flushEvents();
        const std::string path = std::string(BJ_SCREENSHOT_DIR) + "/" + file;
        ASSERT_TRUE(tk::qt::saveScreenshot(f, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
    }

    QApplication& qt = testsupport::qtApp();
    testsupport::WorkDir dir{"bjsim"};
    tk::Application app;
    tk::qt::QtBackend backend;
};

TEST_F(SimulationScreens, SplitRoundOnTheTable) {
    bj::frmSimulation& w = openFromMainWindow();
    EXPECT_EQ(app.findByName("frmBJMain"), nullptr);
    QWidget* win = backend.window(w);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());

    w.mnuBJRun[0].click();
    int rounds = 0;
    while (app.state().HandsInPlay < 2 && rounds < 5000) {
        w.comSingle.click();
        ++rounds;
    }
    ASSERT_GE(app.state().HandsInPlay, 2) << "no split in " << rounds << " rounds";
    EXPECT_TRUE(w.scrHandSplit.visible());
    // The first card box shows a card drawn at its own size.
    QWidget* card = backend.widget(w.Image1[1]);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->width(), tk::twipsToPixels(1335));
    shoot(w, "frmSimulation.png");
}

TEST_F(SimulationScreens, ContinuousRunWithCardDisplayOff) {
    bj::frmSimulation& w = openFromMainWindow();
    w.mnuBJRun[1].click();
    auto ticks = [&](int n) {
        for (int i = 0; i < n && w.Timer1.enabled(); ++i) {
            w.Timer1.tick();  // one event: the backend brings the widgets up to date at its end
        }
    };
    ticks(20);
    w.mnuBJDisplay[0].click();  // "Disable Card Display" while the run goes on
    ASSERT_EQ(app.state().CardDisplayEnabled, 0);
    ticks(200);
    EXPECT_GT(app.state().TotalHands, 100);
    EXPECT_FALSE(backend.widget(w.Image1[1])->isVisible());
    EXPECT_FALSE(backend.widget(w.txtHandCount)->isVisible());
    shoot(w, "frmSimulation-continuous.png");
}

}  // namespace
