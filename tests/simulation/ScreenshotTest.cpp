// The simulation window on real Qt windows, reached as a user reaches it: the main window's
// "Simulation" item, "Single  Hand", then "Another" until a round with a split shows. Leaves
// screenshots in the build tree for a person to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "SimulationFixture.h"
#include "forms.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "assets/CardArt.h"
#include "support/Screenshot.h"
#include "toolkit/qt/QtBackend.h"

namespace {

class SimulationScreens : public testsupport::QtProgram {
protected:
    SimulationScreens() : QtProgram(2024) {}
    bj::frmSimulation& openFromMainWindow() {
        if (tk::Form* main = showMainWindow()) clickMenu(*main, "Simulation");
        bj::frmSimulation* w = app.find<bj::frmSimulation>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The window's shot, its bottom right corner checked for the table's dark green.
    QImage shoot(tk::Form& f, const char* file) {
        const QImage img = shot(f, file);
        QWidget* win = backend.window(f);
        if (img.isNull() || !win) return img;
        EXPECT_EQ(testsupport::colourAt(img, *win, *win, QPoint(win->width() - 3, win->height() - 3)),
                  testsupport::kTableGreen);
        return img;
    }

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
    const QImage shot = shoot(w, "frmSimulation.png");
    ASSERT_FALSE(shot.isNull());
    // The player's cards lie side by side: each shows red ink exactly when its suit is red.
    int redCards = 0;
    for (int i = 1; i <= 2; ++i) {
        const std::string& id = w.Image1[i].picture().id;
        SCOPED_TRACE(id);
        ASSERT_EQ(id.rfind("card.", 0), 0u);
        const bool red = id.find("hearts") != std::string::npos || id.find("diamonds") != std::string::npos;
        const double share = testsupport::redShare(shot, *win, *backend.widget(w.Image1[i]));
        if (red) {
            ++redCards;
            EXPECT_GT(share, 0.02);
        } else {
            EXPECT_LT(share, 0.001);
        }
    }
    EXPECT_GT(redCards, 0) << "the seed no longer deals a red card here; pick another";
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
