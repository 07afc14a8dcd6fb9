#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// The help window: shows the topic of the Help item that opened it (HelpTopic) and closes as soon
// as another window of the program takes the focus, so every Help item gets a fresh lookup.
class frmBJHelp : public tk::Form {
public:
    static constexpr const char* kName = "frmBJHelp";
    explicit frmBJHelp(tk::Application& app);

    tk::TextBox Text1;

    void Form_Load() override;
    void Form_Deactivate() override;
};

}  // namespace bj
