#pragma once
// The control kinds a window is made of, but the grid and the file dialog (their own headers).

#include <functional>
#include <optional>
#include <string>

#include "toolkit/Control.h"

namespace tk {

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

}  // namespace tk
