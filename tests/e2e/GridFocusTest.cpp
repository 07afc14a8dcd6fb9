// The program's grids and focus on real Qt windows: fixed rows and columns stay where they are
// while the cells scroll, and buttons that disable themselves leave no text box selected.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "control/frmBJMain.h"
#include "forms.h"
#include "interactive/frmInteractive.h"
#include "simulation/frmSimulation.h"
#include "support/QtApp.h"
#include "support/QtProgram.h"
#include "support/WorkDir.h"
#include "stats/DisplayWindows.h"
#include "stats/frmSimScenario.h"
#include "stats/frmStratStats.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace {

using testsupport::QtProgram;

// The cell drawn at a point of the grid widget, whichever view draws it there.
struct DrawnCell {
    // Without a view at the point, view stays null, row and col stay -1 and the text is empty.
    QTableView* view = nullptr;
    int row = -1, col = -1;
    QString text;
};
DrawnCell cellAt(QTableWidget* t, QPoint p) {
    DrawnCell d;
    // Fixed cells may be drawn by a view laid over the grid, so the search climbs from the child
    // at the point to the nearest QTableView. It ends at t at the latest, as a QTableWidget is a
    // QTableView itself; childAt gives null where no child lies.
    QWidget* w = t->childAt(p);
    while (w && !qobject_cast<QTableView*>(w)) w = w->parentWidget();
    d.view = qobject_cast<QTableView*>(w);
    if (!d.view) return d;
    // The point has to be in the coordinates of that view's own viewport, not of t. A point past
    // the last cell gives an invalid index, and so -1, -1 and an empty text.
    const QModelIndex i = d.view->indexAt(d.view->viewport()->mapFrom(t, p));
    d.row = i.row();
    d.col = i.column();
    d.text = i.data().toString();
    return d;
}

// Share of the pixels of a strip of the image that are the fixed cells' grey.
double greyShare(const QImage& img, QRect strip) {
    int grey = 0, all = 0;
    // The bottom() and right() of a QRect are the last pixels inside it, hence <=. The colour has
    // to match exactly, so text, its smoothed edges and grid lines count against the share.
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x, ++all)
            if (img.pixelColor(x, y) == QColor(192, 192, 192)) ++grey;
    // A strip without pixels gives 0 rather than a division by zero.
    return all ? double(grey) / all : 0;
}

// One grid to check: fixedRow and fixedCol choose which of the heading, label and corner checks
// run, and form also serves as the test's name.
struct GridCase {
    bj::DisplayWindow window;
    const char* form;
    bool fixedRow, fixedCol;
    const char* shotName;
};

class FixedCells : public QtProgram, public ::testing::WithParamInterface<GridCase> {};

