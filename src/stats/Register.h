#pragma once

namespace tk { class Application; }

namespace bj {
// Registers frmSimStats, frmHistogram, frmSimScenario, frmStratStats and frmCasinoRules.
void registerStatsForms(tk::Application& app);
}
