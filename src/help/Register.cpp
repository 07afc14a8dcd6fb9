/*
 * Hands the frmBJHelp type to the application through its registerForm template.
 */
#include "help/Register.h"

#include "help/frmBJHelp.h"

namespace bj {

void registerHelpForms(tk::Application& app) { app.registerForm<frmBJHelp>(); }

}  // namespace bj
