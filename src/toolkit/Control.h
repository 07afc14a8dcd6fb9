#pragma once
// The base of every control: its form and container, geometry in twips, visibility and enabling,
// colours and font, the Click handler, and the revision the backend redraws by.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/Basics.h"

namespace tk {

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

}  // namespace tk
