#pragma once

namespace tk { class Application; }

namespace bj {
// Registers every window of the program by name, so windows can load one another by name.
void registerAllForms(tk::Application& app);
}
