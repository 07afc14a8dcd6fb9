#pragma once
// A stand-in for the file dialog: answers from a queue, an empty queue answers cancel, and every
// request is kept.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace testsupport {

class ScriptedFileDialog : public tk::FileDialogService {
public:
    void choose(std::string path) { answers_.push_back(std::move(path)); }
    void cancel() { answers_.push_back(std::nullopt); }
    std::optional<std::string> run(const tk::FileDialogRequest& request) override;
    const std::vector<tk::FileDialogRequest>& requests() const { return requests_; }

private:
    std::deque<std::optional<std::string>> answers_;
    std::vector<tk::FileDialogRequest> requests_;
};

// The application as the tests drive it: the same, and able to stand a scripted dialog in for the
// file dialog.
class TestApplication : public tk::Application {
public:
    // Installs a scripted dialog (or keeps the one installed) and returns it.
    ScriptedFileDialog& scriptFileDialogs();
};

}  // namespace testsupport
