// The keyboard on real Qt windows: scroll bars are tab stops that the arrow keys move, each move
// firing Change once as a click on the bar does, and Tab visits a window's controls in the order
// the window made them.

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "control/frmBJMain.h"
#include "editors/frmScenario.h"
#include "interactive/frmInteractive.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "support/Screenshot.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace {

using testsupport::QtProgram;

struct frmBars : tk::Form {
    static constexpr const char* kName = "frmBars";
    explicit frmBars(tk::Application& a) : tk::Form(a, kName) {
        move(0, 0, 6000, 4000);
        Command1.move(120, 120, 1200, 375);
        HScroll1.move(120, 600, 3000, 255);
        VScroll1.move(3600, 120, 255, 2000);
        Reversed.move(120, 1200, 3000, 255);
        ReversedV.move(4200, 120, 255, 2000);
        HScroll1.setMax(20);
        VScroll1.setMax(20);
        Reversed.setMin(20);
        Reversed.setMax(0);
        ReversedV.setMin(20);
        ReversedV.setMax(0);
        for (tk::ScrollBar* b : {&HScroll1, &VScroll1, &Reversed, &ReversedV}) {
            b->setLargeChange(5);
            b->onChange = [this, b] { changes.push_back(b->name() + "=" + std::to_string(b->value())); };
        }
    }
    tk::CommandButton Command1{*this, "Command1"};
    tk::ScrollBar HScroll1{*this, "HScroll1", tk::Orientation::Horizontal};
    tk::ScrollBar VScroll1{*this, "VScroll1", tk::Orientation::Vertical};
    tk::ScrollBar Reversed{*this, "Reversed", tk::Orientation::Horizontal};
    tk::ScrollBar ReversedV{*this, "ReversedV", tk::Orientation::Vertical};
    std::vector<std::string> changes;
};

class Keyboard : public QtProgram {
protected:
    // Shows the form and waits for its window.
    QWidget* shown(tk::Form& f) {
        f.show();
        EXPECT_TRUE(testsupport::waitFor([&] { return backend.window(f) && backend.window(f)->isVisible(); }));
        testsupport::flushEvents();
        return backend.window(f);
    }
    void tab(QWidget* window) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        testsupport::flushEvents();
    }
    // The control whose widget holds the window's focus, as name or name(index); "" for none.
    std::string focused(const tk::Form& f, QWidget* window) {
        for (const tk::Control* c : f.controls())
            if (QWidget* w = backend.widget(*c); w && w == window->focusWidget())
                return c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")";
        return "";
    }
};

TEST_F(Keyboard, ArrowAndPageKeysMoveAFocusedScrollBarAndFireChangeOnce) {
    app.registerForm<frmBars>();
    auto& f = app.form<frmBars>();
    QWidget* window = shown(f);
    ASSERT_NE(window, nullptr);
    struct Case {
        tk::ScrollBar frmBars::*bar;
        int from;
        Qt::Key key;
        int to;
    };
    // The value grows to the right and downwards; a reversed bar (minimum above maximum) grows
    // to the left and upwards. Keys at a limit change nothing and fire nothing.
    const Case cases[] = {
        {&frmBars::HScroll1, 7, Qt::Key_Right, 8},     {&frmBars::HScroll1, 7, Qt::Key_Left, 6},
        {&frmBars::HScroll1, 7, Qt::Key_PageDown, 12}, {&frmBars::HScroll1, 7, Qt::Key_PageUp, 2},
        {&frmBars::HScroll1, 7, Qt::Key_Home, 0},      {&frmBars::HScroll1, 7, Qt::Key_End, 20},
        {&frmBars::HScroll1, 20, Qt::Key_Right, 20},   {&frmBars::HScroll1, 0, Qt::Key_Left, 0},
        {&frmBars::VScroll1, 7, Qt::Key_Down, 8},      {&frmBars::VScroll1, 7, Qt::Key_Up, 6},
        {&frmBars::VScroll1, 7, Qt::Key_PageDown, 12}, {&frmBars::VScroll1, 7, Qt::Key_PageUp, 2},
        {&frmBars::Reversed, 7, Qt::Key_Right, 6},     {&frmBars::Reversed, 7, Qt::Key_Left, 8},
        {&frmBars::ReversedV, 7, Qt::Key_Down, 6},     {&frmBars::ReversedV, 7, Qt::Key_PageUp, 12},
        {&frmBars::ReversedV, 7, Qt::Key_Home, 20},    {&frmBars::ReversedV, 7, Qt::Key_End, 0},
    };
    for (const Case& c : cases) {
        tk::ScrollBar& bar = f.*c.bar;
        SCOPED_TRACE(bar.name() + " from " + std::to_string(c.from) + " key " + std::to_string(c.key));
        bar.setValue(c.from);
        testsupport::flushEvents();
        f.changes.clear();
        QWidget* w = backend.widget(bar);
        ASSERT_NE(w, nullptr);
        w->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->focusWidget(), w);
        QTest::keyClick(w, c.key);
        testsupport::flushEvents();
        EXPECT_EQ(bar.value(), c.to);
        EXPECT_EQ(static_cast<QScrollBar*>(w)->value(), c.to);
        if (c.to == c.from)
            EXPECT_TRUE(f.changes.empty());
        else
            EXPECT_EQ(f.changes, (std::vector<std::string>{bar.name() + "=" + std::to_string(c.to)}));
    }
}

