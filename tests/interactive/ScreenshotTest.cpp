// The interactive window on real Qt windows (offscreen), opened from the main window as a user
// opens it: one screenshot during a round (the hole card shows the logo) and one after a round
// with a split. The PNG files land in the build tree for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "InteractiveFixture.h"
#include "assets/CardArt.h"
#include "forms.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "assets/PictureIds.h"
#include "support/Screenshot.h"
#include "toolkit/qt/QtBackend.h"

namespace {

class InteractiveScreens : public testsupport::QtProgram {
protected:
    InteractiveScreens() : QtProgram(77) {}
    ~InteractiveScreens() override {
        // One at a time: closing the table unloads the card store and brings the main window back.
        for (int i = 0; i < 20 && !app.loadedForms().empty(); ++i) app.unload(*app.loadedForms().front());
        testsupport::flushEvents();
    }

    bj::frmInteractive& openFromMainWindow() {
        tk::Form* main = showMainWindow();
        // The main window's activation wrote the default files; the casino: four decks.
        EXPECT_TRUE(bj::writeCasinoFile("BaseCasino.cas", bj::CasinoFile{0, 4, 4}));
        if (main) clickMenu(*main, "Interactive");
        bj::frmInteractive* w = app.find<bj::frmInteractive>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // Next cards of the shoe: player, two skipped, hole, player, up card, then the rest.
    void stackDeal(std::vector<int> cards) {
        bj::ProgramState& st = app.state();
        int p = st.ShoePosition + 1;
        for (int v : cards) {
            if (v != itest::kAny) {
                int q = p;
                while (st.Shoe[q] != v) ++q;
                std::swap(st.Shoe[p], st.Shoe[q]);
            }
            ++p;
        }
    }

    // The window's shot, its bottom right corner checked for the table's dark green.
    QImage shoot(tk::Form& f, const char* file) {
        const QImage img = shot(f, file);
        QWidget* win = backend.window(f);
        if (img.isNull() || !win) return img;
        EXPECT_GT(img.width(), 600);
        EXPECT_GT(img.height(), 400);
        EXPECT_EQ(testsupport::colourAt(img, *win, *win, QPoint(win->width() - 3, win->height() - 3)),
                  testsupport::kTableGreen);
        return img;
    }

};

TEST_F(InteractiveScreens, RoundInPlayAndSplitRoundEnded) {
    bj::frmInteractive& w = openFromMainWindow();
    EXPECT_EQ(app.findByName("frmBJMain"), nullptr);
    QWidget* win = backend.window(w);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());

    // During a round: the hole card lies face down.
    stackDeal({10, itest::kAny, itest::kAny, 9, 6, 7, 4});
    w.comDeal.click();
    w.comHit.click();  // 20
    ASSERT_EQ(app.state().PlayerTurnOver, 0);
    QWidget* hole = backend.widget(w.Image2[1]);
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->isVisible());
    EXPECT_EQ(hole->width(), tk::twipsToPixels(1335));
    const QImage round = shoot(w, "frmInteractive-round.png");
    ASSERT_FALSE(round.isNull());
    // The hole card shows the back, the player's ten of the stacked deal its face.
    EXPECT_EQ(w.Image2[1].picture().id, bj::assets::kLogoPictureId);
    EXPECT_NE(testsupport::colourAt(round, *win, *hole, QPoint(hole->width() / 2, hole->height() / 2)),
              testsupport::kTableGreen);
    const std::string& ten = w.Image1[1].picture().id;
    const bool red = ten.find("hearts") != std::string::npos || ten.find("diamonds") != std::string::npos;
    const double share = testsupport::redShare(round, *win, *backend.widget(w.Image1[1]));
    if (red) EXPECT_GT(share, 0.02) << ten;
    else EXPECT_LT(share, 0.001) << ten;
    w.comStay.click();

    // A split round played to its end: the browser and the split label show.
    stackDeal({8, itest::kAny, itest::kAny, 10, 8, 7, 3, 10, itest::kAny});
    w.HScroll1.userScroll(4, false);
    w.comDeal.click();
    w.comSplit.click();   // hand 1: 8, 3
    w.comHit.click();     // hand 1: 8, 3, 10
    w.comStay.click();    // hand 2: 8, ...
    w.comStay.click();    // the dealer plays
    ASSERT_EQ(app.state().HandsInPlay, 2);
    ASSERT_TRUE(w.comDeal.enabled());
    EXPECT_TRUE(backend.widget(w.scrHandSplit)->isVisible());
    EXPECT_TRUE(backend.widget(w.lblSplit)->isVisible());
    shoot(w, "frmInteractive-split.png");
}

}  // namespace
