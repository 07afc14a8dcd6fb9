// The controls of the toolkit: properties with revision counters, and the rules by which code and
// the user fire Click, Change and Scroll.

#include <algorithm>
#include <utility>

#include "toolkit/toolkit.h"

namespace tk {

using detail::assign;

namespace {

// cellText() returns a reference, so a cell outside the grid needs a string that outlives the
// call.
const std::string& emptyString() {
    static const std::string s;
    return s;
}

// A click on a control of `form`: the form becomes active first, then `act` runs when `enabled`
// still holds.
template <class Enabled, class Act>
void clickOn(Form& form, Enabled enabled, Act act) {
    Application& app = form.app();
    // Capturing by reference is fine because runEvent() calls the function before it returns.
    app.runEvent([&form, &app, &enabled, &act] {
        if (!form.loaded() || form.unloading()) return;
        if (app.activeForm() != &form) app.activate(form);
        // Activating may have unloaded the form (a display window closing on focus loss).
        if (!form.loaded() || form.unloading()) return;
        // The condition is a callable, not a bool, so that it is tested after the activation
        // handlers: Form_Activate may just have disabled or hidden the control.
        if (enabled()) act();
    });
}
}  // namespace

// ---- Control ----

Control::Control(Form& form, std::string name, Frame* container)
    : form_(&form), name_(std::move(name)), container_(container) {
    form_->addControl(this);
}

// The form holds a plain pointer to the control, and this destructor uses the form, so a control
// must not outlive its form.
Control::~Control() { form_->removeControl(this); }

void Control::setLeft(int twips) {
    if (assign(left_, twips)) changed();
}
void Control::setTop(int twips) {
    if (assign(top_, twips)) changed();
}
void Control::setWidth(int twips) {
    // The clamp comes before the comparison: setWidth(-30) on a control of width 0 stores nothing
    // and leaves the revision alone.
    if (assign(width_, std::max(0, twips))) changed();
}
void Control::setHeight(int twips) {
    if (assign(height_, std::max(0, twips))) changed();
}
void Control::move(int left, int top, int width, int height) {
    bool c = assign(left_, left);
    c |= assign(top_, top);
    c |= assign(width_, std::max(0, width));
    c |= assign(height_, std::max(0, height));
    if (c) changed();
}

void Control::setVisible(bool v) {
    if (assign(visible_, v)) changed();
}
void Control::setEnabled(bool e) {
    if (assign(enabled_, e)) changed();
}
void Control::setBackColor(Color c) {
    // An unset colour differs from every set one, so the first call counts as a change even when
    // it gives the colour the backend was already using by default.
    if (assign(backColor_, std::optional<Color>(c))) changed();
}
void Control::setForeColor(Color c) {
    if (assign(foreColor_, std::optional<Color>(c))) changed();
}
void Control::setFont(Font f) {
    if (assign(font_, std::optional<Font>(std::move(f)))) changed();
}

// Walks from the control through its frames to the outermost one. A visible check box in a hidden
// frame gives false while its own visible() stays true.
bool Control::effectivelyVisible() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::effectivelyEnabled() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

// An empty handler returns before runEvent(), so changing a property without a handler outside of
// any event does not set off the end-of-event work.
void Control::fire(const std::function<void()>& handler) {
    // Design-time settings in a form's constructor fire nothing: the form is not loaded yet.
    if (!handler || !form_->loaded()) return;
    form_->app().runEvent(handler);
}

void Control::userClickAction() { fire(onClick); }

// Both tests take the enclosing frames into account. What the click then does is left to the
// virtual userClickAction(), which the check box and the option button override.
void Control::click() {
    clickOn(*form_, [this] { return effectivelyEnabled() && effectivelyVisible(); }, [this] { userClickAction(); });
}

// ---- Label ----

Label::Label(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}
void Label::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}
void Label::setAlignment(Alignment a) {
    if (assign(alignment_, a)) changed();
}
void Label::setBorder(bool b) {
    if (assign(border_, b)) changed();
}
void Label::setTransparent(bool t) {
    if (assign(transparent_, t)) changed();
}

// ---- TextBox ----

TextBox::TextBox(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}

