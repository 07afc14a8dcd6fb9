#include "simulation/TableDisplay.h"
#include "editors/Picking.h"
#include "engine/Engine.h"
#include "assets/PictureIds.h"
#include "Local.h"
#include <sys/stat.h>
