// The INI store: what it accepts from other writers, what a write keeps,
// that writes handed to its writer all arrive, newest last, that a failed
// write leaves the old file whole and says why, and that a file it cannot
// read or a planted temporary file never costs progress.
#include "platform/ini_store.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/harness.h"

namespace kv {
namespace {

// Names of the files in a folder.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(IniStore, ReadsWhatCommonWritersProduce) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        double expected;
    } cases[] = {
        {"[SAVE]\nCAT1=12\n", 12},
        {"[SAVE]\nCAT1 = 12\n", 12},
        {"[ SAVE ]\n  CAT1\t=\t12  \n", 12},
        {"[SAVE]\nCAT1=\"12.000000\"\n", 12},
        {"[SAVE]\r\nCAT1=12.000000\r\n", 12},
        {"\xEF\xBB\xBF[SAVE]\nCAT1=7\n", 7},
        {"; made by hand\n# another comment\n[SAVE]\n; CAT1=99\nCAT1=3\n", 3},
        {"[SAVE]\nCAT1=-4.5\n", -4.5},
        {"[SAVE]\nCAT1=twelve\n", -1},  // not a number: the default
        {"[SAVE]\nCAT1=12abc\n", -1},
        {"[SAVE]\nCAT1=\n", -1},
        {"[SAVE]\nCAT1=1e999\n", DBL_MAX},  // too large to hold: the largest, for the reader to clamp
        {"[SAVE]\nCAT1=-1e999\n", -DBL_MAX},
        {"[SAVE]\nCAT1=1e300\n", 1e300},
        {"[SAVE]\nCAT1=nan\n", -1},
        {"[SAVE]\nCAT1=12 ; reached on my phone\n", 12},
        {"[SAVE]\nCAT1 = 12\t# by hand\n", 12},
        {"[SAVE] ; the levels\nCAT1=12\n", 12},
        {"[SAVE]\rCAT1=12\rscore=3\r", 12},                                // CR alone
        {"[SAVE]\r\r\nCAT1=12\r\r\n", 12},                                 // CRs doubled by a text-mode copy
        {"[SAVE]\nCAT1=12", 12},                                           // no end to the last line
        {"\xFF\xFE[\0S\0A\0V\0E\0]\0\r\0\n\0C\0A\0T\0001\0=\0009\0"s, 9},  // UTF-16, little end first
        {"\xFE\xFF\0[\0S\0A\0V\0E\0]\0\n\0C\0A\0T\0001\0=\0009"s, 9},      // UTF-16, big end first
        {"[OTHER]\nCAT1=5\n", -1},                                         // wrong section
        {"CAT1=5\n", -1},                                                  // no section at all
        {"[SAVE]\ncat1=5\n", -1},                                          // keys match exactly
        {"\x01\x02garbage\xff\n[SAVE\nCAT1=5\n", -1},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        dir.write("save.ini", c.text);
        IniStore store(dir.file("save.ini"));
        EXPECT_DOUBLE_EQ(store.read("SAVE", "CAT1", -1), c.expected) << c.text;
    }
    dir.write("save.ini", "[SAVE]\nCAT1=" + std::string(400, '9') + "\n");
    EXPECT_EQ(IniStore(dir.file("save.ini")).read("SAVE", "CAT1", -1), DBL_MAX);
    IniStore missing(dir.file("none.ini"));
    EXPECT_EQ(missing.read("SAVE", "CAT1", 0), 0);
}

