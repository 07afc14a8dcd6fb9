#pragma once
// The grid's widget: a table whose fixed rows and columns stay in place while its cells scroll.

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace tk::qt {

// A grid whose fixed rows and columns stay in place while the other cells scroll: three
// views of the same cells lie over the table's viewport, one for the fixed rows (scrolling
// across with the table), one for the fixed columns (scrolling down with it) and one for the
// corner they share (never scrolling). The table scrolls by pixels, so the cells slide under
// the fixed ones and every cell comes into view at some position.
class GridWidget : public QTableWidget {
public:
    GridWidget(int rows, int cols, int fixedRows, int fixedCols, QWidget* parent)
        : QTableWidget(rows, cols, parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
        setup(this);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        if (fixedRows > 0) top_ = makePane(true, false);
        if (fixedCols > 0) left_ = makePane(false, true);
        if (fixedRows > 0 && fixedCols > 0) corner_ = makePane(true, true);
        if (top_) follow(horizontalScrollBar(), top_->horizontalScrollBar());
        if (left_) follow(verticalScrollBar(), left_->verticalScrollBar());
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
            for (QTableView* p : panes()) p->setColumnWidth(c, w);
            placePanes();
        });
        connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int h) {
            for (QTableView* p : panes()) p->setRowHeight(r, h);
            placePanes();
        });
    }

    void setRowHeight(int h) {
        verticalHeader()->setDefaultSectionSize(h);
        verticalScrollBar()->setSingleStep(h);
        for (QTableView* p : panes()) p->verticalHeader()->setDefaultSectionSize(h);
        placePanes();
    }
    void setPalettes(const QPalette& pal) {
        setPalette(pal);
        for (QTableView* p : panes()) p->setPalette(pal);
    }

protected:
    void updateGeometries() override {
        QTableWidget::updateGeometries();
        placePanes();
    }

private:
    static void setup(QTableView* t) {
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
        t->setWordWrap(false);
        t->setCornerButtonEnabled(false);
        t->horizontalHeader()->setMinimumSectionSize(1);
        t->verticalHeader()->setMinimumSectionSize(1);
    }

    QTableView* makePane(bool rowsPane, bool colsPane) {
        auto* p = new QTableView(this);
        setup(p);
        p->setModel(model());
        p->setFrameShape(QFrame::NoFrame);
        p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        p->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        if (rowsPane)
            for (int r = fixedRows_; r < rowCount(); ++r) p->setRowHidden(r, true);
        if (colsPane)
            for (int c = fixedCols_; c < columnCount(); ++c) p->setColumnHidden(c, true);
        // A click on a fixed cell is a click on the grid's cell.
        connect(p, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
        p->show();
        return p;
    }

    // The two bars move together, whichever the user turned (a wheel over a fixed pane, say).
    void follow(QScrollBar* a, QScrollBar* b) {
        connect(a, &QScrollBar::valueChanged, b, [b](int v) { b->setValue(v); });
        connect(b, &QScrollBar::valueChanged, a, [a](int v) { a->setValue(v); });
    }

    std::vector<QTableView*> panes() const {
        std::vector<QTableView*> out;
        for (QTableView* p : {top_, left_, corner_})
            if (p) out.push_back(p);
        return out;
    }

    void placePanes() {
        const QRect vp = viewport()->geometry();
        int fixedHeight = 0, fixedWidth = 0;
        for (int r = 0; r < fixedRows_ && r < rowCount(); ++r) fixedHeight += rowHeight(r);
        for (int c = 0; c < fixedCols_ && c < columnCount(); ++c) fixedWidth += columnWidth(c);
        fixedHeight = std::min(fixedHeight, vp.height());
        fixedWidth = std::min(fixedWidth, vp.width());
        if (top_) top_->setGeometry(vp.x(), vp.y(), vp.width(), fixedHeight);
        if (left_) left_->setGeometry(vp.x(), vp.y(), fixedWidth, vp.height());
        if (corner_) corner_->setGeometry(vp.x(), vp.y(), fixedWidth, fixedHeight);
        for (QTableView* p : panes()) p->raise();
        if (top_) top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        if (left_) left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }

    int fixedRows_, fixedCols_;
    QTableView* top_ = nullptr;
    QTableView* left_ = nullptr;
    QTableView* corner_ = nullptr;
};

}  // namespace tk::qt
