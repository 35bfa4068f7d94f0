// The save file as the real program meets it: odd things at its path, a
// link, a full disk that frees again, and a second copy on the same folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/running_program.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A whole headless run; its exit status and output.
struct Finished {
    int status;
    std::string output;
};
// A guard ends a run that blocks or reads without end, as one once did.
Finished runHeadless(const std::string& args) {
    test::RunningProgram run(args + " --dump-state", "", "timeout -s KILL 60");
    const int status = run.finish();
    return {status, run.output()};
}

// Waits until the file holds text, as the program writes it.
bool waitForFile(const std::string& path, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (test::fileText(path) != text) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

const std::string kWindow = "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy;";
// With this seed the first level's word is three tiles tapped here.
const std::string kWinFirstLevel =
    "--lang en --seed 5 --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; tap 243.2 842; wait 2; "
    "tap 63.25 842; wait 120'";
const std::string kFirstLevelWon = "[SAVE]\nCAT1=1\nscore=200\n";

// What the player is told, from the game's own texts.
std::string told(const std::string& key, int language = kEnglish) {
    return test::shippedData().content.texts[static_cast<std::size_t>(language)].at(key);
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whatever sits at the save file's path, the game starts at once, reads at
// most a save file's worth, plays, tells the player, and leaves it as it was.
TEST(SaveFile, OddThingsAtItsPathAreLeftAsTheyAreAndThePlayerIsTold) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* reason;
    } cases[] = {
        {"a link to an endless device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is not a regular file"},
        {"a pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "it is not a regular file"},
        {"a file far larger than any save",
         [](const std::string& p) {
             std::ofstream out(p);
             out << "[SAVE]\nCAT1=50\n" << std::string(3 << 20, ';');
         },
         "it is larger than a save file can be"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string save = dir.file("save.ini");
        c.make(save);
        const auto before = fs::symlink_status(save).type();
        const auto size = fs::is_regular_file(fs::symlink_status(save)) ? fs::file_size(save) : 0;
        Finished r = runHeadless("--save-dir " + dir.path() + " " + kWinFirstLevel);
        EXPECT_EQ(r.status, 0) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find("kelvaro: cannot read " + save + ": " + c.reason + "; progress is not saved over it"),
                  std::string::npos)
            << c.name << "\n"
            << r.output;
        // The box opens at once; the script's first tap closes it, so the level is not started.
        EXPECT_NE(r.output.find("screen=lvlMap\n"), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_EQ(fs::symlink_status(save).type(), before) << c.name;
        if (size) {
            EXPECT_EQ(fs::file_size(save), size) << c.name;
        }
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"save.ini"}) << c.name;

        Finished shown = runHeadless("--lang fr --save-dir " + dir.path() + " --script 'wait 3'");
        EXPECT_NE(shown.output.find("message_box text=\"" + told("saveUnreadable", kFrench) + "\""), std::string::npos)
            << c.name << "\n"
            << shown.output;
    }
}

// A save kept elsewhere behind a link (a synced folder) goes on being
// updated there, and keeps the permissions its owner gave it.
TEST(SaveFile, ALinkedSaveIsWrittenWhereTheLinkLeadsAndKeepsItsMode) {
    test::TempDir dir;
    fs::create_directory(dir.file("synced"));
    fs::create_directory(dir.file("game"));
    dir.write("synced/progress.ini", "[SAVE]\nCAT1=0\n");
    ::chmod(dir.file("synced/progress.ini").c_str(), 0600);
    fs::create_symlink("../synced/progress.ini", dir.file("game/save.ini"));
    Finished r = runHeadless("--save-dir " + dir.file("game") + " " + kWinFirstLevel);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_symlink(dir.file("game/save.ini")));
    EXPECT_EQ(test::fileText(dir.file("synced/progress.ini")), kFirstLevelWon);
    EXPECT_EQ(fs::status(dir.file("synced/progress.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(filesIn(dir.file("synced")), std::vector<std::string>{"progress.ini"});
    EXPECT_EQ(filesIn(dir.file("game")), std::vector<std::string>{"save.ini"});
}

// A small file system of its own, filled up; unmounted when the test ends.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& dir) : dir_(dir) {
        fs::create_directory(dir_);
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    void fill() const {
        std::ofstream out(dir_ + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && out; ++i) out << block << std::flush;
    }
    void free() const { fs::remove(dir_ + "/filler"); }

private:
    std::string dir_;
    bool mounted_ = false;
};

// The disk fills as the last level is won and has room again before the
// player quits: the win is in the file once the game has gone.
TEST(SaveFile, AWinTheFullDiskRefusedIsSavedWhenThereIsRoomAgainAtQuit) {
    test::TempDir dir;
    SmallDisk disk(dir.file("disk"));
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    disk.fill();
    test::RunningProgram game("--save-dir " + dir.file("disk") + " " + kWinFirstLevel, kWindow);
    ASSERT_TRUE(game.waitForOutput("No space left on device")) << game.output();
    disk.free();
    game.signal(SIGTERM);                                      // as the window is closed
    EXPECT_EQ(game.finish(), 128 + SIGTERM) << game.output();  // stopped, as a signal stops a program
    EXPECT_EQ(test::fileText(dir.file("disk/save.ini")), kFirstLevelWon) << game.output();
    EXPECT_EQ(filesIn(dir.file("disk")), std::vector<std::string>{"save.ini"});
}

// While one copy plays, a second one on the same folder reads its progress
// but never writes over it, and never clears the first one's files.
TEST(SaveFile, ASecondCopyOnTheSameFolderPlaysWithoutSavingAndSaysSo) {
    test::TempDir dir;
    const std::string save = dir.file("save.ini");
    test::RunningProgram first("--save-dir " + dir.path() + " " + kWinFirstLevel, kWindow);
    ASSERT_TRUE(waitForFile(save, kFirstLevelWon)) << first.output();
    dir.write("save.ini.tmp.inflight", "[SAVE]\nCAT1=2\n");  // as the first copy's next save would be under way

    // The second copy shows the first one's progress and tells its player.
    Finished shown = runHeadless("--lang de --save-dir " + dir.path() + " --script 'wait 3'");
    EXPECT_EQ(shown.status, 0) << shown.output;
    EXPECT_NE(shown.output.find("Gcatlvl=1,0,0,0\n"), std::string::npos) << shown.output;
    EXPECT_NE(shown.output.find("kelvaro: another copy of the program is using " + dir.path() + "/"), std::string::npos)
        << shown.output;
    EXPECT_NE(shown.output.find("message_box text=\"" + told("saveInUse", kGerman) + "\""), std::string::npos)
        << shown.output;
    // Its player closes the notice and turns the sound off: nothing is written.
    Finished played = runHeadless("--save-dir " + dir.path() +
                                  " --script 'wait 3; tap 290 200; wait 3; tap 522 64; wait 3; tap 290 300; wait 3'");
    EXPECT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(test::fileText(save), kFirstLevelWon);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"save.ini", "save.ini.tmp.inflight"}));

    first.signal(SIGTERM);
    EXPECT_EQ(first.finish(), 128 + SIGTERM) << first.output();
    EXPECT_EQ(test::fileText(save), kFirstLevelWon);
}

}  // namespace
}  // namespace kv
