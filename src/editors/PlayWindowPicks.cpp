/*
 * Borrows an editor window to run its file pick for a play window and returns what was picked. The
 * picks hand pickThrough the editor type, the call that runs the pick, and the ProgramState flag
 * and name through which that call reports. pickThrough uses the editor already open, wrapped in a
 * snapshot that is put back, or loads one just for the pick. In both cases the result is copied
 * out of ProgramState before the window is restored or unloaded.
 */
#include "editors/PlayWindowPicks.h"

#include <functional>
#include <type_traits>

#include "control/ControlFileNames.h"
#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "state/Files.h"
#include "stats/DisplayWindows.h"

namespace bj {

namespace {

// What a pick changes in an editor window besides its dialog, taken before the pick and put back
// after it.
template <class Editor>
class EditorAsItWas {
public:
    EditorAsItWas(Editor& w, ProgramState& st, int ProgramState::*flag, std::string ProgramState::*name)
        : w_(w), st_(st), flag_(flag), name_(name), wasFlag_(st.*flag), wasName_(st.*name),
          wasStatus_(w.Label1.caption()) {
        // This must be if constexpr, because a plain if would need strChange and strSave to exist
        // in the other editors too.
        if constexpr (std::is_same_v<Editor, frmStrategy>) {
            wasChange_ = w.strChange.enabled();
            wasSave_ = w.strSave.enabled();
        }
    }
    void restore() {
        st_.*flag_ = wasFlag_;
        st_.*name_ = wasName_;
        w_.Label1.setCaption(wasStatus_);
        if constexpr (std::is_same_v<Editor, frmStrategy>) {
            w_.strChange.setEnabled(wasChange_);
            w_.strSave.setEnabled(wasSave_);
        }
    }

private:
    Editor& w_;
    ProgramState& st_;
    int ProgramState::*flag_;
    std::string ProgramState::*name_;
    int wasFlag_;
    std::string wasName_;
    std::string wasStatus_;
    bool wasChange_ = false, wasSave_ = false;
};

// select(editor) runs the editor's pick.
template <class Editor, class Select>
std::optional<std::string> pickThrough(tk::Application& app, Select select, int ProgramState::*flag,
                                       std::string ProgramState::*name) {
    ProgramState& st = app.state();
    const auto picked = [&]() -> std::optional<std::string> {
        // The flag decides, not the name: after a cancelled pick the name may still be that of an
        // earlier choice.
        if (st.*flag == 1) return st.*name;
        return std::nullopt;
    };
    if (Editor* open = app.find<Editor>()) {
        EditorAsItWas<Editor> kept(*open, st, flag, name);
        std::invoke(select, *open);
        // Must come before restore(), which puts the old flag and name back and would make the
        // earlier choice look like this pick's.
        const std::optional<std::string> result = picked();
        kept.restore();
        return result;
    }
    // Its load shows it; the pick wants it off the screen.
    Editor& w = app.form<Editor>();
    w.hide();
    std::invoke(select, w);
    const std::optional<std::string> result = picked();
    w.unload();
    return result;
}

}  // namespace

std::optional<std::string> PickStrategyFileForPlay(tk::Application& app) {
    return pickThrough<frmStrategy>(app, &frmStrategy::SelectStrategyFile, &ProgramState::StrategyFileSelected,
                                    &ProgramState::SelectedStrategyFile);
}

std::optional<std::string> PickScenarioFileForPlay(tk::Application& app) {
    return pickThrough<frmScenario>(app, &frmScenario::SelectScenarioFile, &ProgramState::ScenarioFileSelected,
                                    &ProgramState::SelectedScenarioFile);
}

CasinoPlayPick PickCasinoFileForPlay(tk::Application& app) {
    std::optional<std::string> unreadable;
    CasinoPlayPick result;
    // A lambda is passed instead of a member pointer because SelectCasinoFile returns the
    // unreadable file's name, and pickThrough drops what select returns.
    result.baseName = pickThrough<frmCasino>(
        app, [&unreadable](frmCasino& w) { unreadable = w.SelectCasinoFile(); }, &ProgramState::CasinoFileSelected,
        &ProgramState::SelectedCasinoFile);
    if (unreadable) result.message = couldNotRead(*unreadable);
    return result;
}

CasinoPlayPick SelectCasinoForPlay(tk::Application& app) {
    CloseCasinoRulesWindow(app);
    CasinoPlayPick pick = PickCasinoFileForPlay(app);
    app.state().CasinoFileName = pick.baseName.value_or(std::string(kDefaultCasinoName));
    return pick;
}

}  // namespace bj