// The text is stored before Change fires, so the handler reads the new value. The equality test
// also stops recursion: a handler that trims " 5" to "5" fires Change once more, and its next call
// finds the same text and returns.
void TextBox::setText(std::string t) {
    if (!assign(text_, std::move(t))) return;
    changed();
    fire(onChange);
}
void TextBox::setMultiLine(bool m) {
    if (assign(multiLine_, m)) changed();
}
void TextBox::setVerticalScrollBar(bool v) {
    if (assign(vScroll_, v)) changed();
}
void TextBox::setLocked(bool l) {
    if (assign(locked_, l)) changed();
}
void TextBox::setAlignment(Alignment a) {
    if (assign(alignment_, a)) changed();
}

// Follows the order of a click: activate the form, check that it is still there, then check the
// box. The lock applies to the user alone; setText() from code also changes a locked box.
void TextBox::userSetText(std::string t) {
    form().app().runEvent([this, &t] {
        if (!form().loaded() || form().unloading()) return;
        if (form().app().activeForm() != &form()) form().app().activate(form());
        if (!form().loaded() || form().unloading()) return;
        if (locked_ || !effectivelyEnabled() || !effectivelyVisible()) return;
        setText(std::move(t));
    });
}

// ---- CommandButton ----

CommandButton::CommandButton(Form& form, std::string name, Frame* container)
    : Control(form, std::move(name), container) {}
void CommandButton::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}

// ---- CheckBox ----

CheckBox::CheckBox(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}
void CheckBox::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}
void CheckBox::setValue(int v) {
    // Any nonzero value counts as 1, so setValue(5) on a checked box changes nothing. A real
    // change fires Click whether it came from code or from the user.
    if (!assign(value_, v != 0 ? 1 : 0)) return;
    changed();
    fire(onClick);
}
// Click comes from setValue(), so firing onClick here as well would run the handler twice.
void CheckBox::userClickAction() { setValue(value_ != 0 ? 0 : 1); }

// ---- OptionButton ----

OptionButton::OptionButton(Form& form, std::string name, Frame* container)
    : Control(form, std::move(name), container) {}
void OptionButton::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}
void OptionButton::setValue(bool on) {
    // Code that turns on a button already on gets no Click, unlike a user's click, which
    // userClickAction() handles separately.
    if (value_ == on) return;
    if (on) {
        // One button on per container: the frame, or the form for buttons outside any frame.
        for (Control* c : form().controls()) {
            // The kind test is what makes the cast below valid. Containers are compared as
            // pointers, so buttons outside any frame share the null container and form one group.
            if (c == this || c->kind() != ControlKind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                // Set directly, with a revision bump so the backend redraws it; the button being
                // turned off fires nothing.
                o->value_ = false;
                o->changed();
            }
        }
    }
    // Set after the others are off, so the Click handler finds just this button on in its group.
    // With A on, B.setValue(true) clears A, sets B and fires B's Click alone.
    value_ = on;
    changed();
    if (on) fire(onClick);
}
void OptionButton::userClickAction() {
    // A click on the button that is on changes nothing but is still a click.
    if (value_)
        fire(onClick);
    else
        setValue(true);
}

// ---- Frame ----

Frame::Frame(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}
void Frame::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) changed();
}

// ---- Shape ----

