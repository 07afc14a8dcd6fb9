// Qt Widgets mirror of the toolkit's forms. The model is the truth: widgets are brought up to date
// at the end of each event (and before a modal dialog), and only controls whose revision moved are
// touched; user input goes back through the toolkit so that its rules (activation first, nothing on
// disabled controls, Change only on a real change) hold for real windows as they do in tests.

#include "toolkit/qt/QtBackend.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <map>
#include <unordered_map>
#include <vector>

namespace tk::qt {

namespace {

// The classic face of buttons, frames and labels, and the window colour of text boxes and grids.
constexpr tk::Color kButtonFace{192, 192, 192};
constexpr tk::Color kWindow{255, 255, 255};
constexpr tk::Color kText{0, 0, 0};
const QColor kGrayText(128, 128, 128);

QColor qc(const tk::Color& c) { return QColor(c.r, c.g, c.b); }
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Texts keep the design's CR LF line breaks; Qt draws LF.
QString displayText(const std::string& s) {
    QString q = qs(s);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}
std::string modelText(const QString& q, bool multiLine) {
    QString t = q;
    if (multiLine) t.replace(QChar('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
}

int px(int twips) { return tk::twipsToPixels(twips); }

// Breaks a caption into lines at blanks so that each fits the width, as the classic buttons and
// boxes do; a word longer than the width stays whole. Lines the caption holds already are kept.
QString wrapCaption(const QString& text, const QFontMetrics& fm, int width) {
    if (width <= 0) return text;
    QStringList out;
    for (const QString& para : text.split(QChar('\n'))) {
        QString line;
        for (const QString& word : para.split(QChar(' '), Qt::KeepEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QChar(' ') + word;
            QString plain = candidate;
            plain.remove(QChar('&'));
            if (!line.isEmpty() && fm.horizontalAdvance(plain) > width) {
                out << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        out << line;
    }
    return out.join(QChar('\n'));
}

bool isGraphical(tk::ControlKind k) {
    return k == tk::ControlKind::Label || k == tk::ControlKind::Shape || k == tk::ControlKind::PictureBox;
}

// A rectangle drawn on the form, under every other control.
class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor fill, border;
    bool filled = false;
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (filled) p.fillRect(rect(), fill);
        if (borderWidth > 0) {
            QPen pen(border);
            pen.setWidth(borderWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const int h = borderWidth / 2;
            p.drawRect(rect().adjusted(h, h, -h - (borderWidth % 2), -h - (borderWidth % 2)));
        }
    }
};

// A picture at the box's size, fetched when first painted: hidden picture stores cost nothing.
class PictureWidget : public QWidget {
public:
    using Fetch = std::function<QPixmap(const std::string&, QSize)>;
    PictureWidget(QWidget* parent, Fetch fetch) : QWidget(parent), fetch_(std::move(fetch)) {}
    std::string id;
    std::optional<QColor> back;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (back) p.fillRect(rect(), *back);
        if (id.empty()) return;
        // Drawn at the box's size in device pixels, so cards stay sharp on any screen.
        const qreal dpr = devicePixelRatioF();
        QPixmap pm = fetch_(id, size() * dpr);
        if (pm.isNull()) return;
        pm.setDevicePixelRatio(dpr);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (pm.deviceIndependentSize().toSize() == size())
            p.drawPixmap(0, 0, pm);
        else
            p.drawPixmap(rect(), pm);
    }

private:
    Fetch fetch_;
};

// A frame: background, an etched border whose top line runs through the caption's middle, and
// the caption on the frame's colour.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QFontMetrics fm = fontMetrics();
        const QString text = title();
        const int top = text.isEmpty() ? 0 : fm.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(QColor(255, 255, 255));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (!text.isEmpty()) {
            const QRect r(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
            p.fillRect(r, palette().color(QPalette::Window));
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
};

// Click of the controls whose widgets have no clicked() signal (labels, text boxes, pictures,
// frames): a left button released inside the widget.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::shared_ptr<bool> alive, tk::Control* control)
        : QObject(parent), alive_(std::move(alive)), control_(control) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && *alive_) {
            auto* me = static_cast<QMouseEvent*>(e);
            auto* w = qobject_cast<QWidget*>(obj);
            if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint())) control_->click();
        }
        return false;
    }

private:
    std::shared_ptr<bool> alive_;
    tk::Control* control_;
};

// A one-line text box. Qt selects the whole text when the focus comes by the keyboard; the
// classic box shows it unselected, the caret at its end.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        if (hasSelectedText()) deselect();
    }
};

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
    // The views that draw the fixed cells, for tests: rows pane, columns pane, corner.
    QTableView* fixedRowsPane() const { return top_; }
    QTableView* fixedColsPane() const { return left_; }
    QTableView* cornerPane() const { return corner_; }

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

}  // namespace

class FormWindow;

struct ControlView {
    QWidget* widget = nullptr;
    QTimer* timer = nullptr;
    std::uint64_t rev = 0;
    std::uint64_t cellsRev = 0;
    bool multiLine = false;
    bool cellsBuilt = false;
};

struct MenuView {
    QAction* action = nullptr;  // the item's action (a menu's menuAction() for items with children)
    std::uint64_t rev = 0;
};

