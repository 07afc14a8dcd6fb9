#pragma once
// Our forms-and-controls layer. Plain C++, no Qt: every window of the program is a Form whose
// members are its controls; the rules of loading, activation, Change and Click firing, timers and
// the end of the program live here, so every window can be driven headless in tests. A backend
// (src/toolkit/qt) mirrors loaded forms as real windows and feeds user input back through the
// user*() entry points.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/ProgramState.h"
#include "state/Random.h"

namespace tk {

struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };
enum class ScaleMode { Twips, Characters };  // characters: 120 twips across, 240 down
enum class WindowState { Normal, Minimized, Maximized };
enum class Orientation { Horizontal, Vertical };
enum class GridScrollBars { None, Horizontal, Vertical, Both };

// A picture by name; the backend draws it. Empty id = no picture.
struct Picture {
    std::string id;
    bool operator==(const Picture&) const = default;
    bool empty() const { return id.empty(); }
};

class Application;
class Form;
class Frame;

enum class ControlKind {
    Label, TextBox, CommandButton, CheckBox, OptionButton, Frame, Shape, ScrollBar, PictureBox,
    Timer, Grid, FileDialog
};

// Base of every control. Geometry is in twips, relative to the control's container (its frame, or
// the form's client area). Every property change bumps revision() so the backend knows what to
// redraw.
class Control {
public:
    Control(Form& form, std::string name, Frame* container = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual ControlKind kind() const = 0;
    Form& form() const { return *form_; }
    Frame* container() const { return container_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // place in its control array, -1 when alone

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Visible (enabled) itself and in every frame that contains it.
    bool effectivelyVisible() const;
    bool effectivelyEnabled() const;

    // Unset colours and font take the backend's default for the kind (the form's font for font).
    const std::optional<Color>& backColor() const { return backColor_; }
    void setBackColor(Color c);
    const std::optional<Color>& foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    const std::optional<Font>& font() const { return font_; }
    void setFont(Font f);

    std::uint64_t revision() const { return revision_; }

    // Click handler; for controls in an array the form wires it with the index (ControlArray).
    std::function<void()> onClick;

    // A user's click from the backend or a test: activates the form first, then, when the control
    // is enabled and visible, acts as the kind does (check box toggles, option button turns on) and
    // fires Click.
    void click();

    void setIndex(int i) { index_ = i; }

protected:
    void changed() { ++revision_; }
    // Fires a handler as (part of) an event: nested when a handler runs, else as a new event.
    void fire(const std::function<void()>& handler);
    virtual void userClickAction();  // what a click does before or instead of onClick

private:
    Form* form_;
    std::string name_;
    Frame* container_;
    int index_ = -1;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    bool visible_ = true, enabled_ = true;
    std::optional<Color> backColor_, foreColor_;
    std::optional<Font> font_;
    std::uint64_t revision_ = 1;
};

class Label : public Control {
public:
    Label(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::Label; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool border() const { return border_; }  // fixed single border around the label
    void setBorder(bool b);
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool border_ = false;
    bool transparent_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::TextBox; }
    const std::string& text() const { return text_; }
    // Setting a different text fires Change at once (nested); the same text fires nothing.
    void setText(std::string t);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m);
    bool verticalScrollBar() const { return vScroll_; }
    void setVerticalScrollBar(bool v);
    bool locked() const { return locked_; }  // read-only for the user
    void setLocked(bool l);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

    std::function<void()> onChange;
    void userSetText(std::string t);  // the user edited the text

private:
    std::string text_;
    bool multiLine_ = false, vScroll_ = false, locked_ = false;
    Alignment alignment_ = Alignment::Left;
};

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::CommandButton; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

private:
    std::string caption_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::CheckBox; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    int value() const { return value_; }  // 0 or 1
    // Changing the value fires Click; setting the value it holds fires nothing.
    void setValue(int v);

protected:
    void userClickAction() override;

private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::OptionButton; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool value() const { return value_; }
    // Turning it on turns off the others of its container and fires its Click; turning it off, or
    // on when it is on, fires nothing.
    void setValue(bool on);

protected:
    void userClickAction() override;

private:
    std::string caption_;
    bool value_ = false;
};