TEST(IniStore, WriteReplacesOneKeyAndKeepsEverythingElse) {
    test::TempDir dir;
    dir.write("save.ini", "; keep me\r\n[SAVE]\r\nCAT1 = 3\r\nscore=40\r\n\r\n[GLOBALES]\r\nsonido=1\r\n");
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "CAT1", 4));
    ASSERT_TRUE(store.write("GLOBALES", "musica", 1));
    ASSERT_TRUE(store.write("OTRA", "x", 2.5));
    ASSERT_TRUE(store.flush());
    IniStore fresh(dir.file("save.ini"));
    EXPECT_EQ(fresh.read("SAVE", "CAT1", 0), 4);
    EXPECT_EQ(fresh.read("SAVE", "score", 0), 40);
    EXPECT_EQ(fresh.read("GLOBALES", "sonido", 0), 1);
    EXPECT_EQ(fresh.read("GLOBALES", "musica", 0), 1);
    EXPECT_EQ(fresh.read("OTRA", "x", 0), 2.5);
    const std::string text = test::fileText(dir.file("save.ini"));
    EXPECT_NE(text.find("; keep me"), std::string::npos);
    EXPECT_NE(text.find("CAT1=4\n"), std::string::npos);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"save.ini"});
}

TEST(IniStore, DuplicateKeysCollapseSoTheNewValueWins) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nscore=1\nscore=2\n");
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 9));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(IniStore(dir.file("save.ini")).read("SAVE", "score", 0), 9);
}

// The writer takes the newest text; one it skipped must never land after it.
TEST(IniStore, CommitsInQuickSuccessionEndWithTheNewestInTheFile) {
    test::TempDir dir;
    {
        IniStore store(dir.file("save.ini"));
        for (int level = 1; level <= 300; ++level) {
            ASSERT_TRUE(store.writeAll({{"SAVE", "CAT1", double(level)}, {"SAVE", "score", level * 10.0}}));
            store.commit();
        }
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nCAT1=300\nscore=3000\n");
        ASSERT_TRUE(store.write("SAVE", "CAT1", 301));
    }  // a store that goes writes what it holds first, as when the game quits
    IniStore fresh(dir.file("save.ini"));
    EXPECT_EQ(fresh.read("SAVE", "CAT1", 0), 301);
    EXPECT_EQ(fresh.read("SAVE", "score", 0), 3000);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"save.ini"});
}

// Writes beyond a few bytes fail as on a full disk, for root too, while the object lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(IniStore, FailedWriteLeavesTheOldFileAndSaysWhyOncePerKind) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nscore=5\n");
    IniStore store(dir.file("save.ini"));
    std::vector<std::string> reports;
    store.onFailure([&reports](const IniFailure& f) { reports.push_back(f.message); });
    {
        FullDisk full;
        ASSERT_TRUE(store.write("SAVE", "score", 6));
        EXPECT_FALSE(store.flush());
        ASSERT_TRUE(store.writeAll({{"SAVE", "score", 7}, {"SAVE", "CAT1", 1}}));
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nscore=5\n");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"save.ini"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "cannot write " + dir.file("save.ini") + ": File too large");
    EXPECT_EQ(store.read("SAVE", "score", 0), 7);  // the game plays on with what it could not write

    ASSERT_TRUE(store.write("SAVE", "score", 8));  // room again: saved with what failed before
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nscore=8\nCAT1=1\n");
    EXPECT_EQ(reports.size(), 1u);
}