struct FormView {
    tk::Form* form = nullptr;
    FormWindow* window = nullptr;
    QWidget* client = nullptr;
    QMenuBar* bar = nullptr;
    QObject* context = nullptr;  // owns the signal connections of this form's widgets
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::uint64_t formRev = 0, raiseSerial = 0;
    bool placed = false;
    bool menusBuilt = false;
    std::optional<Qt::WindowFlags> flags;
    std::vector<tk::Control*> controlList;
    std::unordered_map<const tk::Control*, ControlView> controls;
    std::vector<tk::MenuItem*> menuList;
    std::unordered_map<const tk::MenuItem*, MenuView> menus;
};

struct QtBackend::Impl : public QObject {
    Impl(QtBackend& self, tk::Application& app) : self(self), app(app) {}

    QtBackend& self;
    tk::Application& app;
    PictureProvider pictures;
    std::map<std::string, QPixmap> pictureCache;
    std::vector<std::unique_ptr<FormView>> views;
    bool syncing = false;
    bool inExec = false;
    tk::FileDialogService* dialogService = nullptr;  // the one this backend installed
    // The offscreen platform has no stacking order (and says so on every raise()).
    bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    // The window the backend last asked to activate: other windows' activations that the window
    // system reports just after are echoes of earlier focus changes, not the user's.
    QPointer<QWidget> expectedActive;
    QElapsedTimer expectedSince;

    FormView* viewOf(const tk::Form& f) const {
        for (const auto& v : views)
            if (v->form == &f) return v.get();
        return nullptr;
    }
    FormView* viewOfWindow(const QWidget* w) const;

    void windowActivated(FormWindow* w);
    void closeRequested(FormWindow* w);
    bool eventFilter(QObject* obj, QEvent* e) override;

    void sync();
    void syncForm(FormView& v);
    void applyForm(FormView& v);
    bool syncMenus(FormView& v);  // true when the menu bar was rebuilt
    void buildMenus(FormView& v);
    void addMenuItem(FormView& v, QMenu* into, tk::MenuItem* item);
    void applyMenu(tk::MenuItem& item, MenuView& mv);
    void syncControls(FormView& v);
    void createControl(FormView& v, tk::Control* c);
    void applyControl(FormView& v, tk::Control& c, ControlView& cv);
    void applyGridCells(tk::Grid& g, ControlView& cv);
    void applyVisibility(FormView& v);
    QWidget* focusToPass(FormView& v);
    void passFocus(FormView& v, QWidget* from);
    void applyActivation();
    QPixmap picture(const std::string& id, QSize size);
    QWidget* parentFor(FormView& v, tk::Control* c);
};

class FormWindow : public QWidget {
public:
    FormWindow(QtBackend::Impl* impl, tk::Form* form) : impl(impl), form(form) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        bar = new QMenuBar(this);
        bar->setNativeMenuBar(false);
        layout->setMenuBar(bar);
        client = new QWidget(this);
        client->setAutoFillBackground(true);
        layout->addWidget(client, 1);
    }
    QtBackend::Impl* impl;
    tk::Form* form;
    QMenuBar* bar;
    QWidget* client;

protected:
    bool event(QEvent* e) override {
        // Only activations are reported: Qt's deactivations come also when another program takes
        // the focus and after a window closed, and the toolkit decides those itself.
        if (e->type() == QEvent::WindowActivate && impl) impl->windowActivated(this);
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();  // the toolkit unloads the form; its window goes when the form is destroyed
        if (impl) impl->closeRequested(this);
    }
};

FormView* QtBackend::Impl::viewOfWindow(const QWidget* w) const {
    for (const auto& v : views)
        if (v->window == w) return v.get();
    return nullptr;
}

void QtBackend::Impl::windowActivated(FormWindow* w) {
    if (syncing || app.handlerRunning() || !w->form) return;
    if (expectedActive && expectedActive != w && expectedSince.isValid() && expectedSince.elapsed() < 500) return;
    if (expectedActive == w) expectedActive = nullptr;
    tk::Form& f = *w->form;
    if (!f.visible() || app.activeForm() == &f) return;
    app.activate(f);
}

void QtBackend::Impl::closeRequested(FormWindow* w) {
    if (syncing || app.handlerRunning() || !w->form) return;
    w->form->userClose();
}

bool QtBackend::Impl::eventFilter(QObject* obj, QEvent* e) {
    // A mouse press on a form that is not active activates it before the press is delivered, so a
    // display window that closes on losing the focus is gone before the click acts.
    if (e->type() == QEvent::MouseButtonPress && !syncing && !app.handlerRunning()) {
        if (auto* w = qobject_cast<QWidget*>(obj)) {
            if (auto* fw = dynamic_cast<FormWindow*>(w->window())) {
                if (fw->form && fw->form->visible() && app.activeForm() != fw->form) {
                    expectedActive = nullptr;
                    app.activate(*fw->form);
                }
            }
        }
    }
    return QObject::eventFilter(obj, e);
}

// ---- sync ----

void QtBackend::Impl::sync() {
    if (syncing) return;
    syncing = true;
    for (auto& v : views)
        if (v->form && v->form->loaded()) syncForm(*v);
    for (auto& v : views)
        if (v->form) applyVisibility(*v);
    applyActivation();
    syncing = false;
}

