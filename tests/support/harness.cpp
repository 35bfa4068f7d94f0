// The headless harness.
#include "support/harness.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/assembly.h"
#include "puzzle/answer_board.h"

namespace kv::test {

// Runs a whole Game for the tests, one frame at a time. The constructor connects it to the
// harness's own services and to a save file in a temporary folder; the input helpers feed it
// events and step frames, and tests then read its state, drawn texts or save file. The shipped
// data is loaded once per process: harnesses share its sprites, but each copies the content, so
// edits made for one test do not reach another.
const GameData& shippedData() {
    static const GameData data = [] {
        GameData d;
        std::string error;
        // A throw leaves the static uninitialised, so the next call tries the load again.
        if (!loadGameData(KELVARO_SOURCE_DIR, d, error)) throw std::runtime_error(error);
        return d;
    }();
    return data;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kelvaro-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so tmpl holds the real path afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
}

Harness::Harness(HarnessOptions options) : content(shippedData().content) {
    // Edits and the save file must be in place before the store and the game are built on them. An
    // empty saveIni creates no file.
    if (options.editContent) options.editContent(content);
    savePath_ = dir_.file("save.ini");
    if (!options.saveIni.empty()) std::ofstream(savePath_, std::ios::binary) << options.saveIni;
    store_ = std::make_unique<IniStore>(savePath_);
    device.language = options.language;
    Services s;
    s.audio = &audio;
    s.device = &device;
    s.http = options.network ? options.network : &http;
    s.ads = &ads;
    s.save = store_.get();
    s.sprites = &shippedData().sprites;
    game_ = std::make_unique<Game>(s, content);
    assemble(*game_);
    // Set before start(), so that the start already runs with the chosen seed.
    game_->seed = options.seed;
    game_->start();
}

Harness::~Harness() = default;

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) game_->frame();
}

// Takes two frames, one for the press and one for the release; tests that count frames rely on
// this.
void Harness::tap(double x, double y) {
    press(x, y);
    release(x, y);
}

void Harness::press(double x, double y) {
    game_->pointerMove(x, y);
    game_->pointerPress(x, y);
    frames(1);
}

void Harness::release(double x, double y) {
    game_->pointerMove(x, y);
    game_->pointerRelease(x, y);
    frames(1);
}

void Harness::move(double x, double y) {
    game_->pointerMove(x, y);
    frames(1);
}

void Harness::backKey() { key(kKeyBack); }

void Harness::type(const std::string& text) {
    game_->textInput(text);
    frames(1);
}

void Harness::key(int code) {
    game_->keyPress(code);
    game_->keyRelease(code);
    frames(1);
}

// Takes 70 frames: 3, 2 for the tap, 20 and 45. It throws instead of asserting, so a failure also
// ends tests that call it from a constructor.
void Harness::toPuzzle() {
    frames(3);      // start-up, then the home screen
    tap(290, 640);  // Play
    frames(20);
    if (game_->screen() != "lvl0") throw std::runtime_error("Play did not lead to the puzzle screen");
    frames(45);  // the opening card lifts
}

bool Harness::tapTile(const std::string& letter) {
    for (LetterTile* t : all<LetterTile>())
        if (t->letter == letter) {
            Rect r = t->bounds();
            tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
            return true;
        }
    return false;
}

// True means a tile was found for each slot not yet right; the win panel still needs its frames.
// Slots are resolved by serial on each round because every tap runs frames.
bool Harness::solve() {
    for (std::uint64_t serial : state().play.slots()) {
        auto* slot = game_->resolve<AnswerSlot>(serial);
        if (!slot || slot->placedLetter == slot->rightLetter) continue;
        if (!tapTile(slot->rightLetter)) return false;
    }
    return true;
}

std::vector<AnswerSlot*> Harness::slots() {
    std::vector<AnswerSlot*> out;
    for (std::uint64_t serial : state().play.slots())
        if (auto* s = game_->resolve<AnswerSlot>(serial)) out.push_back(s);
    return out;
}

std::string Harness::row() {
    std::string out;
    for (AnswerSlot* s : slots()) out += s->placedLetter.empty() ? "_" : s->placedLetter;
    return out;
}

// The next call clears and reuses the same canvas, so copy what must outlast it.
const RecordingCanvas& Harness::draw() {
    canvas_.clear(kBlack);
    game_->draw(canvas_);
    return canvas_;
}

// A file that cannot be opened reads as empty text.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Harness::saveFile() const {
    // Writes out what the store still holds back, so reading the save also brings the file up to
    // date.
    store_->flush();
    return fileText(savePath_);
}

}  // namespace kv::test
