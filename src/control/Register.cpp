/*
 * Makes the main window known to the application by registering frmBJMain.
 */
#include "control/Register.h"

#include "control/frmBJMain.h"

namespace bj {

void registerControlForms(tk::Application& app) { app.registerForm<frmBJMain>(); }

}  // namespace bj