// A scroll bar that Tab brought the focus to looks so, as a button does, and looks as before once
// the focus has gone on. (The look is the style's; only that it changes is checked.)
TEST_F(Keyboard, AFocusedScrollBarShowsItsFocus) {
    app.registerForm<frmBars>();
    auto& f = app.form<frmBars>();
    QWidget* window = shown(f);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(focused(f, window), "Command1");
    QWidget* bar = backend.widget(f.HScroll1);
    QWidget* button = backend.widget(f.Command1);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);

    // The first Tab makes the focus the keyboard's, which the style shows: on the button first.
    tab(window);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    testsupport::flushEvents();
    ASSERT_EQ(focused(f, window), "Command1");
    const QImage barWithout = bar->grab().toImage();
    const QImage buttonWith = button->grab().toImage();

    tab(window);
    ASSERT_EQ(focused(f, window), "HScroll1");
    const QImage barWith = bar->grab().toImage();
    EXPECT_NE(button->grab().toImage(), buttonWith) << "the button shows it lost the focus";
    EXPECT_NE(barWith, barWithout) << "the bar shows it has the focus";
    testsupport::screenshot(f, std::string(BJ_SCREENSHOT_DIR) + "/scroll_bar_focused.png");

    tab(window);
    ASSERT_EQ(focused(f, window), "VScroll1");
    EXPECT_EQ(bar->grab().toImage(), barWithout) << "and shows it lost it";
}

TEST_F(Keyboard, TabVisitsEveryFocusableControlInTheOrderTheWindowMadeThem) {
    const char* forms[] = {"frmInteractive", "frmSimulation", "frmScenario", "frmCasino", "frmStrategyUpdate"};
    for (const char* name : forms) {
        SCOPED_TRACE(name);
        tk::Form* f = app.load(name);
        ASSERT_NE(f, nullptr);
        // Every control on and shown, so that Tab stops at each; the timers stay off.
        std::vector<std::string> made;
        app.runEvent([&] {
            for (tk::Control* c : f->controls()) {
                if (c->kind() == tk::ControlKind::Timer) continue;
                c->setVisible(true);
                c->setEnabled(true);
            }
        });
        QWidget* window = shown(*f);
        ASSERT_NE(window, nullptr);
        for (const tk::Control* c : f->controls())
            if (QWidget* w = backend.widget(*c); w && (w->focusPolicy() & Qt::TabFocus))
                made.push_back(c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")");
        ASSERT_GT(made.size(), 2u);
        // From the first tab stop round the window and back to it.
        for (const tk::Control* c : f->controls())
            if (QWidget* w = backend.widget(*c); w && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        std::vector<std::string> visited{focused(*f, window)};
        for (std::size_t i = 0; i < made.size(); ++i) {
            tab(window);
            visited.push_back(focused(*f, window));
        }
        made.push_back(made.front());
        EXPECT_EQ(visited, made);
        app.unload(*f);
        testsupport::flushEvents();
    }
}

// The user tabs from Deal to the bet bar and sets the next bet with the arrow keys, as a click on
// the bar would.
TEST_F(Keyboard, TabReachesTheBetBarAndTheArrowKeysSetTheNextBet) {
    ASSERT_NE(showMainWindow(), nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() && app.activeForm()->name() == "frmBJMain"; }));
    app.find<bj::frmBJMain>()->Interactive.click();
    testsupport::flushEvents();
    auto* f = app.find<bj::frmInteractive>();
    ASSERT_NE(f, nullptr);
    QWidget* window = shown(*f);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(focused(*f, window), "comDeal") << "the window opens on its one enabled button";
    tab(window);
    ASSERT_EQ(focused(*f, window), "HScroll1") << "the next tab stop after Deal";
    testsupport::screenshot(*f, std::string(BJ_SCREENSHOT_DIR) + "/frmInteractive-bet-bar-focused.png");

    auto* next = qobject_cast<QLabel*>(backend.widget(f->GbetNext));
    ASSERT_NE(next, nullptr);
    const struct {
        Qt::Key key;
        int value;
        double bet;
        const char* shown;
    } steps[] = {
        {Qt::Key_Right, 2, 5.0, "5.0"},       {Qt::Key_Right, 3, 7.5, "7.5"}, {Qt::Key_End, 1000, 2500.0, "2500.0"},
        {Qt::Key_Left, 999, 2497.5, "2497.5"}, {Qt::Key_Home, 1, 5.0, "5.0"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.value));
        QTest::keyClick(window->focusWidget(), s.key);
        testsupport::flushEvents();
        EXPECT_EQ(f->HScroll1.value(), s.value);
        EXPECT_EQ(app.state().CurrentBet, s.bet);
        EXPECT_EQ(f->GbetNext.caption(), s.shown);
        EXPECT_EQ(next->text().toStdString(), s.shown) << "on the screen";
    }
}

// In the scenario editor a click selects a box; Tab then leads from Command1 to the scroll bar,
// whose keys write the box and run its rules as the bar's arrows do.
TEST_F(Keyboard, TheScenarioBarSetsTheSelectedBoxFromTheKeyboard) {
    auto& f = app.form<bj::frmScenario>();
    QWidget* window = shown(f);
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(backend.widget(f.scnBaseBet), Qt::LeftButton);
    testsupport::flushEvents();
    ASSERT_EQ(f.HScroll1.value(), 1) << "Base Bet 5 is position 1";
    EXPECT_EQ(focused(f, window), "Command1") << "the box that the click disabled passes the focus on";
    tab(window);
    ASSERT_EQ(focused(f, window), "HScroll1");
    QTest::keyClick(window->focusWidget(), Qt::Key_Right);
    testsupport::flushEvents();
    EXPECT_EQ(f.scnBaseBet.text(), "10");
    EXPECT_EQ(f.scnBGamt[0].text(), "10") << "the bet rules ran";
    EXPECT_EQ(f.scnLoss.text(), "500");
}

}  // namespace