// The browser copies the save folder to its storage when told; a write that
// failed or was refused must not be announced as kept.
TEST(IniStore, AnnouncesOnlyWritesThatReachedTheFile) {
    test::TempDir dir;
    IniStore store(dir.file("save.ini"));
    int written = 0;
    store.onWritten([&written] { ++written; });
    ASSERT_TRUE(store.writeAll({{"SAVE", "CAT1", 1}, {"SAVE", "score", 10}}));
    EXPECT_EQ(written, 0);  // not yet in the file
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(written, 1);
    {
        FullDisk full;
        ASSERT_TRUE(store.write("SAVE", "score", 6));
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(written, 1);
    ASSERT_TRUE(store.remove());
    EXPECT_EQ(written, 2);

    test::TempDir other;
    std::filesystem::create_directory(other.file("save.ini"));
    IniStore refused(other.file("save.ini"));
    refused.onWritten([&written] { ++written; });
    EXPECT_FALSE(refused.write("SAVE", "score", 1));
    EXPECT_FALSE(refused.remove());
    EXPECT_EQ(written, 2);
}

// A save.ini that exists but cannot be read holds progress the game never saw;
// writing the game's fresh values over it would lose them.
TEST(IniStore, AFileThatCannotBeReadIsNeverReplaced) {
    struct Case {
        const char* name;
        std::function<void(const test::TempDir&)> make;
        const char* reason;
    } cases[] = {
        {"a folder", [](const test::TempDir& d) { std::filesystem::create_directory(d.file("save.ini")); },
         "Is a directory"},
        {"a link to itself",
         [](const test::TempDir& d) { std::filesystem::create_symlink("save.ini", d.file("save.ini")); },
         "Too many levels of symbolic links"},
        {"no permission",
         [](const test::TempDir& d) {
             d.write("save.ini", "[SAVE]\nCAT1=50\n");
             chmod(d.file("save.ini").c_str(), 0);
         },
         "Permission denied"},
        // Read as a file, these would never end or never begin.
        {"a link to an endless device",
         [](const test::TempDir& d) { std::filesystem::create_symlink("/dev/zero", d.file("save.ini")); },
         "it is not a regular file"},
        {"a pipe", [](const test::TempDir& d) { mkfifo(d.file("save.ini").c_str(), 0644); },
         "it is not a regular file"},
        {"a file larger than any save",
         [](const test::TempDir& d) {
             d.write("save.ini", "[SAVE]\nCAT1=50\n" + std::string(IniStore::kMaxFileBytes, ';'));
         },
         "it is larger than a save file can be"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        c.make(dir);
        if (std::string(c.reason) == "Permission denied" && access(dir.file("save.ini").c_str(), R_OK) == 0)
            continue;  // root reads it anyway
        IniStore store(dir.file("save.ini"));
        std::vector<std::string> reports;
        store.onFailure([&reports](const IniFailure& f) { reports.push_back(f.message); });
        EXPECT_EQ(store.read("SAVE", "CAT1", 0), 0) << c.name;
        const auto before = std::filesystem::symlink_status(dir.file("save.ini")).type();
        EXPECT_FALSE(store.writeAll({{"SAVE", "CAT1", 1}, {"SAVE", "score", 10}})) << c.name;
        EXPECT_FALSE(store.write("SAVE", "score", 20)) << c.name;
        EXPECT_FALSE(store.remove()) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(dir.file("save.ini")).type(), before) << c.name;
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"save.ini"}) << c.name;
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_EQ(reports[0],
                  "cannot read " + dir.file("save.ini") + ": " + c.reason + "; progress is not saved over it");
    }
}

// A save kept behind a link goes on being updated where the link leads, and
// the file keeps the permissions its owner gave it.
TEST(IniStore, ALinkedFileIsReplacedWhereTheLinkLeadsAndKeepsItsMode) {
    struct Case {
        const char* name;
        const char* link;    // what save.ini links to
        const char* target;  // the file written, under the test folder
        mode_t mode;         // the target's, 0 when it does not exist yet
    } cases[] = {
        {"a relative link", "elsewhere/real.ini", "elsewhere/real.ini", 0600},
        {"a link to a link", "elsewhere/hop.ini", "elsewhere/real.ini", 0640},
        {"a link to a file not made yet", "elsewhere/new.ini", "elsewhere/new.ini", 0},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        std::filesystem::create_directory(dir.file("elsewhere"));
        if (c.mode) {
            dir.write("elsewhere/real.ini", "[SAVE]\nCAT1=2\n");
            chmod(dir.file("elsewhere/real.ini").c_str(), c.mode);
        }
        std::filesystem::create_symlink("real.ini", dir.file("elsewhere/hop.ini"));
        std::filesystem::create_symlink(c.link, dir.file("save.ini"));
        IniStore store(dir.file("save.ini"));
        EXPECT_EQ(store.read("SAVE", "CAT1", 0), c.mode ? 2 : 0) << c.name;
        ASSERT_TRUE(store.write("SAVE", "CAT1", 3)) << c.name;
        ASSERT_TRUE(store.flush()) << c.name;
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("save.ini"))) << c.name;
        EXPECT_EQ(test::fileText(dir.file(c.target)), "[SAVE]\nCAT1=3\n") << c.name;
        struct stat st;
        ASSERT_EQ(stat(dir.file(c.target).c_str(), &st), 0);
        if (c.mode) {
            EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
        }
        EXPECT_EQ(filesIn(dir.file("elsewhere")).size(), 2u) << c.name;  // no temporary left
    }
}

