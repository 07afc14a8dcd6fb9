#include "forms.h"
#include "toolkit/qt/QtBackend.h"
#include "interactive/Register.h"
