#pragma once

namespace tk { class Application; }

namespace bj {

// Registers the interactive window by name ("frmInteractive"), which the main window opens.
void registerInteractiveForms(tk::Application& app);

}  // namespace bj