void QtBackend::Impl::syncForm(FormView& v) {
    tk::Form& f = *v.form;
    // Menus first: the window's height holds the menu bar.
    if (syncMenus(v)) v.formRev = 0;
    if (f.revision() != v.formRev) {
        applyForm(v);
        v.formRev = f.revision();
        // The form's font is every control's default.
        for (auto& [c, cv] : v.controls) cv.rev = 0;
    }
    // Qt hands the focus of a widget that gets disabled or hidden to the next one in the chain,
    // a text box as readily as a button, and a text box reached so selects its text. The focus
    // waits on the window while the controls change, and then goes on to a control that is no
    // text box.
    QWidget* lost = focusToPass(v);
    if (lost) v.client->setFocus(Qt::OtherFocusReason);
    syncControls(v);
    if (lost) passFocus(v, lost);
}

QWidget* QtBackend::Impl::focusToPass(FormView& v) {
    QWidget* fw = v.window->focusWidget();
    if (!fw) return nullptr;
    for (auto& [c, cv] : v.controls)
        if (cv.widget && (cv.widget == fw || cv.widget->isAncestorOf(fw)))
            return c->effectivelyEnabled() && c->effectivelyVisible() ? nullptr : fw;
    return nullptr;
}

namespace {
bool isTextBox(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QLineEdit*>(p) || qobject_cast<const QPlainTextEdit*>(p)) return true;
    return false;
}
}  // namespace

// The next control after from in the window's tab order that takes the focus by the keyboard
// and is no text box; the window itself keeps it when there is none.
void QtBackend::Impl::passFocus(FormView& v, QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != v.window || !w->isEnabled() || !w->isVisibleTo(v.window)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || isTextBox(w) || !v.client->isAncestorOf(w)) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
    v.client->setFocus(Qt::OtherFocusReason);
}

