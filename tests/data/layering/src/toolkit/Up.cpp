#include "toolkit/qt/QtBackend.h"
