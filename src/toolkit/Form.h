#pragma once
// A window: its design properties, its handlers, and its controls and menus for the backend.

#include <cstdint>
#include <string>
#include <vector>

#include "state/ProgramState.h"
#include "toolkit/Basics.h"

namespace tk {

class Application;
class Control;
class MenuItem;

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

}  // namespace tk
