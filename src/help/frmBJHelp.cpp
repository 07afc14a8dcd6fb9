#include "help/frmBJHelp.h"

#include "help/HelpFile.h"

namespace bj {

namespace {
// The text box's design place; the window is sized around it with the same margin on every side.
constexpr int kTextLeft = 360, kTextTop = 360, kTextWidth = 6615, kTextHeight = 2895;
}  // namespace

frmBJHelp::frmBJHelp(tk::Application& app) : tk::Form(app, kName), Text1(*this, "Text1") {
    setCaption("Help");
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    // The text box does not follow a resize, so the window keeps its size.
    setBorderStyle(tk::BorderStyle::FixedSingle);
    move(1440, 1440, kTextLeft * 2 + kTextWidth, kTextTop * 2 + kTextHeight);  // client area

    Text1.move(kTextLeft, kTextTop, kTextWidth, kTextHeight);
    Text1.setMultiLine(true);
    Text1.setVerticalScrollBar(true);
    tk::Font f;
    f.name = "MS Sans Serif";
    f.size = 9.75;
    Text1.setFont(f);
    Text1.setText("Text1");
}

void frmBJHelp::Form_Load() { Text1.setText(help::lookUpTopic(state())); }

void frmBJHelp::Form_Deactivate() { unload(); }

}  // namespace bj
