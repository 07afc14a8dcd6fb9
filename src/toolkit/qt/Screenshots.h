#pragma once
// Pictures of the program's windows as the Qt backend draws them.

#include <QImage>
#include <string>

#include "toolkit/toolkit.h"

namespace tk::qt {

// The form's window as drawn now (changes applied first); null image when the form has no window
// (no Qt backend, or the form is not loaded).
QImage grabForm(tk::Form& form);
// Saves grabForm() as a PNG; false when nothing could be written.
bool saveScreenshot(tk::Form& form, const std::string& path);

}  // namespace tk::qt
