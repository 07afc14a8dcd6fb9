/*
 * Hands the frmInteractive type to the application through its registerForm template.
 */
#include "interactive/Register.h"

#include "interactive/frmInteractive.h"
#include "toolkit/toolkit.h"

namespace bj {

void registerInteractiveForms(tk::Application& app) { app.registerForm<frmInteractive>(); }

}  // namespace bj
