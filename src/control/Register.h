#pragma once

#include "toolkit/toolkit.h"

namespace bj {

// Registers the windows of the control library (the main window) by name.
void registerControlForms(tk::Application& app);

}  // namespace bj