TEST_P(FixedCells, StayInPlaceWhenTheGridScrollsToItsEnd) {
    const GridCase& c = GetParam();
    bj::OpenDisplayWindow(app, c.window);
    tk::Form* f = app.findByName(c.form);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return backend.window(*f) && backend.window(*f)->isVisible(); }));
    // The loop does not stop at the first match, so on a form with several grids the last one
    // would be checked.
    tk::Grid* grid = nullptr;
    for (tk::Control* ctl : f->controls())
        if (ctl->kind() == tk::ControlKind::Grid) grid = static_cast<tk::Grid*>(ctl);
    ASSERT_NE(grid, nullptr);
    auto* t = qobject_cast<QTableWidget*>(backend.widget(*grid));
    ASSERT_NE(t, nullptr);
    testsupport::flushEvents();

    // The place of the viewport within the grid widget. The points below and the grabbed image use
    // the widget's coordinates, so vp.left() and vp.top() are added to each position.
    const QRect vp = t->viewport()->geometry();
    const int rowH = t->rowHeight(0), col0 = t->columnWidth(0);
    const QString corner = t->item(0, 0)->text();
    // A grid that fits its window has both maxima at 0 and would pass without proving anything.
    ASSERT_GT(t->verticalScrollBar()->maximum() + t->horizontalScrollBar()->maximum(), 0) << "the grid scrolls";
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    testsupport::flushEvents();
    shot(*f, c.shotName);

    // Near the bottom right of what the viewport shows, in the fixed row and in the fixed column.
    const QRect last = t->visualRect(t->model()->index(t->rowCount() - 1, t->columnCount() - 1));
    // The rows may end above the lower edge of the viewport, so the smaller value counts. With a
    // viewport 200 high, a last row ending at 150 and rows of 20, bottom is 150 and inCol lies 140
    // below the top, inside that last row.
    const int bottom = std::min(vp.height(), last.bottom());
    // Four pixels short of the right edge and half a row down: in the top row, over the last
    // column once the grid is scrolled to its end.
    const QPoint inRow(vp.left() + std::min(vp.width(), last.right()) - 4, vp.top() + rowH / 2);
    const QPoint inCol(vp.left() + col0 / 2, vp.top() + bottom - rowH / 2);
    const QPoint inCorner(vp.left() + col0 / 2, vp.top() + rowH / 2);
    const QImage img = t->grab().toImage();
    if (c.fixedRow) {
        // If the heading moved with the cells, a vertical scroll would have put a later row at
        // this point.
        const DrawnCell d = cellAt(t, inRow);
        EXPECT_EQ(d.row, 0) << "the heading row stays at the top";
        EXPECT_EQ(d.col, t->columnCount() - 1) << "over the column it heads";
        EXPECT_EQ(d.text, t->item(0, d.col)->text());
        // The strip starts right of the first column and leaves out a pixel above and below.
        // Heading text is not grey, so a share above 0.6 is asked for and not the whole strip.
        EXPECT_GT(greyShare(img, QRect(vp.left() + col0, vp.top() + 1, vp.width() - col0, rowH - 2)), 0.6);
    }
    if (c.fixedCol) {
        const DrawnCell d = cellAt(t, inCol);
        EXPECT_EQ(d.col, 0) << "the label column stays at the left";
        // rowAt takes viewport coordinates, so vp.top() comes off again. It tells which row the
        // scrolled cells show at that height, and the label has to belong to the same row.
        EXPECT_EQ(d.row, t->rowAt(inCol.y() - vp.top())) << "beside the row it labels";
        EXPECT_GT(d.row, 0);
        EXPECT_EQ(d.text, t->item(d.row, 0)->text());
        EXPECT_GT(greyShare(img, QRect(vp.left() + 1, vp.top() + rowH, col0 - 2, bottom - rowH)), 0.6);
    }
    if (c.fixedRow && c.fixedCol) {
        // The corner belongs to both fixed parts, so it has to show the text noted before either
        // scroll bar moved.
        const DrawnCell d = cellAt(t, inCorner);
        EXPECT_EQ(d.row, 0);
        EXPECT_EQ(d.col, 0);
        EXPECT_EQ(d.text, corner);
    }
}

// The scenario grid has no fixed row, so only its label column is checked. The last argument
// builds the test names from the form names, which works because they are distinct and made of
// letters alone.
INSTANTIATE_TEST_SUITE_P(
    Grids, FixedCells,
    ::testing::Values(GridCase{bj::DisplayWindow::StrategyStatistics, "frmStratStats", true, true,
                               "strategy_statistics_scrolled.png"},
                      GridCase{bj::DisplayWindow::ScenarioData, "frmSimScenario", false, true,
                               "scenario_data_scrolled.png"}),
    [](const auto& info) { return std::string(info.param.form); });

// A grid of its own with a Click handler, scrolled: a click on a fixed cell is a click on that
// cell of the grid.
struct frmGridClick : tk::Form {
    static constexpr const char* kName = "frmGridClick";
    explicit frmGridClick(tk::Application& a) : tk::Form(a, kName) {
        move(0, 0, 6000, 4000);
        Grid1.move(120, 120, 5000, 3000);
        // Each cell holds its own position, as 3,7 for row 3 and column 7.
        for (int r = 0; r < Grid1.rows(); ++r)
            for (int c = 0; c < Grid1.cols(); ++c) Grid1.setCellText(r, c, std::to_string(r) + "," + std::to_string(c));
        // Notes the grid's current cell while the handler runs, so the grid has to set row() and
        // col() before it calls onClick.
        Grid1.onClick = [this] { clicks.push_back({Grid1.row(), Grid1.col()}); };
    }
    // 60 rows by 20 columns with one fixed row and one fixed column, so the last column is 19.
    tk::Grid Grid1{*this, "Grid1", 60, 20, 1, 1};
    std::vector<std::pair<int, int>> clicks;
};

