/*
 * Answers file dialogs from a test's script, which the application owns once it is installed and
 * which gives up its oldest answer first.
 */
#include "support/ScriptedFileDialog.h"

#include <memory>

namespace testsupport {

std::optional<std::string> ScriptedFileDialog::run(const tk::FileDialogRequest& request) {
    requests_.push_back(request);
    if (answers_.empty()) return std::nullopt;
    auto a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

ScriptedFileDialog& TestApplication::scriptFileDialogs() {
    if (auto* s = dynamic_cast<ScriptedFileDialog*>(&fileDialogs())) return *s;
    auto s = std::make_unique<ScriptedFileDialog>();
    // The reference is taken before the move, since s is null afterwards.
    ScriptedFileDialog& r = *s;
    setFileDialogService(std::move(s));
    return r;
}

}  // namespace testsupport
