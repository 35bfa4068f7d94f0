// The headless harness: a whole game with recording backends, a save file
// in a fresh temporary folder, a fixed seed and a chosen device language.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/game_data.h"
#include "platform/headless/fake_http.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/scripted_ads.h"
#include "platform/headless/scripted_device.h"
#include "platform/headless/silent_audio.h"

namespace kv {
class AnswerSlot;
}

namespace kv::test {

// The shipped game files, read once per test run.
const GameData& shippedData();

// The bytes of a file; "" when it cannot be read.
std::string fileText(const std::string& path);

struct HarnessOptions {
    std::string language = "en";
    std::uint32_t seed = 1;
    std::string saveIni;  // initial save.ini; empty: no file
    std::function<void(ContentData&)> editContent;
    Http* network = nullptr;  // a real HTTP backend instead of the fake one

    HarnessOptions& lang(std::string code) {
        language = std::move(code);
        return *this;
    }
    HarnessOptions& saved(std::string ini) {
        saveIni = std::move(ini);
        return *this;
    }
    HarnessOptions& withNetwork(Http* backend) {
        network = backend;
        return *this;
    }
    HarnessOptions& edit(std::function<void(ContentData&)> fn) {
        editContent = std::move(fn);
        return *this;
    }
};

// A fresh temporary folder, removed with its files when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();

    Game& game() { return *game_; }
    GameState& state() { return game_->state; }

    void frames(int n = 1);
    // A tap presses in one frame and releases in the next.
    void tap(double x, double y);
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    void backKey();
    // Types UTF-8 text at a keyboard, in one frame.
    void type(const std::string& text);
    // Presses and releases a key (kKeyEnter, kKeyDelete, ...), in one frame.
    void key(int code);

    // From launch to the puzzle screen of the current level, as a player gets
    // there, until the opening card has lifted.
    void toPuzzle();
    // Taps the first tile carrying this letter; false if there is none.
    bool tapTile(const std::string& letter);
    // Spells the answer from the tiles, slot by slot; false if a letter is missing.
    bool solve();
    // Taps an element at its position.
    void tapAt(const Element& e) { tap(e.x, e.y); }
    // The answer slots in word order, and the row they spell ("_" for an empty slot).
    std::vector<AnswerSlot*> slots();
    std::string row();

    template <class T>
    T* find() {
        return game_->first<T>();
    }
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> out;
        game_->each<T>([&](T& t) { out.push_back(&t); });
        return out;
    }

    // The open message box's text first, then those waiting to show.
    std::vector<std::string> messageBoxes() const {
        return {game_->messageBoxes().begin(), game_->messageBoxes().end()};
    }

    // Draws the current state and returns what was drawn.
    const RecordingCanvas& draw();

    std::string saveFile() const;  // the text of save.ini once every write is done, "" if missing
    const std::string& savePath() const { return savePath_; }

    ContentData content;
    SilentAudio audio;
    ScriptedDevice device;
    FakeHttp http;
    ScriptedAds ads;

private:
    TempDir dir_;  // goes last, once the game and its save writer are done
    std::string savePath_;
    std::unique_ptr<IniStore> store_;
    std::unique_ptr<Game> game_;
    RecordingCanvas canvas_;
};

}  // namespace kv::test
