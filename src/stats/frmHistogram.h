#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Histogram: how many runs of 1..10 (10: ten or more) lost and won hands have ended.
class frmHistogram : public tk::Form {
public:
    static constexpr const char* kName = "frmHistogram";
    explicit frmHistogram(tk::Application& app);
    static constexpr int kColumnWidth = 540;  // twips

    tk::Grid Grid1;
    tk::TextBox Text1;
    tk::MenuItem HistogramHelp;

    void FillHistogramGrid();

    void Form_Deactivate() override;
    void Form_Unload() override;

private:
    void Text1_Change();
    void HistogramHelp_Click();
};

}  // namespace bj
