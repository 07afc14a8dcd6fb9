// The program's grids and focus on real Qt windows: fixed rows and columns stay where they are
// while the cells scroll, and buttons that disable themselves leave no text box selected.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "forms.h"
#include "qt_app.h"
#include "stats/DisplayWindows.h"
#include "stats/frmSimScenario.h"
#include "stats/frmStratStats.h"
#include "toolkit/qt/QtBackend.h"
#include "toolkit/toolkit.h"

namespace {

class QtProgram : public ::testing::Test {
protected:
    QtProgram() : backend(app) {
        bj::registerAllForms(app);
        app.clockSeed = [] { return std::uint64_t{20261221}; };
    }
    void shot(tk::Form& f, const std::string& name) {
        EXPECT_TRUE(tk::qt::saveScreenshot(f, std::string(BJ_SCREENSHOT_DIR) + "/" + name));
    }
    QApplication& qt = e2e::qtApp();
    e2e::TempWorkDir dir;
    tk::Application app;
    tk::qt::QtBackend backend;
};

// The cell drawn at a point of the grid widget, whichever view draws it there.
struct DrawnCell {
    QTableView* view = nullptr;
    int row = -1, col = -1;
    QString text;
};
DrawnCell cellAt(QTableWidget* t, QPoint p) {
    DrawnCell d;
    QWidget* w = t->childAt(p);
    while (w && !qobject_cast<QTableView*>(w)) w = w->parentWidget();
    d.view = qobject_cast<QTableView*>(w);
    if (!d.view) return d;
    const QModelIndex i = d.view->indexAt(d.view->viewport()->mapFrom(t, p));
    d.row = i.row();
    d.col = i.column();
    d.text = i.data().toString();
    return d;
}

// Share of the pixels of a strip of the image that are the fixed cells' grey.
double greyShare(const QImage& img, QRect strip) {
    int grey = 0, all = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x, ++all)
            if (img.pixelColor(x, y) == QColor(192, 192, 192)) ++grey;
    return all ? double(grey) / all : 0;
}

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
    ASSERT_TRUE(e2e::waitFor([&] { return backend.window(*f) && backend.window(*f)->isVisible(); }));
    tk::Grid* grid = nullptr;
    for (tk::Control* ctl : f->controls())
        if (ctl->kind() == tk::ControlKind::Grid) grid = static_cast<tk::Grid*>(ctl);
    ASSERT_NE(grid, nullptr);
    auto* t = qobject_cast<QTableWidget*>(backend.widget(*grid));
    ASSERT_NE(t, nullptr);
    e2e::settle(30);

    const QRect vp = t->viewport()->geometry();
    const int rowH = t->rowHeight(0), col0 = t->columnWidth(0);
    const QString corner = t->item(0, 0)->text();
    ASSERT_GT(t->verticalScrollBar()->maximum() + t->horizontalScrollBar()->maximum(), 0) << "the grid scrolls";
    t->verticalScrollBar()->setValue(t->verticalScrollBar()->maximum());
    t->horizontalScrollBar()->setValue(t->horizontalScrollBar()->maximum());
    e2e::settle(30);
    shot(*f, c.shotName);

    // Near the bottom right of what the viewport shows, in the fixed row and in the fixed column.
    const QRect last = t->visualRect(t->model()->index(t->rowCount() - 1, t->columnCount() - 1));
    const int bottom = std::min(vp.height(), last.bottom());
    const QPoint inRow(vp.left() + std::min(vp.width(), last.right()) - 4, vp.top() + rowH / 2);
    const QPoint inCol(vp.left() + col0 / 2, vp.top() + bottom - rowH / 2);
    const QPoint inCorner(vp.left() + col0 / 2, vp.top() + rowH / 2);
    const QImage img = t->grab().toImage();
    if (c.fixedRow) {
        const DrawnCell d = cellAt(t, inRow);
        EXPECT_EQ(d.row, 0) << "the heading row stays at the top";
        EXPECT_EQ(d.col, t->columnCount() - 1) << "over the column it heads";
        EXPECT_EQ(d.text, t->item(0, d.col)->text());
        EXPECT_GT(greyShare(img, QRect(vp.left() + col0, vp.top() + 1, vp.width() - col0, rowH - 2)), 0.6);
    }
    if (c.fixedCol) {
        const DrawnCell d = cellAt(t, inCol);
        EXPECT_EQ(d.col, 0) << "the label column stays at the left";
        EXPECT_EQ(d.row, t->rowAt(inCol.y() - vp.top())) << "beside the row it labels";
        EXPECT_GT(d.row, 0);
        EXPECT_EQ(d.text, t->item(d.row, 0)->text());
        EXPECT_GT(greyShare(img, QRect(vp.left() + 1, vp.top() + rowH, col0 - 2, bottom - rowH)), 0.6);
    }
    if (c.fixedRow && c.fixedCol) {
        const DrawnCell d = cellAt(t, inCorner);
        EXPECT_EQ(d.row, 0);
        EXPECT_EQ(d.col, 0);
        EXPECT_EQ(d.text, corner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, FixedCells,
    ::testing::Values(GridCase{bj::DisplayWindow::StrategyStatistics, "frmStratStats", true, true,
                               "strategy_statistics_scrolled.png"},
                      GridCase{bj::DisplayWindow::ScenarioData, "frmSimScenario", false, true,
                               "scenario_data_scrolled.png"}),
    [](const auto& info) { return std::string(info.param.form); });

}  // namespace