class Frame : public Control {
public:
    Frame(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::Frame; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

private:
    std::string caption_;
};

// A rectangle drawn on the form.
class Shape : public Control {
public:
    Shape(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::Shape; }
    const std::optional<Color>& borderColor() const { return borderColor_; }
    void setBorderColor(Color c);
    bool filled() const { return filled_; }  // filled with backColor, else only the border
    void setFilled(bool f);
    int borderWidth() const { return borderWidth_; }  // pixels
    void setBorderWidth(int w);

private:
    std::optional<Color> borderColor_;
    bool filled_ = false;
    int borderWidth_ = 1;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form& form, std::string name, Orientation o, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::ScrollBar; }
    Orientation orientation() const { return orientation_; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    // Limits may be given in either order (min above max reverses the bar); a value is clamped to
    // them. Setting a different value fires Change at once (nested).
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);
    void setSmallChange(int v);
    void setLargeChange(int v);

    std::function<void()> onChange;
    std::function<void()> onScroll;
    // The user moved the bar: while dragging fires Scroll, at the end fires Change.
    void userScroll(int value, bool dragging);

private:
    int clamp(int v) const;
    std::optional<int> dragStart_;
    Orientation orientation_;
    int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name, Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::PictureBox; }
    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    bool stretch() const { return stretch_; }
    void setStretch(bool s);

private:
    Picture picture_;
    bool stretch_ = true;
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name);
    ControlKind kind() const override { return ControlKind::Timer; }
    int interval() const { return interval_; }  // milliseconds; 0 = never ticks
    void setInterval(int ms);
    // enabled() of the base says whether it ticks.
    std::function<void()> onTimer;
    // One tick from the backend's clock or a test: fires Timer when enabled with an interval above
    // 0 and no handler is running (ticks are never queued).
    void tick();

private:
    int interval_ = 0;
};

class Grid : public Control {
public:
    Grid(Form& form, std::string name, int rows, int cols, int fixedRows, int fixedCols,
         Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::Grid; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    GridScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(GridScrollBars s);

    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);  // out-of-range rows and columns are ignored
    void setCol(int c);
    const std::string& text() const;  // current cell
    void setText(std::string t);      // current cell
    const std::string& cellText(int r, int c) const;
    void setCellText(int r, int c, std::string t);

    int colWidth(int c) const;  // twips; -1 = the grid's default
    void setColWidth(int c, int twips);

    // Cells whose text changed since the backend last looked; the backend clears it.
    std::uint64_t cellsRevision() const { return cellsRevision_; }
    // The changed cells as row * cols() + col, each once, in the order first changed.
    const std::vector<int>& dirtyCells() const { return dirtyCells_; }
    void clearDirtyCells();

private:
    int rows_, cols_, fixedRows_, fixedCols_;
    GridScrollBars scrollBars_ = GridScrollBars::Both;
    int row_ = 0, col_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> colWidths_;
    std::uint64_t cellsRevision_ = 1;
    std::vector<char> dirtyFlags_;
    std::vector<int> dirtyCells_;
};

// The file dialog as a service: the program's forms ask it through a FileDialog control.
struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string description;  // "Strategy Files"
    std::string pattern;      // "*.str"
    std::string fileName;     // as set before showing
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Returns the chosen file's full path, folders separated by "/", or nothing on cancel.
    virtual std::optional<std::string> run(const FileDialogRequest& request) = 0;
};

// The common dialog control of a window (CommonDialog1).
class FileDialog : public Control {
public:
    FileDialog(Form& form, std::string name);
    ControlKind kind() const override { return ControlKind::FileDialog; }
    const std::string& dialogTitle() const { return title_; }
    void setDialogTitle(std::string t) { title_ = std::move(t); }
    const std::string& description() const { return description_; }
    void setDescription(std::string d) { description_ = std::move(d); }
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    // Modal; after a choice fileName() is the chosen full path, after a cancel it is unchanged.
    // The pattern shown is the file name as set ("*.str").
    void showOpen();
    void showSave();

private:
    void showDialog(bool save);
    std::string title_, description_, fileName_;
};