Shape::Shape(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}
void Shape::setBorderColor(Color c) {
    if (assign(borderColor_, std::optional<Color>(c))) changed();
}
void Shape::setFilled(bool f) {
    if (assign(filled_, f)) changed();
}
void Shape::setBorderWidth(int w) {
    if (assign(borderWidth_, std::max(0, w))) changed();
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(Form& form, std::string name, Orientation o, Frame* container)
    : Control(form, std::move(name), container), orientation_(o) {}

// Min may be larger than max, while std::clamp needs its bounds in order. With min 10 and max 0, a
// value of 12 becomes 10.
int ScrollBar::clamp(int v) const {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    return std::clamp(v, lo, hi);
}

void ScrollBar::setMin(int v) {
    if (!assign(min_, v)) return;
    changed();
    // Brings the value back into the new range. With a range of 0 to 100 and a value of 80,
    // setting min to 90 moves the value to 90 and fires Change.
    setValue(value_);
}
void ScrollBar::setMax(int v) {
    if (!assign(max_, v)) return;
    changed();
    setValue(value_);
}
void ScrollBar::setValue(int v) {
    // Compared after clamping: at a value of 50 with max 50, setValue(70) changes nothing and
    // fires no Change.
    if (!assign(value_, clamp(v))) return;
    changed();
    fire(onChange);
}
void ScrollBar::setSmallChange(int v) {
    if (assign(smallChange_, v)) changed();
}
void ScrollBar::setLargeChange(int v) {
    if (assign(largeChange_, v)) changed();
}

void ScrollBar::userScroll(int value, bool dragging) {
    form().app().runEvent([this, value, dragging] {
        if (!form().loaded() || form().unloading()) return;
        if (form().app().activeForm() != &form()) form().app().activate(form());
        if (!form().loaded() || form().unloading()) return;
        if (!effectivelyEnabled() || !effectivelyVisible()) return;
        const int v = clamp(value);
        if (dragging) {
            // The box follows the drag; Change comes once, when the drag ends.
            if (!dragStart_) dragStart_ = value_;
            if (assign(value_, v)) changed();
            // Fires for each drag step, even when the clamped value stayed the same.
            fire(onScroll);
            return;
        }
        // Dragging has already moved value_, so the release is compared with the value from before
        // the drag. From 10 through 14 to 17, release at 17 fires one Change; back at 10, it fires
        // none. Without a drag, the current value serves.
        const int before = dragStart_ ? *dragStart_ : value_;
        // Cleared before Change fires, so a scroll made by the handler starts afresh.
        dragStart_.reset();
        if (assign(value_, v)) changed();
        if (value_ != before) fire(onChange);
    });
}

// ---- PictureBox ----

PictureBox::PictureBox(Form& form, std::string name, Frame* container) : Control(form, std::move(name), container) {}
void PictureBox::setPicture(Picture p) {
    if (assign(picture_, std::move(p))) changed();
}
void PictureBox::setStretch(bool s) {
    if (assign(stretch_, s)) changed();
}

// ---- Timer ----

Timer::Timer(Form& form, std::string name) : Control(form, std::move(name)) { setVisible(false); }
void Timer::setInterval(int ms) {
    // Negative intervals become 0, and tick() treats 0 as stopped.
    if (assign(interval_, std::max(0, ms))) changed();
}
void Timer::tick() {
    Form& f = form();
    // Ticks are never queued: one that comes while a handler runs is dropped.
    if (f.app().handlerRunning() || !f.loaded() || f.unloading()) return;
    // Visibility is not asked for, since a timer is hidden from its constructor on. A tick does
    // not activate the form either.
    if (!enabled() || interval_ <= 0) return;
    fire(onTimer);
}

// ---- Grid ----

Grid::Grid(Form& form, std::string name, int rows, int cols, int fixedRows, int fixedCols, Frame* container)
    : Control(form, std::move(name), container),
      rows_(std::max(0, rows)),
      cols_(std::max(0, cols)),
      fixedRows_(std::clamp(fixedRows, 0, rows_)),
      fixedCols_(std::clamp(fixedCols, 0, cols_)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      colWidths_(static_cast<std::size_t>(cols_), -1),
      dirtyFlags_(cells_.size(), 0) {
    // The current cell starts at the first one that is not fixed: with 10 rows and 1 fixed row,
    // row_ is 1. If all rows are fixed, or there are none, it is 0.
    row_ = fixedRows_ < rows_ ? fixedRows_ : 0;
    col_ = fixedCols_ < cols_ ? fixedCols_ : 0;
}

void Grid::setScrollBars(GridScrollBars s) {
    if (assign(scrollBars_, s)) changed();
}
void Grid::setRow(int r) {
    // An index out of range is ignored and the current row stays, so later text() and setText()
    // calls still use the previous row.
    if (r >= 0 && r < rows_) row_ = r;
}
void Grid::setCol(int c) {
    if (c >= 0 && c < cols_) col_ = c;
}
const std::string& Grid::text() const { return cellText(row_, col_); }
void Grid::setText(std::string t) { setCellText(row_, col_, std::move(t)); }

const std::string& Grid::cellText(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return emptyString();
    // Cells are stored row by row: in a grid of 5 columns, row 2, column 3 is element 2 * 5 + 3 =
    // 13.
    return cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)];
}

