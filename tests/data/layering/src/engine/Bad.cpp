#include "engine/Engine.h"
// #include "interactive/frmInteractive.h"
#include "toolkit/toolkit.h"
#include "../control/ControlFiles.h"
#include <vector>
