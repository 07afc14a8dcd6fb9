/*
 * These tests pin down how the bj file functions find, read, write and remove files by bare name
 * in the working directory. The tests of the Files fixture each start in a fresh, empty folder,
 * set the stage with put or direct system calls, call one or more bj functions, then check the
 * folder with get and entries. Checking the list of entries matters as much as checking content,
 * because it shows stray spellings and leftover temporary files. The two tests outside the fixture
 * cover pure text functions and touch no files.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "support/TempDir.h"
#include "state/Files.h"

namespace {

using Files = InTempDir;

// Needs a file system that tells upper from lower case, since the second put must create a second
// file beside the first.
TEST_F(Files, NamesMatchWithoutRegardToCaseExactSpellingFirst) {
    put("tight.STR", "upper");
    EXPECT_EQ(bj::findFile("tight.str"), "tight.STR");
    EXPECT_EQ(bj::readFile("TIGHT.str"), "upper");
    put("tight.str", "lower");
    EXPECT_EQ(bj::findFile("tight.str"), "tight.str");
    EXPECT_EQ(bj::findFile("tight.STR"), "tight.STR");
    // Neither file is spelled this way, so byte order decides: 'S' (0x53) sorts before 's' (0x73),
    // which puts tight.STR ahead of tight.str.
    EXPECT_EQ(bj::findFile("Tight.Str"), "tight.STR");  // else the first in byte order
    EXPECT_FALSE(bj::findFile("tight"));
    EXPECT_FALSE(bj::readFile("missing.str"));
}

TEST_F(Files, WriteReplacesAnyOtherSpellingAndLeavesOneFile) {
    put("tight.str", "old");
    ASSERT_TRUE(bj::writeFile("tight.STR", "new"));
    EXPECT_EQ(entries(), (std::set<std::string>{"tight.str"}));  // the existing spelling stays
    EXPECT_EQ(get("tight.str"), "new");

    // Now two spellings exist and the write asks for a third. Which spelling survives is left open
    // here, so the content is read back through the lookup that ignores case.
    put("Tight.Str", "stray");
    ASSERT_TRUE(bj::writeFile("TIGHT.STR", "newer"));
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(bj::readFile("tight.str"), "newer");

    // The explicit length 3 is needed because the text starts with a NUL byte. The check shows
    // that NUL, CR and LF reach the file unchanged.
    ASSERT_TRUE(bj::writeFile("fresh.CAS", std::string("\0\r\n", 3)));
    EXPECT_EQ(get("fresh.CAS"), std::string("\0\r\n", 3));
}

TEST_F(Files, AFailedWriteKeepsTheOldFileWhole) {
    put("BJCon.con", "old registry\r\n");
    // Writes beyond a tiny size fail half way, as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays, so an unprivileged process may raise
    // the soft one again afterwards. SIGXFSZ is ignored above because its default action would end
    // the test process instead of letting the write fail.
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The new text has 28 bytes and the limit is 4, so the write cannot complete. The result is
    // kept in a variable so that the limit is restored before anything is checked or reported.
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
    EXPECT_FALSE(bj::fileExists("inter.dat"));
    // nameTaken answers a different question from fileExists: a folder counts as taken, again
    // without regard to case, though it is no file to read.
    EXPECT_TRUE(bj::nameTaken("Inter.DAT"));  // there, but no file a reader can read
    EXPECT_FALSE(bj::nameTaken("other.dat"));
    EXPECT_FALSE(bj::writeFile("inter.dat", "x"));
    EXPECT_TRUE(std::filesystem::is_directory("inter.dat"));
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(Files, AnUnwritableWorkingDirectoryFailsCleanly) {
    loseWorkingDirectory();
    EXPECT_FALSE(bj::writeFile("BJCon.con", "x"));
    EXPECT_FALSE(bj::readFile("BJCon.con"));
    EXPECT_FALSE(bj::fileExists("BJCon.con"));
    // Removing succeeds when no such file is left afterwards, so a missing file is not a failure.
    EXPECT_TRUE(bj::removeFile("inter.dat"));  // nothing there to remove
}

TEST_F(Files, OnlyBareNamesOfTheWorkingDirectory) {
    std::filesystem::create_directory("sub");
    put("sub/x.str", "inside");
    // Anything with a slash, the empty name and the two dot names must be refused for both reading
    // and writing. sub/x.str really exists, so its refusal comes from the form of the name and not
    // from a missing file.
    for (const char* name : {"sub/x.str", "../x.str", "", ".", "..", "/etc/passwd"}) {
        EXPECT_FALSE(bj::readFile(name)) << name;
        EXPECT_FALSE(bj::writeFile(name, "x")) << name;
    }
    // The length 6 keeps the NUL inside the name. Passed on as a C string, the name would end
    // after "x" and mean another file.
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

// Unlike readFile, readFileAtPath accepts a folder part, absolute or relative. The last part is
// still matched without regard to case, and a path that ends in a slash names no file.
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

// The folder part has to go before the dot is looked for: "/g.d/high" gives "high", not "g". With
// several dots the first one counts, so "a.b.str" gives "a".
TEST(BaseName, AfterTheLastSlashUpToTheFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"/games/tight.str", "tight"}, {"/games/Tight.Str", "Tight"}, {"/games/a.b.str", "a"},
        {"/games/mystrat", "mystrat"}, {"x.str", "x"},                 {"/games/my.test.scn", "my"},
        {"/g.d/high", "high"},         {"", ""},
    };
    for (const auto& [path, base] : cases) EXPECT_EQ(bj::baseNameOf(path), base) << path;
}

}  // namespace

namespace {

mode_t permissionsOf(const std::string& name) {
    struct stat sb {};
    EXPECT_EQ(::stat(name.c_str(), &sb), 0) << name;
    // st_mode also holds the file type; the mask keeps the permission bits together with
    // set-user-ID, set-group-ID and sticky.
    return sb.st_mode & 07777;
}

// The process id of a process that has ended (and been reaped), so nothing runs under it.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit leaves the child without running exit handlers or flushing the stdio buffers it
    // inherited from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(Files, AWriteKeepsTheReplacedFilesPermissionBits) {
    // 0400 shows that a file without write permission is still replaced and stays read-only. The
    // mode is set with chmod because the mode of a newly created file depends on the umask.
    for (const mode_t mode : {0600, 0640, 0644, 0400, 0755}) {
        put("Tight.str", "old");
        ::chmod("Tight.str", mode);
        ASSERT_TRUE(bj::writeFile("tight.STR", "new")) << std::oct << mode;
        EXPECT_EQ(permissionsOf("Tight.str"), mode) << std::oct << mode;
        EXPECT_EQ(get("Tight.str"), "new");
        // Each round needs a new file: put could not open the one left by the 0400 round for
        // writing, unless run as root.
        std::filesystem::remove("Tight.str");
    }
}

TEST_F(Files, AWriteGoesThroughASymbolicLinkToItsTarget) {
    std::filesystem::create_directory("keep");
    struct Case {
        const char* link;       // in the working directory
        const char* pointsTo;   // as the link holds it
        const char* target;     // the file written, from the working directory
        bool targetExists;
    };
    const Case cases[] = {
        {"BJCon.con", "keep/registry.txt", "keep/registry.txt", true},
        {"inter.dat", "keep/dump.txt", "keep/dump.txt", false},  // a link to a file not made yet
        {"Base.cas", "chain.cas", "keep/end.cas", true},         // a link to a link
    };
    // Base.cas leads to this link, which leads on to keep/end.cas, so the write has to follow two
    // steps.
    std::filesystem::create_symlink("keep/end.cas", "chain.cas");
    for (const Case& c : cases) {
        if (c.targetExists) put(c.target, "old");
        std::filesystem::create_symlink(c.pointsTo, c.link);
        ASSERT_TRUE(bj::writeFile(c.link, "new")) << c.link;
        // The link itself must survive. A rename onto the link's own name would put a plain file
        // there and leave the target with its old content.
        EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.link;
        EXPECT_EQ(get(c.target), "new") << c.link;
    }
    // Only the links and their targets: no temporary file in either folder.
    EXPECT_EQ(entries(), (std::set<std::string>{"keep", "BJCon.con", "inter.dat", "Base.cas", "chain.cas"}));
    std::set<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator("keep")) kept.insert(e.path().filename().string());
    EXPECT_EQ(kept, (std::set<std::string>{"registry.txt", "dump.txt", "end.cas"}));
}

// A link of one spelling that leads to another spelling of the same name: the file written is the
// one the link leads to, and it stays.
TEST_F(Files, ALinkToAnotherSpellingKeepsTheFileWritten) {
    // A write normally clears away other spellings of its name. Here the other spelling is the
    // link's target, and removing it would leave BJCon.con pointing at nothing.
    put("bjcon.CON", "old");
    std::filesystem::create_symlink("bjcon.CON", "BJCon.con");
    ASSERT_TRUE(bj::writeFile("BJCon.con", "new"));
    EXPECT_EQ(get("bjcon.CON"), "new");
    EXPECT_EQ(get("BJCon.con"), "new");
}

TEST_F(Files, AWriteRemovesTheTemporaryFilesOfWritersThatAreGone) {
    // What a writer killed between its write and its rename leaves behind.
    const std::string gone = ".bjtmp-" + std::to_string(endedProcess()) + "-0";
    // The parent of the test process is still running, so a temporary file with its process id may
    // be in use and must stay. The name without a process id must stay too.
    const std::string alive = ".bjtmp-" + std::to_string(::getppid()) + "-3";
    const std::string notOurs = ".bjtmp-notes";
    for (const auto& name : {gone, alive, notOurs}) put(name, "partial");
    // The cleanup is a side effect of writing any name; BaseCasino.cas has nothing to do with the
    // leftovers.
    ASSERT_TRUE(bj::writeFile("BaseCasino.cas", " 0 "));
    EXPECT_EQ(entries(), (std::set<std::string>{"BaseCasino.cas", alive, notOurs}));
}

TEST_F(Files, APipeOrADeviceInTheTargetsPlaceIsNotReplaced) {
    // Opening a pipe for writing normally waits until a reader appears, so the refusal must also
    // come without blocking. The second name reaches a device through a link, which shows that the
    // link's target is judged.
    ASSERT_EQ(::mkfifo("BJCon.con", 0600), 0);
    std::filesystem::create_symlink("/dev/null", "inter.dat");
    EXPECT_FALSE(bj::writeFile("bjcon.con", "x"));
    EXPECT_FALSE(bj::writeFile("inter.dat", "x"));
    EXPECT_TRUE(std::filesystem::is_fifo("BJCon.con"));
    EXPECT_TRUE(std::filesystem::is_symlink("inter.dat"));
    EXPECT_EQ(entries(), (std::set<std::string>{"BJCon.con", "inter.dat"}));
}

// Escapes work byte by byte, as \x and two upper-case hex digits, so one refused two-byte sequence
// gives two escapes. Valid UTF-8 passes unchanged unless it encodes a control character.
TEST(PrintableName, ControlBytesAndBytesThatAreNotUtf8AreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"tight", "tight"},
        {"my plan", "my plan"},
        {"a\nb", "a\\x0Ab"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"del\x7f", "del\\x7F"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},             // é stays
        {"\xe2\x82\xac", "\xe2\x82\xac"},            // € stays
        {"\xc2\x85", "\\xC2\\x85"},                  // U+0085, a control character
        {"bad\xff", "bad\\xFF"},                     // not UTF-8
        {"cut\xe2\x82", "cut\\xE2\\x82"},            // a sequence cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                  // an overlong form
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(bj::printableName(name), shown) << shown;
}

}  // namespace
