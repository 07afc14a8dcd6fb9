#pragma once
// Picking a control file with an editor window's file dialog. The three entry points are members
// of the editor windows (frmStrategy::SelectStrategyFile, frmScenario::SelectScenarioFile,
// frmCasino::SelectCasinoFile); this is the part they share.

#include <optional>
#include <string>

#include "toolkit/toolkit.h"

namespace bj {

// The base name of a dialog path: the text after the last "/" up to the first "." after it.
// hasSlash is false when the path holds no "/" (a cancelled dialog leaves the bare pattern).
struct PathName {
    bool hasSlash = false;
    bool hasDot = false;
    std::string baseName;
};
PathName splitDialogPath(const std::string& path);

enum class PickOutcome { Accepted, Refused, Failed };

struct Pick {
    PickOutcome outcome = PickOutcome::Failed;
    std::string baseName;  // when accepted
    std::string path;      // the full path the dialog returned, when accepted
};

// Sets the dialog's file name to the pattern ("*.str"), shows it for opening and judges the path
// it returns: no "/" is a failure; a name with a "." whose last three characters are not the
// extension ("STR", compared without regard to case) is refused; a name without a "." is taken
// whole. Reads no file.
Pick pickWithDialog(tk::FileDialog& dialog, const std::string& pattern, const std::string& extension);

// Sets the dialog's file name to the pattern and shows it for saving: the base name of the chosen
// path, or nothing when the dialog was cancelled or gave a name without a folder.
std::optional<std::string> saveDialogBaseName(tk::FileDialog& dialog, const std::string& pattern);

}  // namespace bj