// The disk fills as the last win is saved and has room again before the
// game quits: quitting tries once more, and the win is kept.
TEST(IniStore, AWriteThatFailedIsTriedAgainAtFlush) {
    test::TempDir dir;
    IniStore store(dir.file("save.ini"));
    std::vector<IniFailure> reports;
    store.onFailure([&reports](const IniFailure& f) { reports.push_back(f); });
    {
        FullDisk full;
        ASSERT_TRUE(store.writeAll({{"SAVE", "CAT1", 1}, {"SAVE", "score", 200}}));
        store.commit();
        store.settle();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, IniFailure::Kind::NoSpace);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.ini")));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nCAT1=1\nscore=200\n");
}

// Two stores on one folder, as two copies of the game would have: the one
// that read first writes; the other reads and never writes, even once the
// first has gone (what it read may be older than what the first left).
TEST(IniStore, OnlyTheFirstStoreOnAFolderWrites) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nCAT1=3\n");
    auto first = std::make_unique<IniStore>(dir.file("save.ini"));
    EXPECT_EQ(first->read("SAVE", "CAT1", 0), 3);
    IniStore second(dir.file("save.ini"));
    std::vector<IniFailure> reports;
    second.onFailure([&reports](const IniFailure& f) { reports.push_back(f); });
    EXPECT_EQ(second.read("SAVE", "CAT1", 0), 3);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, IniFailure::Kind::InUse);
    EXPECT_EQ(reports[0].message,
              "another copy of the program is using " + dir.path() + "/; progress is not saved until it is closed");
    EXPECT_FALSE(second.write("SAVE", "CAT1", 1));
    EXPECT_FALSE(second.remove());
    ASSERT_TRUE(first->write("SAVE", "CAT1", 4));
    first.reset();
    EXPECT_FALSE(second.write("SAVE", "CAT1", 1));
    EXPECT_TRUE(second.flush());
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nCAT1=4\n");
    EXPECT_EQ(reports.size(), 1u);
}

// A store that could not read the file keeps away from it even once it can.
TEST(IniStore, AFileUnreadableAtStartStaysUntouchedWhenItBecomesReadable) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.file("save.ini"));
    IniStore store(dir.file("save.ini"));
    store.load();
    std::filesystem::remove(dir.file("save.ini"));
    dir.write("save.ini", "[SAVE]\nCAT1=50\n");
    EXPECT_FALSE(store.write("SAVE", "CAT1", 1));
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "[SAVE]\nCAT1=50\n");
}

TEST(IniStore, TheWritesOfOneCommitMakeOneReplacement) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nCAT1=3\nscore=40\n\n[GLOBALES]\nsonido=1\n");
    IniStore store(dir.file("save.ini"));
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // The kernel merges back-to-back equal events; the creations between keep renames apart.
    inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MOVED_TO);
    // One event's keys, and a key set later in the same frame.
    ASSERT_TRUE(store.writeAll({{"SAVE", "CAT1", 4}, {"SAVE", "score", 60}, {"GLOBALES", "review", 2}}));
    ASSERT_TRUE(store.write("NEW", "x", 1));
    ASSERT_TRUE(store.flush());
    alignas(inotify_event) char buf[4096];
    int renames = 0;
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            renames += (reinterpret_cast<inotify_event*>(p)->mask & IN_MOVED_TO) != 0;
    ::close(watch);
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(test::fileText(dir.file("save.ini")),
              "[SAVE]\nCAT1=4\nscore=60\n\n[GLOBALES]\nsonido=1\nreview=2\n\n[NEW]\nx=1\n");
}