void QtBackend::Impl::applyForm(FormView& v) {
    tk::Form& f = *v.form;
    FormWindow* w = v.window;
    w->setWindowTitle(qs(f.caption()));

    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, qc(f.backColor()));
    pal.setColor(QPalette::WindowText, qc(f.foreColor()));
    v.client->setPalette(pal);
    v.client->setFont(mapFont(f.font()));

    const tk::BorderStyle b = f.borderStyle();
    const bool tool = b == tk::BorderStyle::FixedToolWindow || b == tk::BorderStyle::SizableToolWindow;
    const bool fixed = b == tk::BorderStyle::FixedSingle || b == tk::BorderStyle::FixedDialog ||
                       b == tk::BorderStyle::FixedToolWindow;
    Qt::WindowFlags fl;
    if (b == tk::BorderStyle::None) {
        fl = Qt::Window | Qt::FramelessWindowHint;
    } else {
        fl = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (!tool) {
            fl |= Qt::WindowSystemMenuHint;
            if (b != tk::BorderStyle::FixedDialog) {
                if (f.minButton()) fl |= Qt::WindowMinimizeButtonHint;
                if (f.maxButton()) fl |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    // No task-bar entry: a tool window.
    if (tool || !f.showInTaskbar()) fl = (fl & ~Qt::WindowType_Mask) | Qt::Tool;
    if (!v.flags || *v.flags != fl) {
        const bool wasVisible = w->isVisible();
        w->setWindowFlags(fl);
        v.flags = fl;
        if (wasVisible) v.placed = false;  // setWindowFlags hid it; applyVisibility shows it again
    }

    // The design size is the client area, below the menu bar and inside the border.
    const int cw = std::max(1, px(f.width()));
    const int barHeight = v.bar->isVisibleTo(w) ? v.bar->heightForWidth(cw) : 0;
    const int ch = std::max(1, px(f.height())) + std::max(0, barHeight);
    if (fixed && f.windowState() != tk::WindowState::Maximized) {
        w->setFixedSize(cw, ch);
    } else {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (!(w->windowState() & Qt::WindowMaximized)) w->resize(cw, ch);
    }
    if (f.left() != 0 || f.top() != 0) w->move(px(f.left()), px(f.top()));

    if (w->isVisible()) {
        Qt::WindowStates s = Qt::WindowNoState;
        if (f.windowState() == tk::WindowState::Maximized) s = Qt::WindowMaximized;
        if (f.windowState() == tk::WindowState::Minimized) s = Qt::WindowMinimized;
        if ((w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != s) w->setWindowState(s);
    }
}

// ---- menus ----

namespace {
void flatten(const std::vector<tk::MenuItem*>& items, std::vector<tk::MenuItem*>& out) {
    for (tk::MenuItem* m : items) {
        out.push_back(m);
        flatten(m->children(), out);
    }
}
}  // namespace

bool QtBackend::Impl::syncMenus(FormView& v) {
    std::vector<tk::MenuItem*> now;
    flatten(v.form->menuBar(), now);
    bool rebuilt = false;
    if (now != v.menuList || !v.menusBuilt) {
        v.menuList = now;
        buildMenus(v);
        v.menusBuilt = true;
        rebuilt = true;
    }
    for (tk::MenuItem* m : v.menuList) {
        MenuView& mv = v.menus[m];
        if (mv.rev != m->revision()) {
            applyMenu(*m, mv);
            mv.rev = m->revision();
        }
    }
    return rebuilt;
}

void QtBackend::Impl::buildMenus(FormView& v) {
    v.bar->clear();
    v.menus.clear();
    for (tk::MenuItem* top : v.form->menuBar()) addMenuItem(v, nullptr, top);
    v.bar->setVisible(!v.form->menuBar().empty());
}

void QtBackend::Impl::addMenuItem(FormView& v, QMenu* into, tk::MenuItem* item) {
    QAction* action;
    if (item->children().empty()) {
        action = into ? into->addAction(QString()) : v.bar->addAction(QString());
        std::shared_ptr<bool> alive = v.alive;
        QObject::connect(action, &QAction::triggered, v.context, [alive, item] {
            if (*alive) item->click();
        });
    } else {
        QMenu* menu = into ? into->addMenu(QString()) : v.bar->addMenu(QString());
        for (tk::MenuItem* child : item->children()) addMenuItem(v, menu, child);
        action = menu->menuAction();
    }
    MenuView& mv = v.menus[item];
    mv.action = action;
    mv.rev = 0;
}

void QtBackend::Impl::applyMenu(tk::MenuItem& item, MenuView& mv) {
    QAction* a = mv.action;
    if (!a) return;
    if (item.caption() == "-") {
        a->setSeparator(true);
    } else {
        a->setSeparator(false);
        a->setText(qs(item.caption()));
    }
    a->setEnabled(item.enabled());
    a->setVisible(item.visible());
    a->setCheckable(item.checked());
    a->setChecked(item.checked());
}

// ---- controls ----

QWidget* QtBackend::Impl::parentFor(FormView& v, tk::Control* c) {
    if (tk::Frame* fr = c->container()) {
        auto it = v.controls.find(fr);
        if (it == v.controls.end()) {
            createControl(v, fr);
            it = v.controls.find(fr);
        }
        if (it != v.controls.end() && it->second.widget) return it->second.widget;
    }
    return v.client;
}

void QtBackend::Impl::syncControls(FormView& v) {
    const std::vector<tk::Control*>& now = v.form->controls();
    if (now != v.controlList) {
        // Controls came or went (a control array grew, say): create the new ones and drop the old.
        std::unordered_map<const tk::Control*, bool> present;
        for (tk::Control* c : now) present[c] = true;
        for (auto it = v.controls.begin(); it != v.controls.end();) {
            if (!present.count(it->first)) {
                if (it->second.widget) {
                    it->second.widget->hide();
                    it->second.widget->deleteLater();
                }
                if (it->second.timer) {
                    it->second.timer->stop();
                    it->second.timer->deleteLater();
                }
                it = v.controls.erase(it);
            } else {
                ++it;
            }
        }
        for (tk::Control* c : now)
            if (!v.controls.count(c)) createControl(v, c);
        // Labels, shapes and pictures lie under buttons, boxes and bars, in their own order.
        for (auto it = now.rbegin(); it != now.rend(); ++it) {
            if (!isGraphical((*it)->kind())) continue;
            if (QWidget* w = v.controls[*it].widget) w->lower();
        }
        for (auto it = now.rbegin(); it != now.rend(); ++it) {
            if ((*it)->kind() != tk::ControlKind::Shape) continue;
            if (QWidget* w = v.controls[*it].widget) w->lower();
        }
        v.controlList = now;
    }
    for (tk::Control* c : now) {
        ControlView& cv = v.controls[c];
        if (c->kind() == tk::ControlKind::TextBox &&
            static_cast<tk::TextBox*>(c)->multiLine() != cv.multiLine && cv.widget) {
            // A text box that became multi-line needs the other widget.
            cv.widget->hide();
            cv.widget->deleteLater();
            v.controls.erase(c);
            createControl(v, c);
        }
        ControlView& cur = v.controls[c];
        if (cur.rev != c->revision()) {
            applyControl(v, *c, cur);
            cur.rev = c->revision();
        }
        if (c->kind() == tk::ControlKind::Grid) {
            auto& g = static_cast<tk::Grid&>(*c);
            if (!cur.cellsBuilt || cur.cellsRev != g.cellsRevision()) applyGridCells(g, cur);
        }
    }
}

void QtBackend::Impl::createControl(FormView& v, tk::Control* c) {
    if (v.controls.count(c)) return;
    QWidget* parent = parentFor(v, c);
    ControlView cv;
    std::shared_ptr<bool> alive = v.alive;
    QObject* ctx = v.context;
    switch (c->kind()) {
        case tk::ControlKind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            cv.widget = l;
            break;
        }
        case tk::ControlKind::TextBox: {
            auto* t = static_cast<tk::TextBox*>(c);
            cv.multiLine = t->multiLine();
            if (t->multiLine()) {
                auto* e = new QPlainTextEdit(parent);
                e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                e->setTabChangesFocus(true);
                QObject::connect(e, &QPlainTextEdit::textChanged, ctx, [this, alive, t, e] {
                    if (!*alive || syncing) return;
                    t->userSetText(modelText(e->toPlainText(), true));
                });
                cv.widget = e;
            } else {
                auto* e = new LineEdit(parent);
                QObject::connect(e, &QLineEdit::textEdited, ctx, [alive, t](const QString& s) {
                    if (*alive) t->userSetText(s.toStdString());
                });
                cv.widget = e;
            }
            break;
        }
        case tk::ControlKind::CommandButton: {
            auto* b = new QPushButton(parent);
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, ctx, [alive, c] {
                if (*alive) c->click();
            });
            cv.widget = b;
            break;
        }
        case tk::ControlKind::CheckBox: {
            auto* b = new QCheckBox(parent);
            auto* m = static_cast<tk::CheckBox*>(c);
            QPointer<QCheckBox> guard(b);
            QObject::connect(b, &QCheckBox::clicked, ctx, [alive, m, guard] {
                if (!*alive) return;
                m->click();
                // The model decides: Qt toggled the box on its own already.
                if (*alive && guard) guard->setChecked(m->value() != 0);
            });
            cv.widget = b;
            break;
        }
        case tk::ControlKind::OptionButton: {
            auto* b = new QRadioButton(parent);
            b->setAutoExclusive(false);  // exclusivity is the toolkit's, including "none on"
            auto* m = static_cast<tk::OptionButton*>(c);
            QPointer<QRadioButton> guard(b);
            QObject::connect(b, &QRadioButton::clicked, ctx, [alive, m, guard] {
                if (!*alive) return;
                m->click();
                if (*alive && guard) guard->setChecked(m->value());
            });
            cv.widget = b;
            break;
        }
        case tk::ControlKind::Frame: {
            cv.widget = new FrameBox(parent);
            break;
        }
        case tk::ControlKind::Shape: cv.widget = new ShapeWidget(parent); break;
        case tk::ControlKind::ScrollBar: {
            auto* m = static_cast<tk::ScrollBar*>(c);
            auto* s = new QScrollBar(m->orientation() == tk::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                                     parent);
            QPointer<QScrollBar> guard(s);
            QObject::connect(s, &QScrollBar::valueChanged, ctx, [this, alive, m, guard](int value) {
                if (!*alive || syncing || !guard) return;
                m->userScroll(value, guard->isSliderDown());
            });
            QObject::connect(s, &QScrollBar::sliderReleased, ctx, [this, alive, m, guard] {
                if (!*alive || syncing || !guard) return;
                m->userScroll(guard->value(), false);
            });
            cv.widget = s;
            break;
        }
        case tk::ControlKind::PictureBox:
            cv.widget = new PictureWidget(parent, [this](const std::string& id, QSize size) { return picture(id, size); });
            break;
        case tk::ControlKind::Timer: {
            auto* t = new QTimer(ctx);
            auto* m = static_cast<tk::Timer*>(c);
            QObject::connect(t, &QTimer::timeout, ctx, [alive, m] {
                if (*alive) m->tick();
            });
            cv.timer = t;
            break;
        }
        case tk::ControlKind::Grid: {
            auto* m = static_cast<tk::Grid*>(c);
            auto* t = new GridWidget(m->rows(), m->cols(), m->fixedRows(), m->fixedCols(), parent);
            QObject::connect(t, &QTableWidget::cellClicked, ctx, [this, alive, m](int r, int col) {
                if (!*alive) return;
                app.runEvent([m, r, col] {
                    m->setRow(r);
                    m->setCol(col);
                });
                if (*alive) m->click();
            });
            cv.widget = t;
            break;
        }
        case tk::ControlKind::FileDialog: break;
    }
    if (cv.widget) {
        cv.widget->setObjectName(qs(c->name()));
        cv.widget->setVisible(false);
        const tk::ControlKind k = c->kind();
        if (k == tk::ControlKind::Label || k == tk::ControlKind::TextBox || k == tk::ControlKind::PictureBox ||
            k == tk::ControlKind::Frame) {
            auto* filter = new ClickFilter(cv.widget, alive, c);
            cv.widget->installEventFilter(filter);
            if (auto* e = qobject_cast<QPlainTextEdit*>(cv.widget)) e->viewport()->installEventFilter(filter);
        }
    }
    v.controls[c] = std::move(cv);
}

namespace {
void setTextColors(QPalette& pal, QPalette::ColorRole role, const QColor& c) {
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    pal.setColor(QPalette::Disabled, role, kGrayText);
}
Qt::Alignment qtAlign(tk::Alignment a) {
    switch (a) {
        case tk::Alignment::Right: return Qt::AlignRight;
        case tk::Alignment::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}
}  // namespace

void QtBackend::Impl::applyControl(FormView& v, tk::Control& c, ControlView& cv) {
    const tk::Form& f = *v.form;
    if (cv.timer) {
        auto& t = static_cast<tk::Timer&>(c);
        const bool run = t.enabled() && t.interval() > 0;
        if (cv.timer->interval() != std::max(1, t.interval())) cv.timer->setInterval(std::max(1, t.interval()));
        if (run && !cv.timer->isActive()) cv.timer->start();
        if (!run && cv.timer->isActive()) cv.timer->stop();
        return;
    }
    QWidget* w = cv.widget;
    if (!w) return;
    w->setGeometry(px(c.left()), px(c.top()), std::max(1, px(c.width())), std::max(1, px(c.height())));
    w->setEnabled(c.enabled());
    w->setFont(mapFont(c.font().value_or(f.font())));
    const QColor fore = qc(c.foreColor().value_or(kText));
    QPalette pal = QApplication::palette();

    switch (c.kind()) {
        case tk::ControlKind::Label: {
            auto& m = static_cast<tk::Label&>(c);
            auto* l = static_cast<QLabel*>(w);
            const QString text = displayText(m.caption());
            if (l->text() != text) l->setText(text);
            l->setAlignment(qtAlign(m.alignment()) | Qt::AlignTop);
            l->setFrameStyle(m.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
            pal.setColor(QPalette::Window, qc(c.backColor().value_or(kButtonFace)));
            setTextColors(pal, QPalette::WindowText, fore);
            l->setPalette(pal);
            l->setAutoFillBackground(!m.transparent());
            break;
        }
        case tk::ControlKind::TextBox: {
            auto& m = static_cast<tk::TextBox&>(c);
            const QString text = displayText(m.text());
            pal.setColor(QPalette::Base, qc(c.backColor().value_or(kWindow)));
            setTextColors(pal, QPalette::Text, fore);
            if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
                if (e->toPlainText() != text) e->setPlainText(text);
                e->setReadOnly(m.locked());
                e->setVerticalScrollBarPolicy(m.verticalScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                e->setPalette(pal);
            } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
                if (le->text() != text) le->setText(text);
                le->setReadOnly(m.locked());
                le->setAlignment(qtAlign(m.alignment()) | Qt::AlignVCenter);
                le->setPalette(pal);
            }
            break;
        }
        case tk::ControlKind::CommandButton: {
            auto& m = static_cast<tk::CommandButton&>(c);
            auto* b = static_cast<QPushButton*>(w);
            const int room = w->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) - 4;
            b->setText(wrapCaption(displayText(m.caption()), b->fontMetrics(), room));
            pal.setColor(QPalette::Button, qc(c.backColor().value_or(kButtonFace)));
            setTextColors(pal, QPalette::ButtonText, fore);
            b->setPalette(pal);
            break;
        }
        case tk::ControlKind::CheckBox: {
            auto& m = static_cast<tk::CheckBox&>(c);
            auto* b = static_cast<QCheckBox*>(w);
            const int room = w->width() - b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) -
                             b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) - 2;
            b->setText(wrapCaption(displayText(m.caption()), b->fontMetrics(), room));
            b->setChecked(m.value() != 0);
            pal.setColor(QPalette::Window, qc(c.backColor().value_or(kButtonFace)));
            pal.setColor(QPalette::Button, qc(c.backColor().value_or(kButtonFace)));
            setTextColors(pal, QPalette::WindowText, fore);
            b->setPalette(pal);
            b->setAutoFillBackground(true);
            break;
        }
        case tk::ControlKind::OptionButton: {
            auto& m = static_cast<tk::OptionButton&>(c);
            auto* b = static_cast<QRadioButton*>(w);
            const int room = w->width() - b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) -
                             b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) - 2;
            b->setText(wrapCaption(displayText(m.caption()), b->fontMetrics(), room));
            b->setChecked(m.value());
            pal.setColor(QPalette::Window, qc(c.backColor().value_or(kButtonFace)));
            pal.setColor(QPalette::Button, qc(c.backColor().value_or(kButtonFace)));
            setTextColors(pal, QPalette::WindowText, fore);
            b->setPalette(pal);
            b->setAutoFillBackground(true);
            break;
        }
        case tk::ControlKind::Frame: {
            auto& m = static_cast<tk::Frame&>(c);
            auto* g = static_cast<QGroupBox*>(w);
            g->setTitle(qs(m.caption()));
            pal.setColor(QPalette::Window, qc(c.backColor().value_or(kButtonFace)));
            setTextColors(pal, QPalette::WindowText, fore);
            g->setPalette(pal);
            break;
        }
        case tk::ControlKind::Shape: {
            auto& m = static_cast<tk::Shape&>(c);
            auto* s = static_cast<ShapeWidget*>(w);
            s->filled = m.filled();
            s->fill = qc(c.backColor().value_or(kWindow));
            s->border = qc(m.borderColor().value_or(kText));
            s->borderWidth = m.borderWidth();
            s->update();
            break;
        }
        case tk::ControlKind::ScrollBar: {
            auto& m = static_cast<tk::ScrollBar&>(c);
            auto* s = static_cast<QScrollBar*>(w);
            const bool reversed = m.min() > m.max();
            s->setRange(std::min(m.min(), m.max()), std::max(m.min(), m.max()));
            s->setInvertedAppearance(reversed);
            s->setInvertedControls(reversed);
            s->setSingleStep(std::max(1, m.smallChange()));
            s->setPageStep(std::max(1, m.largeChange()));
            if (s->value() != m.value()) s->setValue(m.value());
            break;
        }
        case tk::ControlKind::PictureBox: {
            auto& m = static_cast<tk::PictureBox&>(c);
            auto* p = static_cast<PictureWidget*>(w);
            p->id = m.picture().id;
            if (c.backColor())
                p->back = qc(*c.backColor());
            else
                p->back.reset();
            p->update();
            break;
        }
        case tk::ControlKind::Grid: {
            auto& m = static_cast<tk::Grid&>(c);
            auto* t = static_cast<GridWidget*>(w);
            pal.setColor(QPalette::Base, qc(c.backColor().value_or(kWindow)));
            pal.setColor(QPalette::Window, qc(kButtonFace));
            pal.setColor(QPalette::Mid, QColor(128, 128, 128));
            pal.setColor(QPalette::Dark, QColor(128, 128, 128));
            setTextColors(pal, QPalette::Text, fore);
            t->setPalettes(pal);
            t->setRowHeight(QFontMetrics(t->font()).height() + 4);
            for (int col = 0; col < m.cols(); ++col) {
                const int cw = m.colWidth(col);
                t->setColumnWidth(col, cw >= 0 ? px(cw) : 64);
            }
            const auto policy = [](bool on) { return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
            const tk::GridScrollBars sb = m.scrollBars();
            t->setHorizontalScrollBarPolicy(
                policy(sb == tk::GridScrollBars::Horizontal || sb == tk::GridScrollBars::Both));
            t->setVerticalScrollBarPolicy(policy(sb == tk::GridScrollBars::Vertical || sb == tk::GridScrollBars::Both));
            break;
        }
        default: break;
    }
    w->setVisible(c.visible());
}