TEST_F(QtProgram, AClickOnAFixedCellOfAScrolledGridClicksThatCell) {
    app.registerForm<frmGridClick>();
    auto& f = app.form<frmGridClick>();
    f.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return backend.window(f) && backend.window(f)->isVisible(); }));
    auto* t = qobject_cast<QTableWidget*>(backend.widget(f.Grid1));
    ASSERT_NE(t, nullptr);
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    const QRect vp = t->viewport()->geometry();
    const int rowH = t->rowHeight(0), col0 = t->columnWidth(0);
    struct Case {
        QPoint at;
        std::pair<int, int> cell;
    };
    // A row of -1 stands for the row that cellAt finds at the point, since that depends on the row
    // height. It must also be above 40, which shows that the grid really was scrolled.
    const Case cases[] = {
        {{vp.right() - 4, vp.top() + rowH / 2}, {0, 19}},          // the heading of the last column
        {{vp.left() + col0 / 2, vp.bottom() - rowH / 2}, {-1, 0}},  // the label of a row near the end
        {{vp.left() + col0 / 2, vp.top() + rowH / 2}, {0, 0}},      // the corner
    };
    for (const Case& c : cases) {
        const DrawnCell d = cellAt(t, c.at);
        ASSERT_NE(d.view, nullptr);
        f.clicks.clear();
        // QTest sends the event straight to the widget it is given, so this has to be the viewport
        // of the view that draws the cell, with the point in its coordinates.
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.view->viewport()->mapFrom(t, c.at));
        // Exactly one: a click handled both by a view on top and by the grid beneath it would be
        // noted twice.
        ASSERT_EQ(f.clicks.size(), 1u);
        EXPECT_EQ(f.clicks[0].first, c.cell.first >= 0 ? c.cell.first : d.row);
        EXPECT_EQ(f.clicks[0].second, c.cell.second);
        if (c.cell.first < 0) EXPECT_GT(d.row, 40);
    }
}

// No text box holds the focus unasked, and none shows its text selected.
void expectNoTextBoxTouched(QWidget* window, const std::string& after) {
    SCOPED_TRACE("after " + after);
    // The widget that has, or would get, the focus within this window, whether or not the window
    // is active. It may be null, which passes the check; the message reads fw only when a cast
    // succeeded, and then it is not null.
    QWidget* fw = window->focusWidget();
    EXPECT_FALSE(qobject_cast<QLineEdit*>(fw) || qobject_cast<QPlainTextEdit*>(fw))
        << "the focus is on text box " << fw->objectName().toStdString();
    // Looks at each single-line box and not just the focused one, as a selection can stay behind
    // when the focus moves on.
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->hasSelectedText()) << "selected: " << e->text().toStdString();
}

class Focus : public QtProgram {
protected:
    // A user's click on a button of a shown window: the button takes the focus, then acts.
    void press(tk::CommandButton& b) {
        // A failed assertion leaves press but not the calling test. The widget is used again after
        // the click, so the button's window has to outlive its action.
        QWidget* w = backend.widget(b);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << b.name();
        QTest::mouseClick(w, Qt::LeftButton);
        // Pending events are handled before the check, so that it sees where the focus went after
        // the button disabled or hid itself.
        testsupport::flushEvents();
        expectNoTextBoxTouched(w->window(), b.name());
    }
    void openFromMain(tk::MenuItem bj::frmBJMain::*item) {
        ASSERT_NE(app.show("frmBJMain"), nullptr);
        // Activation is what enables the menu items, so the click waits until the main window is
        // the active form.
        ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() && app.activeForm()->name() == "frmBJMain"; }));
        (app.find<bj::frmBJMain>()->*item).click();
        testsupport::flushEvents();
    }
};

