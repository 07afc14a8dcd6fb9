#pragma once

namespace tk { class Application; }

namespace bj {
// Registers frmStrategy, frmStrategyUpdate, frmScenario and frmCasino by name.
void registerEditorsForms(tk::Application& app);
}
