#pragma once
// The control-file picks of the play windows (the simulation's "Select Control Files", the
// interactive "Select Casino"), run through the editor window that owns each kind's pick.

#include <optional>
#include <string>

#include "toolkit/toolkit.h"

namespace bj {

// Each shows its kind's open dialog through the editor window. An editor the user has open stays
// as it was: on screen, with its unsaved edits, its status line, its menus and its file selection
// (the pick's messages are not left in it). An editor that was not loaded is loaded hidden for
// the pick and unloaded after it. The result is the picked base name, or nothing when the pick
// was cancelled, refused or failed. The casino pick reads the picked file's rules into
// CasinoRules, as every casino pick does.
std::optional<std::string> PickStrategyFileForPlay(tk::Application& app);
std::optional<std::string> PickScenarioFileForPlay(tk::Application& app);

// The casino pick reads the chosen file, so it can fail where the play window must say so: the
// editor's message would land in a window the user does not see.
struct CasinoPlayPick {
    std::optional<std::string> baseName;  // as above
    // "Could not read " and the chosen file's name ("Could not read x.cas") when the file could
    // not be read or ended early; empty otherwise (a cancel or a refused name says nothing).
    std::string message;
};
CasinoPlayPick PickCasinoFileForPlay(tk::Application& app);
// A play window's casino pick whole: the Casino Rules window closes first (it shows the rules the
// pick replaces), then the pick, and CasinoFileName becomes the picked name, or the default's when
// the pick fails. Saying the message is the window's, as is the registry.
CasinoPlayPick SelectCasinoForPlay(tk::Application& app);

}  // namespace bj
