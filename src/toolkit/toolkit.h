#pragma once
// Our forms-and-controls layer. Plain C++, no Qt: every window of the program is a Form whose
// members are its controls; the rules of loading, activation, Change and Click firing, timers and
// the end of the program live here, so every window can be driven headless in tests. A backend
// (src/toolkit/qt) mirrors loaded forms as real windows and feeds user input back through the
// user*() entry points.

#include "toolkit/Basics.h"
#include "toolkit/Control.h"
#include "toolkit/Controls.h"
#include "toolkit/Grid.h"
#include "toolkit/FileDialog.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Menu.h"
#include "toolkit/Form.h"
#include "toolkit/Backend.h"
#include "toolkit/Application.h"
