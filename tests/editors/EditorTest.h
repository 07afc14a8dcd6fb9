#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "editors/Register.h"
#include "toolkit/toolkit.h"

// Each test runs in a fresh working directory with a scripted file dialog.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/bj_editors_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        bj::registerEditorsForms(app);
        dialogs = &app.scriptFileDialogs();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    // A fixture file, at its full path outside the working directory.
    static std::string data(const std::string& name) { return std::string(BJ_TEST_DATA) + "/editors/" + name; }
    // A file of the working directory, as the dialog would name it.
    std::string here(const std::string& name) const { return dir_.string() + "/" + name; }

    static std::optional<std::string> slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names of the working directory's files.
    std::vector<std::string> files() const {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }

    tk::Application app;
    tk::ScriptedFileDialog* dialogs = nullptr;

private:
    std::filesystem::path dir_, previous_;
};

// A visible window standing in for the simulation or interactive window, so hiding an editor does
// not end the program.
class CallerForm : public tk::Form {
public:
    static constexpr const char* kName = "frmCaller";
    explicit CallerForm(tk::Application& app) : tk::Form(app, kName) {}
    void Form_Load() override { show(); }
};
