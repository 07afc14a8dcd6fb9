/*
 * Passes the application to each window group's own registration function; it must run before the
 * first window is shown or loaded by name, as main does.
 */
#include "forms.h"

#include "control/Register.h"
#include "editors/Register.h"
#include "help/Register.h"
#include "interactive/Register.h"
#include "simulation/Register.h"
#include "stats/Register.h"
#include "toolkit/toolkit.h"

namespace bj {

void registerAllForms(tk::Application& app) {
    registerControlForms(app);
    registerHelpForms(app);
    registerStatsForms(app);
    registerEditorsForms(app);
    registerSimulationForms(app);
    registerInteractiveForms(app);
}

}  // namespace bj
