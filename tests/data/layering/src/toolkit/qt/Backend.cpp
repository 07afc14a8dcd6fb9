#include "toolkit/toolkit.h"
#include "state/ProgramState.h"
#include <QWidget>
