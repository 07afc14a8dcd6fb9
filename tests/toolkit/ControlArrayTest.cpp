// Control arrays: one handler for every element, given the element's index, for elements added
// before and after the handler was set alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace {

// The arrays start out empty and take their indexes from the order of the add calls, so the test
// decides which elements exist before a handler is set.
struct frmArrays : tk::Form {
    static constexpr const char* kName = "frmArrays";
    explicit frmArrays(tk::Application& a) : tk::Form(a, kName) {}
    tk::ControlArray<tk::TextBox> boxes;
    tk::ControlArray<tk::ScrollBar> bars;
    tk::ControlArray<tk::CommandButton> buttons;
};

TEST(ControlArray, HandlersServeElementsAddedBeforeAndAfterThem) {
    tk::Application app;
    auto& f = app.form<frmArrays>();
    std::vector<std::string> log;
    f.boxes.add(f, "boxes");
    f.bars.add(f, "bars", tk::Orientation::Horizontal);
    f.buttons.add(f, "buttons");
    f.boxes.onChange([&](int i) { log.push_back("box" + std::to_string(i)); });
    f.bars.onChange([&](int i) { log.push_back("bar" + std::to_string(i)); });
    f.buttons.onClick([&](int i) { log.push_back("button" + std::to_string(i)); });
    // These second elements get index 1 and have to pick up the handlers set above without another
    // call.
    f.boxes.add(f, "boxes");
    f.bars.add(f, "bars", tk::Orientation::Horizontal);
    f.buttons.add(f, "buttons");

    for (int i = 0; i < 2; ++i) {
        // Change fires only when a value differs, so the text and the number must not equal what a
        // new control starts with, or the log would miss entries.
        f.boxes[i].setText("changed");
        f.bars[i].setValue(5);
        f.buttons[i].click();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"box0", "bar0", "button0", "box1", "bar1", "button1"}));
}

}  // namespace