void QtBackend::Impl::applyGridCells(tk::Grid& g, ControlView& cv) {
    auto* t = static_cast<QTableWidget*>(cv.widget);
    const int cols = g.cols();
    const QBrush fixedBrush(qc(kButtonFace));
    auto setCell = [&](int r, int c) {
        const QString text = qs(g.cellText(r, c));
        QTableWidgetItem* item = t->item(r, c);
        if (!item) {
            item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled);
            if (r < g.fixedRows() || c < g.fixedCols()) item->setBackground(fixedBrush);
            t->setItem(r, c, item);
        } else if (item->text() != text) {
            item->setText(text);
        }
        bool number = false;
        text.trimmed().toDouble(&number);
        item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    };
    t->setUpdatesEnabled(false);
    if (!cv.cellsBuilt) {
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < cols; ++c) setCell(r, c);
        cv.cellsBuilt = true;
    } else if (cols > 0) {
        for (int i : g.dirtyCells()) setCell(i / cols, i % cols);
    }
    g.clearDirtyCells();
    cv.cellsRev = g.cellsRevision();
    t->setUpdatesEnabled(true);
}

void QtBackend::Impl::applyVisibility(FormView& v) {
    tk::Form& f = *v.form;
    FormWindow* w = v.window;
    const bool want = f.loaded() && f.visible();
    if (want && !w->isVisible()) {
        // A window opens with the focus on its first control that is no text box: a text box
        // takes it only from the user.
        if (!w->focusWidget() || isTextBox(w->focusWidget())) passFocus(v, v.client);
        switch (f.windowState()) {
            case tk::WindowState::Maximized: w->showMaximized(); break;
            case tk::WindowState::Minimized: w->showMinimized(); break;
            default: w->showNormal(); break;
        }
        v.placed = true;
        if (canRaise) w->raise();
    } else if (!want && w->isVisible()) {
        w->hide();
    }
    if (want && f.raiseSerial() != v.raiseSerial && canRaise) w->raise();
    v.raiseSerial = f.raiseSerial();
}

