/*
 * Makes the five statistics windows known to the Application by their types, the same types by
 * which DisplayWindows later asks for them.
 */
#include "stats/Register.h"

#include "stats/frmCasinoRules.h"
#include "stats/frmHistogram.h"
#include "stats/frmSimScenario.h"
#include "stats/frmSimStats.h"
#include "stats/frmStratStats.h"

namespace bj {

void registerStatsForms(tk::Application& app) {
    app.registerForm<frmSimStats>();
    app.registerForm<frmHistogram>();
    app.registerForm<frmSimScenario>();
    app.registerForm<frmStratStats>();
    app.registerForm<frmCasinoRules>();
}

}  // namespace bj
