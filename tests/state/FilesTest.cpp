#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "support/TempDir.h"
#include "state/Files.h"

namespace {

using Files = InTempDir;

TEST_F(Files, NamesMatchWithoutRegardToCaseExactSpellingFirst) {
    put("tight.STR", "upper");
    EXPECT_EQ(bj::findFile("tight.str"), "tight.STR");
    EXPECT_EQ(bj::readFile("TIGHT.str"), "upper");
    put("tight.str", "lower");
    EXPECT_EQ(bj::findFile("tight.str"), "tight.str");
    EXPECT_EQ(bj::findFile("tight.STR"), "tight.STR");
    EXPECT_EQ(bj::findFile("Tight.Str"), "tight.STR");  // else the first in byte order
    EXPECT_FALSE(bj::findFile("tight"));
    EXPECT_FALSE(bj::readFile("missing.str"));
}

TEST_F(Files, WriteReplacesAnyOtherSpellingAndLeavesOneFile) {
    put("tight.str", "old");
    ASSERT_TRUE(bj::writeFile("tight.STR", "new"));
    EXPECT_EQ(entries(), (std::set<std::string>{"tight.str"}));  // the existing spelling stays
    EXPECT_EQ(get("tight.str"), "new");

    put("Tight.Str", "stray");
    ASSERT_TRUE(bj::writeFile("TIGHT.STR", "newer"));
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(bj::readFile("tight.str"), "newer");

    ASSERT_TRUE(bj::writeFile("fresh.CAS", std::string("\0\r\n", 3)));
    EXPECT_EQ(get("fresh.CAS"), std::string("\0\r\n", 3));
}

TEST_F(Files, AFailedWriteKeepsTheOldFileWhole) {
    put("BJCon.con", "old registry\r\n");
    // Writes beyond a tiny size fail half way, as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = bj::writeFile("bjcon.con", "a much longer new registry\r\n");
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(get("BJCon.con"), "old registry\r\n");
    EXPECT_EQ(entries(), (std::set<std::string>{"BJCon.con"}));  // no temporary file left
}

TEST_F(Files, AFolderOfTheNameIsNotReplaced) {
    std::filesystem::create_directory("inter.dat");
    EXPECT_FALSE(bj::readFile("inter.dat"));
    EXPECT_FALSE(bj::fileOpensForReading("inter.dat"));
    EXPECT_FALSE(bj::writeFile("inter.dat", "x"));
    EXPECT_TRUE(std::filesystem::is_directory("inter.dat"));
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(Files, AnUnwritableWorkingDirectoryFailsCleanly) {
    loseWorkingDirectory();
    EXPECT_FALSE(bj::writeFile("BJCon.con", "x"));
    EXPECT_FALSE(bj::readFile("BJCon.con"));
    EXPECT_FALSE(bj::fileExists("BJCon.con"));
    EXPECT_TRUE(bj::removeFile("inter.dat"));  // nothing there to remove
}

TEST_F(Files, OnlyBareNamesOfTheWorkingDirectory) {
    std::filesystem::create_directory("sub");
    put("sub/x.str", "inside");
    for (const char* name : {"sub/x.str", "../x.str", "", ".", "..", "/etc/passwd"}) {
        EXPECT_FALSE(bj::readFile(name)) << name;
        EXPECT_FALSE(bj::writeFile(name, "x")) << name;
    }
    EXPECT_FALSE(bj::readFile(std::string("x\0.str", 6)));
    EXPECT_EQ(get("sub/x.str"), "inside");
}

TEST_F(Files, RemoveTakesEverySpelling) {
    put("inter.dat", "1");
    put("INTER.DAT", "2");
    put("other.dat", "3");
    EXPECT_TRUE(bj::removeFile("Inter.Dat"));
    EXPECT_EQ(entries(), (std::set<std::string>{"other.dat"}));
    EXPECT_TRUE(bj::removeFile("inter.dat"));
}

TEST_F(Files, ReadAtADialogPath) {
    std::filesystem::create_directory("games");
    put("games/Tight.STR", "rows");
    const std::string abs = (workDir.path() / "games").string();
    EXPECT_EQ(bj::readFileAtPath(abs + "/tight.str"), "rows");
    EXPECT_EQ(bj::readFileAtPath("games/TIGHT.str"), "rows");
    EXPECT_FALSE(bj::readFileAtPath(abs + "/loose.str"));
    EXPECT_FALSE(bj::readFileAtPath(abs + "/"));
    put("here.cas", " 0 ");
    EXPECT_EQ(bj::readFileAtPath("HERE.cas"), " 0 ");
}

TEST(BaseName, AfterTheLastSlashUpToTheFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/tight.str", "tight"}, {"/games/Tight.Str", "Tight"}, {"/games/a.b.str", "a"},
        {"/games/mystrat", "mystrat"}, {"x.str", "x"},                 {"/games/my.test.scn", "my"},
        {"/g.d/high", "high"},         {"", ""},
    };
    for (const auto& [path, base] : cases) EXPECT_EQ(bj::baseNameOf(path), base) << path;
}

}  // namespace
