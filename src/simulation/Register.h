#pragma once

namespace tk { class Application; }

namespace bj {
// Registers frmSimulation and frmCards by name.
void registerSimulationForms(tk::Application& app);
}