void Grid::setCellText(int r, int c, std::string t) {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return;
    const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c);
    if (!assign(cells_[i], std::move(t))) return;
    // Text changes count in cellsRevision_ and leave revision() as it is, apart from changes of
    // the grid's own properties.
    ++cellsRevision_;
    // The flag keeps a cell in dirtyCells_ once, however often its text changes before the list is
    // cleared.
    if (!dirtyFlags_[i]) {
        dirtyFlags_[i] = 1;
        dirtyCells_.push_back(static_cast<int>(i));
    }
}

int Grid::colWidth(int c) const {
    // The same -1 marks a column whose width was not set. setColWidth() raises negative widths to
    // 0, so a column cannot be put back to that state.
    if (c < 0 || c >= cols_) return -1;
    return colWidths_[static_cast<std::size_t>(c)];
}
void Grid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) return;
    if (assign(colWidths_[static_cast<std::size_t>(c)], std::max(0, twips))) changed();
}

void Grid::clearDirtyCells() {
    // Flags and list must be cleared together: a flag left at 1 would keep later changes of that
    // cell out of the list. Going through the list avoids a pass over the whole grid.
    for (int i : dirtyCells_) dirtyFlags_[static_cast<std::size_t>(i)] = 0;
    dirtyCells_.clear();
}

// ---- File dialogs ----

FileDialog::FileDialog(Form& form, std::string name) : Control(form, std::move(name)) { setVisible(false); }

void FileDialog::showOpen() { showDialog(false); }
void FileDialog::showSave() { showDialog(true); }

void FileDialog::showDialog(bool save) {
    Application& app = form().app();
    FileDialogRequest req;
    req.save = save;
    req.title = title_;
    req.description = description_;
    req.pattern = fileName_;
    req.fileName = fileName_;
    std::optional<std::string> chosen;
    // The dialog runs inside an event, so timer ticks that arrive while it is open are dropped and
    // no form is destroyed until it has closed.
    app.runEvent([&] {
        // The windows show what the handler did so far before the modal dialog covers them.
        if (app.backend()) app.backend()->sync();
        chosen = app.fileDialogs().run(req);
    });
    // A cancel or an empty answer leaves the earlier file name in place.
    if (chosen && !chosen->empty()) fileName_ = std::move(*chosen);
}

// ---- MenuItem ----

MenuItem::MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent)
    : form_(&form), name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {
    // An item is listed in one place, under its parent or in the form's menu bar, and the
    // destructor uses the same test to find it.
    if (parent_)
        parent_->children_.push_back(this);
    else
        form_->addMenu(this);
    // A new item bumps the form's revision, while later caption, check, enable and visibility
    // changes bump just the item's own.
    form_->changed();
}

MenuItem::~MenuItem() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    } else {
        form_->removeMenu(this);
    }
    // Clears the pointers to the dying parent. The children do not move to the menu bar; their own
    // destructors then call removeMenu(), which erases nothing for an item not listed there.
    for (MenuItem* c : children_) c->parent_ = nullptr;
}

void MenuItem::setCaption(std::string c) {
    if (assign(caption_, std::move(c))) ++revision_;
}
void MenuItem::setEnabled(bool e) {
    if (assign(enabled_, e)) ++revision_;
}
void MenuItem::setVisible(bool v) {
    if (assign(visible_, v)) ++revision_;
}
void MenuItem::setChecked(bool c) {
    if (assign(checked_, c)) ++revision_;
}

bool MenuItem::effectivelyEnabled() const {
    // A hidden item counts as disabled here, and so does one below a hidden or disabled parent.
    // Controls keep the two questions apart.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return false;
    return true;
}

void MenuItem::click() {
    // The handler is part of the condition, so clicking an item without one still activates the
    // form but calls nothing.
    clickOn(*form_, [this] { return effectivelyEnabled() && onClick; }, [this] { form_->app().runEvent(onClick); });
}

}  // namespace tk
