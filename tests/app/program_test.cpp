// The desktop program's command line, and the program itself run headless
// as tools run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/frame_trace.h"
#include "core/settings.h"
#include "support/harness.h"

namespace kv {
namespace {

TEST(CommandLine, AcceptsEveryOptionAndRejectsBadOnesWithAMessage) {
    CommandLine o;
    std::string error;
    const char* good[] = {"kelvaro",  "--lang",          "de",           "--save-dir", "/tmp/x",      "--seed", "42",
                          "--script", "tap 1 2; wait 3", "--screenshot", "a.png",      "--dump-state"};
    ASSERT_TRUE(parseCommandLine(12, good, o, error)) << error;
    EXPECT_EQ(o.lang, "de");
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless());
    const char* dutch[] = {"kelvaro", "--lang", "nl", "--quit-after-frames", "2"};
    ASSERT_TRUE(parseCommandLine(5, dutch, o, error)) << error;
    EXPECT_EQ(o.lang, "nl");
    EXPECT_EQ(o.quitAfterFrames, 2);
    EXPECT_FALSE(o.headless());

    struct Case {
        std::vector<const char*> args;
        const char* message;
    } bad[] = {
        {{"kelvaro", "--lang"}, "option --lang needs a value"},
        {{"kelvaro", "--lang", "deu"}, "--lang takes a two-letter language code such as de, not \"deu\""},
        {{"kelvaro", "--lang", "DE"}, "--lang takes a two-letter"},
        {{"kelvaro", "--seed", "-1"}, "--seed takes a whole number"},
        {{"kelvaro", "--seed", "4294967296"}, "--seed takes a whole number"},
        {{"kelvaro", "--seed", "12x"}, "--seed takes a whole number"},
        {{"kelvaro", "--script", "fly 1 2"}, "bad script command \"fly 1 2\""},
        {{"kelvaro", "--screenshot", ""}, "--screenshot needs a file name"},
        {{"kelvaro", "--lang", "xx"}, "--lang knows en es pt de fr it nl, not \"xx\""},
        {{"kelvaro", "--screenshot", "-h"}, "option --screenshot needs a value, not the option \"-h\""},
        {{"kelvaro", "--save-dir", "--dump-state"}, "option --save-dir needs a value, not the option"},
        {{"kelvaro", "--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"kelvaro", "--quit-after-frames"}, "option --quit-after-frames needs a value"},
        {{"kelvaro", "--quit-after-frames", "0"}, "--quit-after-frames takes a whole number from 1"},
        {{"kelvaro", "--quit-after-frames", "-3"}, "--quit-after-frames takes a whole number from 1"},
        {{"kelvaro", "--quit-after-frames", "2.5"}, "--quit-after-frames takes a whole number from 1"},
        {{"kelvaro", "--quit-after-frames", " 2"}, "--quit-after-frames takes a whole number from 1"},
        {{"kelvaro", "--quit-after-frames", "99999999999999999999"}, "--quit-after-frames takes a whole number"},
    };
    for (const auto& c : bad) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(static_cast<int>(c.args.size()), c.args.data(), o, error)) << c.message;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

// Each name sets its own field and leaves every other as it was; a value may
// hold '=' (a mail address's subject) and is taken whole.
TEST(CommandLine, EachSettingNameSetsTheFieldItNamesAndNoOther) {
    using Field = std::string OutreachSettings::*;
    const std::pair<const char*, Field> fields[] = {
        {"privurl", &OutreachSettings::privurl},
        {"mailurl", &OutreachSettings::mailurl},
        {"gurl", &OutreachSettings::gurl},
        {"shareurl", &OutreachSettings::shareurl},
        {"facebook_url", &OutreachSettings::facebookUrl},
        {"instagram_url", &OutreachSettings::instagramUrl},
        {"publisher_id", &OutreachSettings::publisherId},
        {"app_id", &OutreachSettings::appId},
        {"rewarded_unit", &OutreachSettings::rewardedUnitId},
        {"desktop_consent", &OutreachSettings::desktopConsent},
        {"more_games_server", &OutreachSettings::moreGamesServer},
        {"daily_game_folder", &OutreachSettings::dailyGameFolder},
        {"system_type", &OutreachSettings::systemType},
    };
    std::string names;
    for (const auto& [name, field] : fields) {
        names += (names.empty() ? "" : " ") + std::string(name);
        const std::string arg = std::string(name) + "=x:" + name + "?a=b";
        const char* argv[] = {"kelvaro", "--setting", arg.c_str()};
        CommandLine o;
        std::string error;
        ASSERT_TRUE(parseCommandLine(3, argv, o, error)) << error;
        OutreachSettings s;
        for (const auto& [n, v] : o.settings) ASSERT_TRUE(s.set(n, v)) << n;
        const OutreachSettings defaults;
        for (const auto& [other, otherField] : fields)
            EXPECT_EQ(s.*otherField, other == name ? "x:" + std::string(name) + "?a=b" : defaults.*otherField)
                << "--setting " << arg << ", field " << other;
    }
    EXPECT_EQ(names, OutreachSettings::kNames);  // the help lists exactly the names that work

    const char* unknown[] = {"kelvaro", "--setting", "privacy=x"};
    CommandLine o;
    std::string error;
    EXPECT_FALSE(parseCommandLine(3, unknown, o, error));
    EXPECT_EQ(error.rfind("--setting takes NAME=VALUE with a known name, not \"privacy=x\" (names: privurl ", 0), 0u)
        << error;
}

// A status of -1 means that the shell could not be started or did not exit normally.
struct ProgramRun {
    int status = -1;
    std::string out;
};

// Runs the program through the shell; before is shell code run first (limits, traps).
ProgramRun run(const std::string& args, const std::string& before = "") {
    ProgramRun r;
    // The brackets put limits and traps in a subshell of their own. The error stream is joined
    // outside them, so a redirection inside args moves only the program's standard output and its
    // messages still arrive here. A before text without a closing semicolon, such as NAME=value,
    // becomes an environment setting for the program alone.
    const std::string cmd = "(" + before + " " + KELVARO_BINARY + " " + args + ") 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // Called only after reading to the end; closing earlier could break the pipe while the program
    // is still writing.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(Program, PlaysAScriptHeadlessAndDumpsTheState) {
    test::TempDir dir;
    const std::string word = test::shippedData().content.words[kGerman][0];
    // The tap falls on the category element of the home screen, which is built at 290, 640, and
    // the long wait leaves time for the puzzle screen to come up.
    ProgramRun r = run("--lang de --seed 7 --save-dir " + dir.path() +
                       " --script 'wait 3; tap 290 640; wait 70' --dump-state --screenshot " + dir.file("shot.png"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("screen=lvl0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Gcatlvl=0,0,0,0\n"), std::string::npos);
    // German is the fourth of en es pt de fr it nl, which is 3 when counting from 0.
    EXPECT_NE(r.out.find("idioma=3\n"), std::string::npos);
    // The board stands at kBoardY and holds the word in capitals, with its five letters counted in
    // l.
    EXPECT_NE(r.out.find("hud_input_bck_MAMA x=0 y=650 depth=0 txt=SONNE l=5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("btn_input_done x="), std::string::npos);
    EXPECT_NE(r.out.find(" c=S csel=\"\" bdone=0"), std::string::npos);
    // Ties the shipped word list to the SONNE written out above, so a changed list shows up here
    // as the cause.
    EXPECT_EQ(word, "Sonne");
    EXPECT_GT(std::filesystem::file_size(dir.file("shot.png")), 1000u);
}

// The first level with this seed, solved; the dump shows whether the win counted.
const char* const kWinFirstLevel =
    "--lang en --seed 5 --dump-state --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; "
    "tap 243.2 842; wait 2; tap 63.25 842; wait 120'";

// In a window (SDL's dummy drivers, so that no sound system's libraries come
// and go under the leak checker), as a player quits: the win, saved
// in the 176th frame, the last one, is in the file when the program has ended.
TEST(Program, AWindowedRunQuitsAfterTheFramesAskedForWithItsSavesWritten) {
    test::TempDir dir;
    // At two frames a tap the script takes 3 + 2 + 70 + 2 + 2 + 2 + 2 + 2 = 85 frames, which
    // leaves 91 for the win to play out and be saved. With fewer frames the run would end before
    // the save.
    ProgramRun r = run("--lang en --seed 5 --save-dir " + dir.path() +
                           " --quit-after-frames 176 --script 'wait 3; tap 290 640; wait 70; tap 153.2 842; wait 2; "
                           "tap 243.2 842; wait 2; tap 63.25 842'",
                       "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream in(dir.file("save.ini"));
    std::stringstream saved;
    saved << in.rdbuf();
    // The whole file is compared, so an extra key or a different order fails too.
    EXPECT_EQ(saved.str(), "[SAVE]\nCAT1=1\nscore=200\n");
}

// Without a display SDL would hand out a window nobody sees, and the game
// would play on in it for ever: it says why it cannot start instead.
TEST(Program, WithNoDisplayItSaysSoAndExitsAtOnce) {
    test::TempDir dir;
    ProgramRun r = run("--save-dir " + dir.path(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60");
    EXPECT_EQ(r.status, 1) << r.out;  // 124 would be the timeout's: it played on unseen
    EXPECT_NE(r.out.find("kelvaro: cannot open the screen: cannot open a window: there is no display"),
              std::string::npos)
        << r.out;
}

// KELVARO_CHECK_FRAMES=1 checks the repaired frames of a run in a window, and
// headless while a frame trace has every frame drawn, and tells at the end how
// many were checked and how many differed.
TEST(Program, TheFrameCheckTellsHowManyRepairedFramesDiffered) {
    struct Case {
        bool windowed;
        std::string args;
    } cases[] = {
        {false, kWinFirstLevel},
        {true, "--quit-after-frames 100 --script 'wait 3; tap 290 640; wait 70; tap 153.2 842'"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string env =
            c.windowed ? "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy" : "KELVARO_FRAME_TRACE=" + dir.file("trace.txt");
        ProgramRun r = run("--save-dir " + dir.path() + " " + c.args, "KELVARO_CHECK_FRAMES=1 " + env);
        EXPECT_EQ(r.status, 0) << r.out;
        const auto told = r.out.find(" repaired frames differed from the frame drawn whole\n");
        ASSERT_NE(told, std::string::npos) << env << "\n" << r.out;
        int faulty = -1, checked = -1;
        std::sscanf(r.out.c_str() + r.out.rfind("kelvaro: ", told), "kelvaro: %d of %d", &faulty, &checked);
        EXPECT_EQ(faulty, 0) << r.out;
        EXPECT_GT(checked, 20) << r.out;
    }
}

TEST(Program, OutputThatCannotBeWrittenFailsTheRunWithAMessage) {
    test::TempDir dir;
    // On Linux, /dev/full can be opened, but every write to it fails as if the disk were full.
    ProgramRun shot = run("--save-dir " + dir.path() + " --screenshot /dev/full");
    EXPECT_EQ(shot.status, 1);
    EXPECT_NE(shot.out.find("cannot write /dev/full: No space left on device"), std::string::npos) << shot.out;
    // The message can still be read because only standard output goes to the full device.
    ProgramRun dump = run("--save-dir " + dir.path() + " --dump-state >/dev/full");
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.out.find("cannot write the standard output"), std::string::npos) << dump.out;
}

// The player is not stopped when progress cannot be saved: the terminal is
// told once, and the player once in the game (a box the next tap closes).
TEST(Program, SaveFailuresAreToldOnceAndPlayGoesOn) {
    const std::string afterNotice =
        "--lang en --seed 5 --dump-state --script 'wait 3; tap 290 200; wait 2; tap 290 640; wait 70; "
        "tap 153.2 842; wait 2; tap 243.2 842; wait 2; tap 63.25 842; wait 120'";
    struct Case {
        const char* name;
        std::string before;
        bool folderAsSave;
        std::string script;
        const char* message;
        const char* notice;  // still open at the end, or "" when the script closed it
    } cases[] = {
        {"full disk", "trap '' XFSZ; ulimit -f 0;", false, kWinFirstLevel, "kelvaro: cannot write ", "saveNoSpace"},
        {"folder named save.ini", "", true, afterNotice, "kelvaro: cannot read ", ""},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        if (c.folderAsSave) std::filesystem::create_directory(dir.file("save.ini"));
        ProgramRun r = run("--save-dir " + dir.path() + " " + c.script, c.before);
        EXPECT_EQ(r.status, 0) << c.name << r.out;
        EXPECT_NE(r.out.find("Gcatlvl=1,0,0,0\n"), std::string::npos) << c.name << r.out;
        const auto at = r.out.find(c.message);
        ASSERT_NE(at, std::string::npos) << c.name << r.out;
        EXPECT_NE(r.out.find(dir.file("save.ini"), at), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("kelvaro: ", at + 1), std::string::npos) << c.name << ": told more than once\n" << r.out;
        const std::string notice =
            *c.notice ? "message_box text=\"" + test::shippedData().content.texts[kEnglish].at(c.notice) + "\"\n" : "";
        EXPECT_EQ(r.out.find("message_box") == std::string::npos, notice.empty()) << c.name << r.out;
        if (!notice.empty()) {
            EXPECT_NE(r.out.find(notice), std::string::npos) << c.name << r.out;
        }
    }
}

// Splits each line at white space, so a row has as many entries as the line has words. A file that
// cannot be opened gives no rows, which the caller's check of the row count catches.
std::vector<std::vector<std::string>> readTrace(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        rows.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return rows;
}

// Headless, the trace draws every frame; the play is the same as without it.
TEST(Program, FrameTraceHasALinePerFrameAndLeavesThePlayAsItWas) {
    // Two folders, so that the win saved by the first run does not change where the second one
    // starts.
    test::TempDir plain, traced;
    const ProgramRun without = run("--save-dir " + plain.path() + " " + kWinFirstLevel);
    const ProgramRun with =
        run("--save-dir " + traced.path() + " " + kWinFirstLevel, "KELVARO_FRAME_TRACE=" + traced.file("t.txt"));
    ASSERT_EQ(with.status, 0) << with.out;
    // The output holds both streams, so the trace may neither alter the dumped state nor print
    // anything of its own.
    EXPECT_EQ(with.out, without.out);
    const auto rows = readTrace(traced.file("t.txt"));
    // That is 205 frames and 206 rows; each tap counts for two frames, one wait of 120 ends the
    // script.
    ASSERT_EQ(rows.size(), 1u + 3 + 2 + 70 + 2 + 2 + 2 + 2 + 2 + 120);  // a heading, then the script's frames
    EXPECT_EQ(rows[0], (std::vector<std::string>{"frame", "screen", "logic_us", "draw_us", "present_us", "total_us"}));
    long long drawing = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 6u) << i;
        EXPECT_EQ(rows[i][0], std::to_string(i));
        long long parts = 0;
        for (int col = 2; col < 5; ++col) parts += std::stoll(rows[i][static_cast<std::size_t>(col)]);
        // Parts of 10, 20 and 5 make 35, so a total of 32 passes and 31 fails.
        EXPECT_GE(std::stoll(rows[i][5]) + 3, parts) << i;  // each part rounds down
        drawing += std::stoll(rows[i][3]);
    }
    EXPECT_EQ(rows[1][1], "lvlMap");
    EXPECT_EQ(rows.back()[1], "lvl0");
    // Checked over the whole run, because a single quick frame may round down to 0 microseconds.
    EXPECT_GT(drawing, 0);
}

// However much was traced, and so whether the disk refused a write during
// play or only the last one at the close, a full disk reads the same. With
// stdio's 4 KB buffer for a device, 245 frames end where a buffer does and
// leave the close nothing of its own to write.
TEST(FrameTrace, OneCauseGivesOneMessageWhereverTheWriteFailed) {
    for (int frames : {0, 1, 245, 1000, 100000}) {
        FrameTrace trace;
        ASSERT_EQ(trace.open("/dev/full"), "");
        for (int i = 1; i <= frames; ++i) trace.add(static_cast<std::uint64_t>(i), "lvl0", FrameMarks{});
        EXPECT_EQ(trace.close(), "cannot write the frame trace /dev/full: No space left on device") << frames;
        EXPECT_EQ(trace.close(), "") << "told twice";
    }
    FrameTrace missing;
    EXPECT_EQ(missing.open("/nonexistent/t.txt"),
              "cannot write the frame trace /nonexistent/t.txt: No such file or directory");
    EXPECT_EQ(missing.close(), "");
}

TEST(Program, AFrameTraceThatCannotBeWrittenIsToldAndPlayGoesOn) {
    // The first path fails when the file is opened, as its folder does not exist; the second opens
    // and fails only when written to.
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"/nonexistent/t.txt", "kelvaro: cannot write the frame trace /nonexistent/t.txt: No such file"},
        {"/dev/full", "kelvaro: cannot write the frame trace /dev/full: No space left on device"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        ProgramRun r =
            run("--save-dir " + dir.path() + " " + kWinFirstLevel, std::string("KELVARO_FRAME_TRACE=") + c.path);
        EXPECT_EQ(r.status, 0) << c.path << r.out;
        // A lost trace must cost neither the exit status nor the win.
        EXPECT_NE(r.out.find("Gcatlvl=1,0,0,0\n"), std::string::npos) << c.path << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

// Status 2 sets a bad command line apart from the 1 of a run whose output could not be written.
TEST(Program, BadOptionsExitWithTwoAndHelpWithZero) {
    ProgramRun bad = run("--lang xyz");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("two-letter"), std::string::npos);
    ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
    ProgramRun version = run("--version");
    EXPECT_EQ(version.status, 0);
    // Only the start is checked, so the test holds for any version number.
    EXPECT_EQ(version.out.rfind("kelvaro ", 0), 0u);
}

}  // namespace
}  // namespace kv
