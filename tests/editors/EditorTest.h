#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "editors/Register.h"
#include "support/ScriptedFileDialog.h"
#include "support/WorkDir.h"
#include "toolkit/toolkit.h"

// Each test runs in a fresh working directory with a scripted file dialog.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        bj::registerEditorsForms(app);
        dialogs = &app.scriptFileDialogs();
    }

    // A fixture file, at its full path outside the working directory.
    static std::string data(const std::string& name) { return std::string(BJ_TEST_DATA) + "/editors/" + name; }
    // A file of the working directory, as the dialog would name it.
    std::string here(const std::string& name) const { return workDir.file(name); }

    static std::optional<std::string> slurp(const std::string& path) {
        if (!std::filesystem::exists(path)) return std::nullopt;
        return testsupport::readFile(path);
    }
    // The names of the working directory's files.
    std::vector<std::string> files() const {
        std::vector<std::string> v;
        const auto names = testsupport::entries(workDir.path());
        return {names.begin(), names.end()};
    }

    testsupport::WorkDir workDir{"bj_editors"};
    testsupport::TestApplication app;
    testsupport::ScriptedFileDialog* dialogs = nullptr;
};

// A visible window standing in for the simulation or interactive window, so hiding an editor does
// not end the program.
class CallerForm : public tk::Form {
public:
    static constexpr const char* kName = "frmCaller";
    explicit CallerForm(tk::Application& app) : tk::Form(app, kName) {}
    void Form_Load() override { show(); }
};