TEST_F(Focus, PlayButtonsThatDisableThemselvesPassItOnToAButton) {
    openFromMain(&bj::frmBJMain::Interactive);
    auto* f = app.find<bj::frmInteractive>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() == f; }));
    expectNoTextBoxTouched(backend.window(*f), "the window opened");
    // Rounds ended by Stay, by Double Down and by hits up to a bust or a stand.
    tk::CommandButton* finish[] = {&f->comStay, &f->comDD, &f->comHit};
    // Presses that left the pressed button disabled, counted for Stay, Double Down and Hit in the
    // order of finish.
    int disabledHandsBy[3] = {0, 0, 0};
    for (int round = 0; round < 9; ++round) {
        press(f->comDeal);
        EXPECT_FALSE(f->comDeal.enabled());
        // At most 40 presses, so a round that does not end fails at the assertion below instead of
        // looping on.
        for (int step = 0; step < 40 && !f->comDeal.enabled(); ++step) {
            // The nine rounds give each button three turns: round 4 has 4 % 3 = 1, Double Down.
            // When the chosen button is disabled, Stay is pressed in its place to end the round.
            tk::CommandButton* b = finish[round % 3];
            if (!b->enabled()) b = &f->comStay;
            press(*b);
            // Counted for the button that was in fact pressed, so a Stay used in place of another
            // goes to index 0.
            if (!b->enabled()) ++disabledHandsBy[b == &f->comStay ? 0 : b == &f->comDD ? 1 : 2];
        }
        ASSERT_TRUE(f->comDeal.enabled()) << "the round ended";
    }
    // Without at least one press that disabled Stay and one that disabled Double Down, the focus
    // checks in press would say nothing about such buttons.
    EXPECT_GT(disabledHandsBy[0], 0);
    EXPECT_GT(disabledHandsBy[1], 0);
}

TEST_F(Focus, SimulationRunButtonsThatHideThemselvesPassItOn) {
    openFromMain(&bj::frmBJMain::Simulation);
    auto* f = app.find<bj::frmSimulation>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(testsupport::waitFor([&] { return app.activeForm() == f; }));
    QWidget* window = backend.window(*f);
    expectNoTextBoxTouched(window, "the window opened");
    f->mnuBJRun[0].click();  // "Single  Hand"
    testsupport::flushEvents();
    press(f->comSingle);  // "Another"
    // The button hides itself while it has the focus, and press then checks that no text box
    // received it.
    press(f->comSingleStop);
    EXPECT_FALSE(f->comSingleStop.visible());
    f->mnuBJRun[1].click();  // "Continuous"
    // The run has to be under way before its end button is pressed, since press refuses a button
    // that is hidden or disabled.
    testsupport::flushEvents();
    press(f->ComEndCont);
    EXPECT_FALSE(f->ComEndCont.visible());
}

// The user still reaches a text box by the keyboard, and finds its text unselected.
TEST_F(Focus, ATextBoxReachedByTabShowsItsTextUnselected) {
    openFromMain(&bj::frmBJMain::Interactive);
    auto* f = app.find<bj::frmInteractive>();
    ASSERT_NE(f, nullptr);
    // Dealing fills the hand count; in an empty box the check for selected text would prove
    // nothing.
    press(f->comDeal);
    auto* box = qobject_cast<QLineEdit*>(backend.widget(f->txtHandCount));
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->text().isEmpty());
    QWidget* window = backend.window(*f);
    bool reached = false;
    // Sixty Tabs bound the search in case the box cannot be reached that way. While no widget has
    // the focus, the key goes to the window itself.
    for (int i = 0; i < 60 && !reached; ++i) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
        reached = window->focusWidget() == box;
    }
    ASSERT_TRUE(reached) << "Tab reaches the text box";
    // A QLineEdit left to itself selects its whole text when Tab brings it the focus, so this
    // holds only if that selection is removed or prevented.
    EXPECT_FALSE(box->hasSelectedText());
}

}  // namespace