class MenuItem {
public:
    // A top-level item when parent is null. A top-level item without children acts by itself.
    MenuItem(Form& form, std::string name, std::string caption, MenuItem* parent = nullptr);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return *form_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& children() const { return children_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool c);
    std::uint64_t revision() const { return revision_; }

    std::function<void()> onClick;
    // The user chose the item: activates the form first; fires Click when it and its parents are
    // enabled and visible.
    void click();
    // Enabled and visible, it and every parent.
    bool effectivelyEnabled() const;

private:
    Form* form_;
    std::string name_;
    std::string caption_;
    MenuItem* parent_;
    std::vector<MenuItem*> children_;
    int index_ = -1;
    bool enabled_ = true, visible_ = true, checked_ = false;
    std::uint64_t revision_ = 1;
};

// A control array: elements indexed from 0, one handler for all that receives the index.
template <class T>
class ControlArray {
public:
    template <class... Args>
    T& add(Args&&... args) {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        T& t = *items_.back();
        const int i = static_cast<int>(items_.size()) - 1;
        t.setIndex(i);
        if (click_) t.onClick = [f = click_, i] { f(i); };
        return t;
    }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const T& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(items_.size()); }
    void onClick(std::function<void(int)> f) {
        click_ = std::move(f);
        for (int i = 0; i < size(); ++i) (*this)[i].onClick = [g = click_, i] { g(i); };
    }
    // For element kinds with Change (text boxes, scroll bars).
    void onChange(std::function<void(int)> f) {
        for (int i = 0; i < size(); ++i) (*this)[i].onChange = [f, i] { f(i); };
    }

private:
    std::vector<std::unique_ptr<T>> items_;
    std::function<void(int)> click_;
};

// A menu array: one item per caption, all named `name`, indexed from 0 in caption order, under
// parent (top-level items when parent is null).
template <class Captions>
ControlArray<MenuItem> menuArray(Form& form, const std::string& name, const Captions& captions,
                                 MenuItem* parent = nullptr) {
    ControlArray<MenuItem> items;
    for (const auto& caption : captions) items.add(form, name, std::string(caption), parent);
    return items;
}
inline ControlArray<MenuItem> menuArray(Form& form, const std::string& name,
                                        std::initializer_list<const char*> captions, MenuItem* parent = nullptr) {
    return menuArray<std::initializer_list<const char*>>(form, name, captions, parent);
}

// A window. Subclasses are named after the window (frmSimulation), declare kName with the same
// text, set their design properties in the constructor and override the Form_* handlers.
class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return *app_; }
    bj::ProgramState& state() const;
    const std::string& name() const { return name_; }

    // Handlers.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}

    // Actions.
    void show();
    void hide();
    void unload();
    bool visible() const { return visible_; }
    bool loading() const { return loading_; }
    bool unloading() const { return unloading_; }
    // Loaded: in the application's lookups (from just before Form_Load until Form_Unload returns).
    bool loaded() const { return attached_; }
    // The user closed the window with its close box.
    void userClose();
    // True while an unload that the user's close box started runs (Form_Unload can tell).
    bool closingByUser() const { return closingByUser_; }

    // Design properties. Measures in twips.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    bool minButton() const { return minButton_; }
    void setMinButton(bool b);
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool b);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool b);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    const Font& font() const { return font_; }
    void setFont(Font f);
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }  // of the client area (below the menu bar, inside the border)
    int height() const { return height_; }
    void move(int left, int top, int width, int height);

    // For the backend, in declaration order.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menuBar() const { return menuBar_; }  // top-level items
    std::uint64_t revision() const { return revision_; }
    std::uint64_t raiseSerial() const { return raiseSerial_; }  // bumped when show() brings it to front

