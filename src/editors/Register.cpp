/*
 * Registers the four editor windows with the application, so that other windows can load or show
 * them by name.
 */
#include "editors/Register.h"

#include "editors/frmCasino.h"
#include "editors/frmScenario.h"
#include "editors/frmStrategy.h"
#include "editors/frmStrategyUpdate.h"

namespace bj {

void registerEditorsForms(tk::Application& app) {
    app.registerForm<frmStrategy>();
    app.registerForm<frmStrategyUpdate>();
    app.registerForm<frmScenario>();
    app.registerForm<frmCasino>();
}

}  // namespace bj
