#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Registers the help window "frmBJHelp", which every Help item opens by name.
void registerHelpForms(tk::Application& app);

}  // namespace bj