private:
    friend class Application;
    friend class Control;
    friend class MenuItem;
    void changed() { ++revision_; }
    void addControl(Control* c) { controls_.push_back(c); }
    void removeControl(Control* c);
    void addMenu(MenuItem* m) { menuBar_.push_back(m); }
    void removeMenu(MenuItem* m);

    Application* app_;
    std::string name_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menuBar_;
    std::string caption_;
    WindowState windowState_ = WindowState::Normal;
    bool minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    Color backColor_{192, 192, 192};
    Color foreColor_{0, 0, 0};
    Font font_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    bool visible_ = false, loading_ = false, unloading_ = false, activatePending_ = false;
    bool attached_ = false, closingByUser_ = false;
    std::uint64_t revision_ = 1, raiseSerial_ = 0;
};

// What a real window system does with the model. All calls come on the one thread.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void formLoaded(Form& form) = 0;     // build its widgets, hidden
    virtual void formDestroying(Form& form) = 0;  // drop its widgets; the form is deleted next
    virtual void sync() = 0;                      // apply model changes (end of each event)
    virtual void quit() = 0;                      // the program ends
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bj::ProgramState& state() { return state_; }
    bj::Random& rng() { return rng_; }
    // Seeds rng() from the time of day; tests replace clockSeed to make runs repeat.
    void seedFromClock();
    std::function<std::uint64_t()> clockSeed;

    // Forms by type: the loaded form, loaded hidden (Form_Load run) when absent, as a property
    // access on an absent window does.
    template <class T>
    T& form() {
        if (Form* f = findByName(T::kName)) return static_cast<T&>(*f);
        return static_cast<T&>(loadWith(T::kName, [](Application& a) { return std::make_unique<T>(a); }));
    }
    // The loaded form or null; never loads.
    template <class T>
    T* find() {
        return static_cast<T*>(findByName(T::kName));
    }
    template <class T>
    void registerForm() {
        factories_[T::kName] = [](Application& a) -> std::unique_ptr<Form> { return std::make_unique<T>(a); };
    }

    // Forms by name, through registered factories. load() of an unregistered name does nothing
    // and returns null.
    Form* findByName(const std::string& name) const;
    Form* load(const std::string& name);
    Form* show(const std::string& name);  // load, then show
    void unload(const std::string& name);

    void show(Form& f);
    void hide(Form& f);
    void unload(Form& f);
    // The window system (or a test) made this form the active window.
    void activate(Form& f);
    Form* activeForm() const { return active_; }
    std::vector<Form*> loadedForms() const;
    bool finished() const { return finished_; }

    // Runs f as an event: nested when a handler is running, else as a new event; at the end of the
    // outermost event, forms unloaded during it are destroyed and the backend syncs. When no form
    // is visible any more at that point, every form left is unloaded and the program ends.
    void runEvent(const std::function<void()>& f);
    bool handlerRunning() const { return depth_ > 0; }

    void setBackend(Backend* b) { backend_ = b; }
    Backend* backend() const { return backend_; }
    FileDialogService& fileDialogs() { return *fileDialogs_; }
    // The backend installs the real dialog; nullptr puts back the one without a backend, which
    // answers every request with a cancel.
    void setFileDialogService(std::unique_ptr<FileDialogService> s);

private:
    Form& loadWith(const std::string& name, const std::function<std::unique_ptr<Form>(Application&)>& make);
    void activateNext();
    void endOfEvent();
    void endProgram();
    void raise(Form& f);
    void dropFromZOrder(Form& f);

    bj::ProgramState state_{};
    bj::Random rng_;
    std::map<std::string, std::function<std::unique_ptr<Form>(Application&)>> factories_;
    std::vector<std::unique_ptr<Form>> forms_;     // loaded, in load order
    std::vector<std::unique_ptr<Form>> doomed_;    // unloaded, destroyed at the end of the event
    std::vector<std::unique_ptr<Form>> ended_;     // unloaded after the program ended, kept
    std::vector<Form*> zOrder_;                    // visible forms, front last
    Form* active_ = nullptr;
    Backend* backend_ = nullptr;
    std::unique_ptr<FileDialogService> fileDialogs_;
    int depth_ = 0;
    bool finished_ = false;
    bool everShown_ = false;
    bool closedThisEvent_ = false;  // a form was hidden or unloaded in the running event
    bool quitSent_ = false;
};

// Twips to pixels at 96 dpi (15 twips a pixel).
inline int twipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace tk