void QtBackend::Impl::applyActivation() {
    tk::Form* a = app.activeForm();
    if (!a) return;
    FormView* v = viewOf(*a);
    if (!v || !v->window->isVisible()) return;
    if (QApplication::activeWindow() != v->window) {
        expectedActive = v->window;
        expectedSince.start();
        v->window->activateWindow();
    }
}

QPixmap QtBackend::Impl::picture(const std::string& id, QSize size) {
    if (!pictures || size.isEmpty()) return QPixmap();
    const std::string key = id + "@" + std::to_string(size.width()) + "x" + std::to_string(size.height());
    auto it = pictureCache.find(key);
    if (it != pictureCache.end()) return it->second;
    QPixmap p = pictures(id, size);
    pictureCache.emplace(key, p);
    return p;
}

// ---- file dialog ----

namespace {
class QtFileDialogService : public tk::FileDialogService {
public:
    explicit QtFileDialogService(QtBackend::Impl& impl) : impl_(impl) {}
    std::optional<std::string> run(const tk::FileDialogRequest& r) override {
        impl_.sync();
        QWidget* parent = nullptr;
        if (tk::Form* a = impl_.app.activeForm())
            if (FormView* v = impl_.viewOf(*a)) parent = v->window;
        QFileDialog dlg(parent, qs(r.title));
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        // The callers open and write the file themselves: no existence check, no replace prompt.
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setDirectory(QDir::currentPath());
        const QString pattern = qs(r.pattern);
        if (!pattern.isEmpty()) {
            dlg.setNameFilter(r.description.empty() ? pattern : qs(r.description) + " (" + pattern + ")");
        }
        if (!r.fileName.empty() && r.fileName.find_first_of("*?") == std::string::npos) dlg.selectFile(qs(r.fileName));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dlg.selectedFiles();
        if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
        return QDir::fromNativeSeparators(QDir::cleanPath(files.front())).toStdString();
    }

private:
    QtBackend::Impl& impl_;
};
}  // namespace

