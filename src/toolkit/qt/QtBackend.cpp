// Qt Widgets mirror of the toolkit's forms. The model is the truth: widgets are brought up to date
// at the end of each event (and before a modal dialog), and only controls whose revision moved are
// touched; user input goes back through the toolkit so that its rules (activation first, nothing on
// disabled controls, Change only on a real change) hold for real windows as they do in tests.

#include "toolkit/qt/QtBackend.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "toolkit/qt/Adapters.h"
#include "toolkit/qt/Convert.h"
#include "toolkit/qt/Fonts.h"
#include "toolkit/qt/QtFileDialog.h"

namespace tk::qt {

namespace {
bool isGraphical(tk::ControlKind k) {
    return k == tk::ControlKind::Label || k == tk::ControlKind::Shape || k == tk::ControlKind::PictureBox;
}
}  // namespace

class FormWindow;

struct ControlView {
    std::unique_ptr<ControlAdapter> adapter;  // null for a file dialog
    std::uint64_t rev = 0;
    QWidget* widget() const { return adapter ? adapter->widget() : nullptr; }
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
    void matchControls(FormView& v);
    void createControl(FormView& v, tk::Control* c);
    void orderTabs(FormView& v);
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
        if (QWidget* w = cv.widget(); w && (w == fw || w->isAncestorOf(fw)))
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
// and is neither a text box nor a scroll bar, which the user's keys would change unawares; the
// window itself keeps it when there is none.
void QtBackend::Impl::passFocus(FormView& v, QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != v.window || !w->isEnabled() || !w->isVisibleTo(v.window)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || isTextBox(w) || !v.client->isAncestorOf(w)) continue;
        if (qobject_cast<QScrollBar*>(w)) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
    v.client->setFocus(Qt::OtherFocusReason);
}

namespace {
bool fixedBorder(tk::BorderStyle b) {
    return b == tk::BorderStyle::FixedSingle || b == tk::BorderStyle::FixedDialog || b == tk::BorderStyle::FixedToolWindow;
}

// The window's frame and buttons by its border style; no task-bar entry makes a tool window.
Qt::WindowFlags windowFlags(const tk::Form& f) {
    const tk::BorderStyle b = f.borderStyle();
    const bool tool = b == tk::BorderStyle::FixedToolWindow || b == tk::BorderStyle::SizableToolWindow;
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
    if (tool || !f.showInTaskbar()) fl = (fl & ~Qt::WindowType_Mask) | Qt::Tool;
    return fl;
}
}  // namespace

void QtBackend::Impl::applyForm(FormView& v) {
    tk::Form& f = *v.form;
    FormWindow* w = v.window;
    w->setWindowTitle(qs(f.caption()));

    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, qc(f.backColor()));
    pal.setColor(QPalette::WindowText, qc(f.foreColor()));
    v.client->setPalette(pal);
    v.client->setFont(mapFont(f.font()));

    const Qt::WindowFlags fl = windowFlags(f);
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
    if (fixedBorder(f.borderStyle()) && f.windowState() != tk::WindowState::Maximized) {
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
        if (it != v.controls.end() && it->second.widget()) return it->second.widget();
    }
    return v.client;
}

// Controls came or went (a control array grew, say): create the new ones and drop the old.
void QtBackend::Impl::matchControls(FormView& v) {
    const std::vector<tk::Control*>& now = v.form->controls();
    std::unordered_map<const tk::Control*, bool> present;
    for (tk::Control* c : now) present[c] = true;
    for (auto it = v.controls.begin(); it != v.controls.end();) {
        if (!present.count(it->first)) {
            if (it->second.adapter) it->second.adapter->discard();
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
        if (QWidget* w = v.controls[*it].widget()) w->lower();
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if ((*it)->kind() != tk::ControlKind::Shape) continue;
        if (QWidget* w = v.controls[*it].widget()) w->lower();
    }
    v.controlList = now;
}

void QtBackend::Impl::syncControls(FormView& v) {
    const std::vector<tk::Control*>& now = v.form->controls();
    bool made = false;
    if (now != v.controlList) {
        matchControls(v);
        made = true;
    }
    for (tk::Control* c : now) {
        if (v.controls[c].adapter && v.controls[c].adapter->stale()) {
            v.controls[c].adapter->discard();
            v.controls.erase(c);
            createControl(v, c);
            made = true;
        }
        ControlView& cv = v.controls[c];
        if (!cv.adapter) continue;
        if (cv.rev != c->revision()) {
            cv.adapter->apply(v.form->font());
            cv.rev = c->revision();
        }
        cv.adapter->refresh();
    }
    if (made) orderTabs(v);
}

// Tab follows the order the form made its controls in, also for a widget made again later (a
// text box that became one of many lines), which Qt would put at the end of the chain.
void QtBackend::Impl::orderTabs(FormView& v) {
    QWidget* previous = nullptr;
    for (tk::Control* c : v.form->controls()) {
        QWidget* w = v.controls[c].widget();
        if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void QtBackend::Impl::createControl(FormView& v, tk::Control* c) {
    if (v.controls.count(c)) return;
    QWidget* parent = parentFor(v, c);
    AdapterEnv env;
    env.app = &app;
    env.alive = v.alive;
    env.context = v.context;
    env.syncing = &syncing;
    env.picture = [this](const std::string& id, QSize size) { return picture(id, size); };
    v.controls[c].adapter = makeAdapter(*c, parent, env);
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

// ---- QtBackend ----

QtBackend::QtBackend(tk::Application& app) : d_(std::make_unique<Impl>(*this, app)) {
    // The program ends when the toolkit says so, not when Qt sees no window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(s);
    QFont base = mapFont(tk::Font{"MS Sans Serif", 9.0});
    QApplication::setFont(base);
    qApp->installEventFilter(d_.get());
    app.setBackend(this);
    auto service = makeFileDialogService(*this);
    d_->dialogService = service.get();
    app.setFileDialogService(std::move(service));
    for (tk::Form* f : app.loadedForms()) formLoaded(*f);
}

QtBackend::~QtBackend() {
    qApp->removeEventFilter(d_.get());
    if (d_->app.backend() == this) d_->app.setBackend(nullptr);
    // The dialog service points into this backend: take it out again.
    if (&d_->app.fileDialogs() == d_->dialogService) d_->app.setFileDialogService(nullptr);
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
            if (c->kind() == tk::ControlKind::PictureBox && cv.widget()) cv.widget()->update();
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
    v.controls.clear();  // timers stop with their adapters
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
    return it == v->controls.end() ? nullptr : it->second.widget();
}

}  // namespace tk::qt
