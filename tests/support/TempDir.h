#pragma once
// A test fixture whose every test runs in a fresh working directory of its own.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/WorkDir.h"

class InTempDir : public ::testing::Test {
protected:
    static void put(const std::string& name, const std::string& content) { testsupport::writeFile(name, content); }
    static std::string get(const std::string& name) { return testsupport::readFile(name); }
    static std::set<std::string> entries() { return testsupport::entries(); }
    void loseWorkingDirectory() { workDir.lose(); }

    testsupport::WorkDir workDir;
};
