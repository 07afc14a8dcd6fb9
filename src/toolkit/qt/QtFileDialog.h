#pragma once
// The file dialog of the Qt backend: Qt's own (not the platform's) dialog, over the active form's
// window, in the working directory.

#include <memory>

#include "toolkit/toolkit.h"

namespace tk::qt {

class QtBackend;

// The service the backend installs. Each dialog first brings the windows up to date with the
// model, so the dialog opens over what the user sees.
std::unique_ptr<tk::FileDialogService> makeFileDialogService(QtBackend& backend);

}  // namespace tk::qt
