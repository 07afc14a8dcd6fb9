#include "control/ControlFiles.h"
#include "stats/DisplayWindows.h"
#include "state/Files.h"