// ---- QtBackend ----

QtBackend::QtBackend(tk::Application& app) : d_(std::make_unique<Impl>(*this, app)) {
    // The program ends when the toolkit says so, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(s);
    QFont base = mapFont(tk::Font{"MS Sans Serif", 9.0});
    QApplication::setFont(base);
    qApp->installEventFilter(d_.get());
    app.setBackend(this);
    auto service = std::make_unique<QtFileDialogService>(*d_);
    d_->dialogService = service.get();
    app.setFileDialogService(std::move(service));
    for (tk::Form* f : app.loadedForms()) formLoaded(*f);
}

QtBackend::~QtBackend() {
    qApp->removeEventFilter(d_.get());
    if (d_->app.backend() == this) d_->app.setBackend(nullptr);
    // The dialog service points into this backend: put the scripted one back.
    if (&d_->app.fileDialogs() == d_->dialogService)
        d_->app.setFileDialogService(std::make_unique<tk::ScriptedFileDialog>());
    for (auto& v : d_->views) {
        *v->alive = false;
        v->window->impl = nullptr;
        v->window->form = nullptr;
        delete v->window;
        delete v->context;
    }
    d_->views.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

tk::Application& QtBackend::app() const { return d_->app; }

void QtBackend::setPictureProvider(PictureProvider p) {
    d_->pictures = std::move(p);
    d_->pictureCache.clear();
    for (auto& v : d_->views)
        for (auto& [c, cv] : v->controls)
            if (c->kind() == tk::ControlKind::PictureBox && cv.widget) cv.widget->update();
}

void QtBackend::formLoaded(tk::Form& form) {
    if (d_->viewOf(form)) return;
    auto v = std::make_unique<FormView>();
    v->form = &form;
    v->context = new QObject();
    v->window = new FormWindow(d_.get(), &form);
    v->window->setObjectName(qs(form.name()));
    v->bar = v->window->bar;
    v->client = v->window->client;
    d_->views.push_back(std::move(v));
}

void QtBackend::formDestroying(tk::Form& form) {
    auto& views = d_->views;
    auto it = std::find_if(views.begin(), views.end(), [&](const auto& v) { return v->form == &form; });
    if (it == views.end()) return;
    FormView& v = **it;
    *v.alive = false;
    for (auto& [c, cv] : v.controls)
        if (cv.timer) cv.timer->stop();
    v.window->form = nullptr;
    v.window->impl = nullptr;
    v.window->hide();
    // Later: this may run inside an event of that very window (its close box, a click).
    v.window->deleteLater();
    v.context->deleteLater();
    views.erase(it);
}

void QtBackend::sync() { d_->sync(); }

void QtBackend::quit() {
    if (d_->inExec) QCoreApplication::exit(0);
}

int QtBackend::exec() {
    if (d_->app.finished()) return 0;
    d_->inExec = true;
    const int rc = QApplication::exec();
    d_->inExec = false;
    return rc;
}

QWidget* QtBackend::window(const tk::Form& form) const {
    FormView* v = d_->viewOf(form);
    return v ? v->window : nullptr;
}

QWidget* QtBackend::widget(const tk::Control& control) const {
    FormView* v = d_->viewOf(control.form());
    if (!v) return nullptr;
    auto it = v->controls.find(&control);
    return it == v->controls.end() ? nullptr : it->second.widget;
}

// ---- fonts and screenshots ----

QFont mapFont(const tk::Font& font) {
    const QString name = qs(font.name).trimmed().toLower();
    QFont q;
    if (name.startsWith(QStringLiteral("courier"))) {
        q.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
        q.setStyleHint(QFont::Monospace);
    } else if (name.startsWith(QStringLiteral("copperplate"))) {
        q.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
        q.setStyleHint(QFont::Serif);
        q.setCapitalization(QFont::AllUppercase);
        q.setBold(true);
    } else if (name.isEmpty() || name == QStringLiteral("ms sans serif") || name.contains(QStringLiteral("sans")) ||
               name == QStringLiteral("arial")) {
        q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        q.setStyleHint(QFont::SansSerif);
    } else {
        q.setFamilies({qs(font.name), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    double size = font.size > 0 ? font.size : 8.25;
    // The design's sans serif was a narrow screen font: at 94 % Liberation Sans sets the design's
    // captions in the same widths, so they stay on the lines the design gave them.
    if (q.styleHint() == QFont::SansSerif) size *= 0.94;
    q.setPointSizeF(size);
    if (font.bold) q.setBold(true);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    return q;
}

QImage grabForm(tk::Form& form) {
    auto* backend = dynamic_cast<QtBackend*>(form.app().backend());
    if (!backend) return QImage();
    backend->sync();
    QWidget* w = backend->window(form);
    if (!w) return QImage();
    if (!w->isVisible()) w->ensurePolished();
    return w->grab().toImage();
}

bool saveScreenshot(tk::Form& form, const std::string& path) {
    const QImage img = grabForm(form);
    if (img.isNull()) return false;
    return img.save(qs(path), "PNG");
}

}  // namespace tk::qt

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps a few caches for the life of the process; LeakSanitizer should not count them
// against every program and test that draws text with Qt.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