// Keys above any section and the old ones hidden by a second section are
// not the game's; they stay in the file, and the game's values are read back.
TEST(IniStore, WritesOnFilesOfOtherShapesReadBackAndKeepTheirLines) {
    struct Shape {
        const char* text;
        int sections;  // [SAVE] headers once written: none is added
    } shapes[] = {
        {"CAT1=7\nfree=1\n[SAVE]\nCAT1=3\n", 1},
        {"[SAVE]\rCAT1=3\rscore=40\r", 1},
        {"[SAVE]\nCAT1=3 ; reached on my phone\nscore=40\n[SAVE]\nCAT1=2\n", 2},
    };
    for (const auto& [shape, expectedSections] : shapes) {
        test::TempDir dir;
        dir.write("save.ini", shape);
        IniStore store(dir.file("save.ini"));
        ASSERT_TRUE(store.writeAll({{"SAVE", "CAT1", 4}, {"SAVE", "score", 50}}));
        ASSERT_TRUE(store.flush());
        IniStore fresh(dir.file("save.ini"));
        EXPECT_EQ(fresh.read("SAVE", "CAT1", 0), 4) << shape;
        EXPECT_EQ(fresh.read("SAVE", "score", 0), 50) << shape;
        const std::string text = test::fileText(dir.file("save.ini"));
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
        int sections = 0;
        for (auto at = text.find("[SAVE]"); at != std::string::npos; at = text.find("[SAVE]", at + 1)) ++sections;
        EXPECT_EQ(sections, expectedSections) << text;
    }
    test::TempDir dir;
    dir.write("save.ini", "CAT1=7\nfree=1\n[SAVE]\nCAT1=3\n");
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "CAT1", 4));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(test::fileText(dir.file("save.ini")), "CAT1=7\nfree=1\n[SAVE]\nCAT1=4\n");
}

// A link planted where the temporary file goes must not lead a write to
// another file; temporaries left by a killed game are cleared.
TEST(IniStore, PlantedAndStaleTemporaryFilesAreNeverWrittenThroughAndAreCleared) {
    test::TempDir dir;
    dir.write("victim", "keep");
    dir.write("save.ini", "[SAVE]\nscore=5\n");
    dir.write("save.ini.tmp.k1ll3d00", "[SAVE]\nscore=");
    std::filesystem::create_symlink(dir.file("victim"), dir.file("save.ini.tmp"));
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 6));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(test::fileText(dir.file("victim")), "keep");
    EXPECT_EQ(IniStore(dir.file("save.ini")).read("SAVE", "score", 0), 6);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"save.ini", "victim"}));
}

// The save folder may be removed while the game runs: it is made again. One
// that cannot be made (a file stands where it would go) is reported.
TEST(IniStore, AMissingFolderIsMadeAgainAndOneThatCannotBeIsReported) {
    test::TempDir dir;
    IniStore store(dir.file("gone/save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 5));
    ASSERT_TRUE(store.flush());
    std::filesystem::remove_all(dir.file("gone"));
    ASSERT_TRUE(store.write("SAVE", "score", 6));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(test::fileText(dir.file("gone/save.ini")), "[SAVE]\nscore=6\n");

    std::vector<IniFailure> reports;
    store.onFailure([&reports](const IniFailure& f) { reports.push_back(f); });
    std::filesystem::remove_all(dir.file("gone"));
    dir.write("gone", "");
    ASSERT_TRUE(store.write("SAVE", "score", 7));
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].message, "cannot create a file next to " + dir.file("gone/save.ini") + ": Not a directory");
    EXPECT_EQ(reports[0].kind, IniFailure::Kind::Other);
}

TEST(IniStore, RemoveDeletesTheFileAndAMissingFileCountsAsRemoved) {
    test::TempDir dir;
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 1));
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.write("SAVE", "score", 2));
    store.commit();  // still under way, or waiting: the removal comes after it either way
    EXPECT_TRUE(store.remove());
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.ini")));
    EXPECT_TRUE(store.remove());
    EXPECT_EQ(store.read("SAVE", "score", 0), 0);
}

}  // namespace
}  // namespace kv
