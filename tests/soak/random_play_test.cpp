// Random play from several save states: taps, presses, moves, releases,
// back keys, typed letters, Delete and Enter at random, with a level solved
// now and then so that wins are saved. Run under the sanitizers in CI; KELVARO_SOAK_FRAMES sets the
// frames per state (a small number by default, for the ordinary test run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "platform/ini_store.h"
#include "support/harness.h"

namespace kv {
namespace {

int soakFrames() {
    const char* env = std::getenv("KELVARO_SOAK_FRAMES");
    return env ? std::max(1, std::atoi(env)) : 3000;
}

// Every line the game writes is blank, a section or key=number.
bool savedFileParses(const std::string& text) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) return false;  // a torn last line
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#' || (line.front() == '[' && line.back() == ']'))
            continue;
        auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return false;
        char* stop = nullptr;
        const std::string value = line.substr(eq + 1);
        std::strtod(value.c_str(), &stop);
        if (value.empty() || *stop != '\0') return false;
    }
    return true;
}

struct SaveState {
    const char* name;
    const char* ini;
};

class RandomPlay : public ::testing::TestWithParam<SaveState> {};

TEST_P(RandomPlay, KeepsScoreLevelsAndTheSaveFileSound) {
    const SaveState& state = GetParam();
    test::Harness h(test::HarnessOptions().saved(state.ini));
    std::mt19937 rng(std::hash<std::string>{}(state.name));
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int frames = soakFrames();
    int lastScore = h.state().progress.score(), wins = 0;
    const std::uint64_t first = h.game().frameCount();
    // Counters read from a hand-edited file may start outside the levels; play never takes them further out.
    const int lowest = std::min(0, h.state().progress.levelsSolved(0)),
              highest = std::max(kLevelBound, h.state().progress.levelsSolved(0));
    for (std::uint64_t frame = 0; frame < static_cast<std::uint64_t>(frames); frame = h.game().frameCount() - first) {
        const double x = pick(-20, 600), y = pick(-20, 1050);
        const int action = pick(0, 99);
        const int before = h.state().progress.score();
        if (action < 30) {
            h.tap(x, y);
        } else if (action < 40) {
            h.press(x, y);
        } else if (action < 55) {
            h.move(x, y);
        } else if (action < 65) {
            h.release(x, y);
        } else if (action < 70) {
            h.backKey();
        } else if (action < 74 && h.game().screen() == "lvl0") {
            h.solve();
        } else if (action < 78) {
            static const char* const typed[] = {"a", "E", "s", "Ü", "ß", "ñ", "7", "word", "\xc3"};
            h.type(typed[pick(0, 8)]);
        } else if (action < 80) {
            h.key(pick(0, 1) ? kKeyDelete : kKeyEnter);
        } else {
            h.frames(pick(1, 30));
        }
        h.draw();
        wins += h.state().progress.score() > before;

        const int score = h.state().progress.score();
        bool restarted = score == 0 && h.state().progress.levelCounters() == std::array<int, kCategories>{};
        ASSERT_TRUE(score >= lastScore || restarted)
            << state.name << " frame " << frame << ": " << lastScore << " -> " << score;
        lastScore = score;
        for (int counter : h.state().progress.levelCounters())
            ASSERT_TRUE(counter >= lowest && counter <= highest) << counter;
    }
    const std::string saved = h.saveFile();
    EXPECT_TRUE(saved == state.ini || savedFileParses(saved)) << saved;  // as given, or as the game wrote it
    const IniValues values = IniValues::parse(saved);
    const double level = values.get("SAVE", "CAT1", 0);
    EXPECT_TRUE(level >= lowest && level <= highest) << level;
    EXPECT_LE(values.get("SAVE", "score", 0), h.state().progress.score());
    std::cerr << state.name << ": " << h.game().frameCount() - first << " frames, " << wins << " wins, screen "
              << h.game().screen() << '\n';
}

INSTANTIATE_TEST_SUITE_P(
    Soak, RandomPlay,
    ::testing::Values(SaveState{"fresh", ""}, SaveState{"midChapter", "[SAVE]\nCAT1=57\nscore=11400\n"},
                      SaveState{"chapterEnd", "[SAVE]\nCAT1=9\nscore=1800\n[GLOBALES]\nreview=9\n"},
                      SaveState{"lastLevels", "[SAVE]\nCAT1=398\nscore=79600\n"},
                      SaveState{"handEdited",
                                "; mine\r\n[SAVE]\r\nCAT1=12 ; phone\r\nscore=2400\r\n[GLOBALES]\r\n"
                                "sonido=0\r\nmusica=0\r\ncredits=500\r\n"},
                      SaveState{"pastTheEnd", "[SAVE]\nCAT1=99999\nscore=5\n"},
                      SaveState{"negative", "[SAVE]\nCAT1=-3\nscore=-5\n"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kv
