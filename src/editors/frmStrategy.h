#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Strategy window: opens a strategy file into the shared strategy table, hands it to the table
// editor (frmStrategyUpdate) and saves it.
class frmStrategy : public tk::Form {
public:
    static constexpr const char* kName = "frmStrategy";
    explicit frmStrategy(tk::Application& app);

    tk::Label Label1{*this, "Label1"};
    tk::FileDialog CommonDialog1{*this, "CommonDialog1"};
    tk::MenuItem strOpenFile{*this, "strOpenFile", "Open Strategy File"};
    tk::MenuItem strChange{*this, "strChange", "Change Strategy Data"};
    tk::MenuItem strSave{*this, "strSave", "Save Strategy File"};
    tk::MenuItem StrategyHelp{*this, "StrategyHelp", "Help"};

    void Form_Load() override;
    void Form_Activate() override;

    // Shows the open dialog for "*.str"; afterwards StrategyFileSelected is 1 and
    // SelectedStrategyFile holds the picked base name, or StrategyFileSelected is 0 and Label1
    // says why. Reads nothing. Enables strChange and strSave exactly on success.
    void SelectStrategyFile();
    // Reads the file just picked (the dialog's path) into the strategy table, all or nothing;
    // false when it could not.
    bool ReadStrategyFile();
    void SaveStrategyFile();

    void strOpenFile_Click();
    void strChange_Click();
    void strSave_Click();
    void StrategyHelp_Click();
};

}  // namespace bj
