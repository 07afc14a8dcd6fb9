/*
 * Decides at compile time which groups of windows the program has: a group is registered only if
 * its Register.h is found on the include path, so the same source builds with groups absent. The
 * groups are registered in the fixed order below.
 */
#include "forms.h"

#include "toolkit/toolkit.h"

#if __has_include("control/Register.h")
#include "control/Register.h"
#define BJ_HAS_CONTROL 1
#endif
#if __has_include("help/Register.h")
#include "help/Register.h"
#define BJ_HAS_HELP 1
#endif
#if __has_include("stats/Register.h")
#include "stats/Register.h"
#define BJ_HAS_STATS 1
#endif
#if __has_include("editors/Register.h")
#include "editors/Register.h"
#define BJ_HAS_EDITORS 1
#endif
#if __has_include("simulation/Register.h")
#include "simulation/Register.h"
#define BJ_HAS_SIMULATION 1
#endif
#if __has_include("interactive/Register.h")
#include "interactive/Register.h"
#define BJ_HAS_INTERACTIVE 1
#endif

namespace bj {

// With no group present, the cast at the end is the only use of app.
void registerAllForms(tk::Application& app) {
#ifdef BJ_HAS_CONTROL
    registerControlForms(app);
#endif
#ifdef BJ_HAS_HELP
    registerHelpForms(app);
#endif
#ifdef BJ_HAS_STATS
    registerStatsForms(app);
#endif
#ifdef BJ_HAS_EDITORS
    registerEditorsForms(app);
#endif
#ifdef BJ_HAS_SIMULATION
    registerSimulationForms(app);
#endif
#ifdef BJ_HAS_INTERACTIVE
    registerInteractiveForms(app);
#endif
    (void)app;
}

}  // namespace bj
