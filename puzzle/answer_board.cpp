// Building the board, placing letters and taking them back, by tap or by key.
#include "puzzle/answer_board.h"

#include <algorithm>
#include <cmath>

#include "content/text_case.h"
#include "content/word_tables.h"
#include "core/draw_order.h"
#include "puzzle/win_displays.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
// Timer number of the win form's ripple: create() starts it, timer() starts it again after a pulse
// and ignores other numbers.
constexpr int kWinRipple = 0;
// A wrong full row shakes for 0.3 s, three swings fading out, and its slots
// show red meanwhile; its letters stay.
constexpr int kShakeFrames = 18;
constexpr double kShakeWidth = 9;
const Color kRevealedGreen{0x5B, 0xE3, 0x7D, 255};
}  // namespace

// The sets are built on the first call and kept, so the returned reference stays valid. The
// language is clamped to 0..kLanguages - 1, which means kLanguages must not exceed the number of
// sets listed here.
const std::vector<std::string>& fillerLetters(int language) {
    static const std::vector<std::vector<std::string>> sets = [] {
        std::vector<std::string> az;
        for (char ch = 'A'; ch <= 'Z'; ++ch) az.emplace_back(1, ch);
        auto with = [&](std::initializer_list<const char*> extra) {
            std::vector<std::string> s = az;
            for (const char* e : extra) s.emplace_back(e);
            return s;
        };
        // The position in this list is the language number, so a new language goes in at its own
        // index. Letters are strings because an accented one takes more than one byte in UTF-8.
        return std::vector<std::vector<std::string>>{
            az,
            with({"Ñ"}),
            with({"Ã", "Ç", "É", "Ó", "Ú"}),
            with({"Ä", "Ö", "Ü", "ß"}),
            with({"È", "É", "Ê", "Ô", "Û"}),
            az,
            az,
        };
    }();
    return sets[static_cast<std::size_t>(std::clamp(language, 0, kLanguages - 1))];
}

// Slots come before tiles, because buildTiles() reads the slot serials and revealed flags that
// buildSlots() leaves in the play state. The word is upper-cased once here, and tiles, slots and
// the win check then compare exact strings. The length counts characters, not bytes.
void AnswerBoard::create() {
    GameState& g = state();
    word = upperCase(levelWord(game(), g.progress.chosenCategory(), g.progress.level()));
    std::vector<std::string> letters = characters(word);
    length = static_cast<int>(letters.size());
    buildSlots(letters);
    // The win form ends here: it gets no tiles, and it neither opens the gate nor starts the
    // music.
    if (winForm_) {
        startTimer(kWinRipple, seconds(0.2));
        return;
    }
    buildTiles(letters);
    g.play.openGate();
    game().audio().playMusic("sound_background");
}

void AnswerBoard::buildSlots(const std::vector<std::string>& letters) {
    GameState& g = state();
    const SpriteInfo* slot = game().sprites().find("spBTN_input_done");
    const double s = slot ? slot->width : 70;
    // The solved word keeps inside the win card; the row in play may use the whole width.
    const double margin = winForm_ ? WinCard::kWordMargin : 0;
    const double W = kCanvasWidth - 2 * margin;
    const int n = std::min(length, kSlots);
    // Slots shrink to fit the width, and the row is centred.
    const double f = n > 0 ? std::min(1.0, W / (n * s)) : 1.0;
    const double sw = s * f;
    // A slot's x is its middle, hence the half slot; the width left over is then split between
    // both sides. Four slots of 70 in a width of 560 leave 280, so the row starts 140 further in.
    double x0 = x + margin + sw / 2;
    if (n * sw < W) x0 += (W - n * sw) / 2;
    for (int i = 0; i < n; ++i) {
        const int d = winForm_ ? draw_order::kWinLetters : depth - 1;
        auto* b = game().createAt<AnswerSlot>(x0 + sw * i, y, d);
        b->rightLetter = letters[static_cast<std::size_t>(i)];
        b->revealed = winForm_ || g.play.hintMarks(g.progress.category())[static_cast<std::size_t>(i)] == 1;
        // A revealed slot counts as filled: the search for an empty slot passes over it, and the
        // full-row and win checks read its letter like a placed one.
        if (b->revealed) b->placedLetter = b->rightLetter;
        b->restScale = f;
        b->scale = f;
        // step() sets x from this value instead of adding to x, so repeated shakes cannot make the
        // row drift.
        b->restX = b->x;
        g.play.setSlot(static_cast<std::size_t>(i), b->serial());
    }
    // Entries past the word are overwritten with 0, so no serial of an earlier, longer word stays
    // behind.
    for (int i = n; i < kSlots; ++i) g.play.setSlot(static_cast<std::size_t>(i), 0);
}

void AnswerBoard::buildTiles(const std::vector<std::string>& letters) {
    GameState& g = state();
    const SpriteInfo* tile = game().sprites().find("spBTN_input");
    const double tw = tile ? tile->width : 84, th = tile ? tile->height : 84;
    const double p = tw + 6, q = th + 12;
    // With a tile of 84 the pitch is 90 across and 96 down, and six columns take 540; half the
    // rest of the canvas, plus 1.25, goes on the left. Tile 7 is column 1 of row 1, at x0 + 90 and
    // y 896.
    const double x0 = (kCanvasWidth - kTileColumns * p) / 2 + p / 72;
    std::vector<LetterTile*> tiles;
    for (int i = 0; i < kTileCount; ++i) {
        auto* t = game().create<LetterTile>(x0 + p * (i % kTileColumns), kTileRowY + q * (i / kTileColumns));
        const auto& fill = fillerLetters(g.replay.wordLanguage());
        t->letter = i < length ? letters[static_cast<std::size_t>(i)]
                               : fill[static_cast<std::size_t>(game().random().below(static_cast<int>(fill.size())))];
        tiles.push_back(t);
    }
    // Two picks per attempt; a pick of the same tile twice is skipped, not repeated.
    const int n = kTileCount;
    // Letters trade places while the tiles stay put, so the grid keeps its shape and the word can
    // still be spelled from it.
    for (int a = 0; a < 2 * n; ++a) {
        int i = game().random().below(n), j = game().random().below(n);
        if (i != j) std::swap(tiles[static_cast<std::size_t>(i)]->letter, tiles[static_cast<std::size_t>(j)]->letter);
    }
    // Letters already revealed by hints leave the grid, one tile per slot.
    for (int i = 0; i < std::min(length, kSlots); ++i) {
        auto* slot = game().resolve<AnswerSlot>(g.play.slots()[static_cast<std::size_t>(i)]);
        if (!slot || !slot->revealed) continue;
        // The list still points at tiles destroyed in an earlier round, so alive() is what makes
        // two revealed slots with the same letter remove two tiles. In ANNA with both N revealed,
        // the second N passes over the tile the first one took.
        for (LetterTile* t : tiles)
            if (t->alive() && t->letter == slot->rightLetter) {
                t->destroy();
                break;
            }
    }
}

// Pulses the slots from left to right and ends by not restarting: at kSlots, or at the first entry
// that resolves to no slot. A five-letter word pulses from 0.2 s to 0.7 s, 0.125 s apart.
void AnswerBoard::timer(int n) {
    if (n != kWinRipple) return;
    if (ripple_ >= kSlots) return;
    auto* slot = game().resolve<AnswerSlot>(state().play.slots()[static_cast<std::size_t>(ripple_)]);
    if (!slot) return;
    slot->inflate();
    ++ripple_;
    startTimer(kWinRipple, seconds(0.125));
}

void AnswerBoard::describe(FieldWriter& out) const {
    out.field("txt", word);
    out.field("l", length);
}

// Fills the slot but leaves the tile alone: LetterTile::drop() destroys it on any outcome except
// NoEmptySlot. The outcome is read from the slots after the win check has run.
PlaceOutcome AnswerBoard::place(const std::string& letter, double tileX, double tileY) {
    Game& game = this->game();
    AnswerSlot* target = nullptr;
    for (std::uint64_t serial : state().play.slots())
        if (auto* s = game.resolve<AnswerSlot>(serial); s && s->placedLetter.empty()) {
            target = s;
            break;
        }
    if (target) {
        target->placedLetter = letter;
        target->tileX = tileX;
        target->tileY = tileY;
        // The count goes up with each placement and is not lowered by a take-back. If slots 0, 1
        // and 2 got 1, 2 and 3, and slot 0 is then emptied and refilled, it holds 4, and Delete
        // takes it first.
        target->placedOrder = ++placements_;
        target->inflate();
        game.playSound("sound_button2");
        game.buzz(Game::kDropBuzz);
    }
    checkForWin(game);
    if (!target) return PlaceOutcome::NoEmptySlot;
    const std::vector<std::string> placed = placedLetters(game);
    if (spellsWord(placed, word)) return PlaceOutcome::Solved;
    // The test stops at the word's end, because the entries beyond it read as "" and would keep a
    // short word's row from ever counting as full.
    const bool full = std::none_of(placed.begin(), placed.begin() + std::min(length, kSlots),
                                   [](const std::string& p) { return p.empty(); });
    if (!full) return PlaceOutcome::Placed;
    shake();
    return PlaceOutcome::RowFull;
}

void AnswerBoard::shake() {
    shake_ = kShakeFrames;
    game().playSound("sound_wrong");
    game().buzz(Game::kWrongBuzz);
}

void AnswerBoard::step() {
    if (shake_ <= 0) return;
    --shake_;
    // t runs from 1/18 on the first step to 1 on the last. The first step moves the row by 9 *
    // 17/18 * sin(60 degrees), about 7.4; the last one sets x to restX exactly and ends the red.
    const double t = 1 - static_cast<double>(shake_) / kShakeFrames;
    const double dx = kShakeWidth * (1 - t) * std::sin(t * 3 * 2 * M_PI);
    for (std::uint64_t serial : state().play.slots())
        if (auto* s = game().resolve<AnswerSlot>(serial)) {
            s->x = s->restX + (shake_ > 0 ? dx : 0);
            s->wrong = shake_ > 0;
        }
}

// The tile was destroyed when it dropped, so a new one is made where it stood. The gate is not
// tested here; press() and keyPressed() test it before they call.
bool AnswerBoard::takeBack(AnswerSlot& slot) {
    if (slot.revealed || slot.placedLetter.empty()) return false;
    auto* t = game().create<LetterTile>(slot.tileX, slot.tileY);
    t->letter = slot.placedLetter;
    slot.placedLetter.clear();
    game().playSound("sound_button3");
    return true;
}

LetterTile* AnswerBoard::firstTileWith(const std::string& letter) {
    // Only tiles a tap could reach: hidden or inactive ones take no tap.
    LetterTile* best = nullptr;
    // Position decides, not the order of the visit, because a letter taken back stands on a newly
    // created tile. Tiles of one row share the same computed y, so comparing it exactly is sound.
    game().each<LetterTile>([&](LetterTile& t) {
        if (t.letter != letter || !t.visible || !t.active) return;
        if (!best || t.y < best->y || (t.y == best->y && t.x < best->x)) best = &t;
    });
    return best;
}

void AnswerBoard::textTyped(const std::string& text) {
    if (winForm_) return;
    // Typed in lower case or not, a letter matches its capital tile; what
    // no tile carries (a digit, a space, a letter of another language) does nothing.
    for (const std::string& letter : characters(upperCase(text))) {
        if (!state().play.gateOpen()) return;  // a solved row closes play mid-word
        if (LetterTile* tile = firstTileWith(letter)) tile->drop();
    }
}

void AnswerBoard::keyPressed(int key) {
    if (key != kKeyDelete || winForm_ || !state().play.gateOpen()) return;
    AnswerSlot* last = nullptr;
    for (std::uint64_t serial : state().play.slots()) {
        auto* s = game().resolve<AnswerSlot>(serial);
        if (!s || s->revealed || s->placedLetter.empty() || !s->visible || !s->active) continue;
        if (!last || s->placedOrder > last->placedOrder) last = s;
    }
    if (last) takeBack(*last);
}

// A slot that does not resolve still adds "", so index i keeps meaning character i of the word.
std::vector<std::string> placedLetters(const Game& game) {
    std::vector<std::string> placed;
    for (std::uint64_t serial : game.state.play.slots()) {
        const AnswerSlot* s = game.resolve<AnswerSlot>(serial);
        placed.push_back(s ? s->placedLetter : "");
    }
    return placed;
}

// Entries past the word are ignored, and a row shorter than the word cannot pass. An empty word
// passes at once, since 0 of 0 are right.
bool spellsWord(const std::vector<std::string>& placed, const std::string& word) {
    const std::vector<std::string> letters = characters(word);
    std::size_t right = 0;
    for (std::size_t i = 0; i < letters.size() && i < placed.size(); ++i)
        if (placed[i] == letters[i]) ++right;
    return right >= letters.size();
}

void AnswerSlot::press() {
    if (!state().play.gateOpen()) return;
    if (auto* board = game().first<AnswerBoard>()) board->takeBack(*this);
}

void AnswerSlot::draw(Canvas& canvas) {
    // A revealed or solved letter sits in a green slot with a check, so it reads
    // without telling colours apart; it stays green in a wrong row, which is
    // right about it.
    frame = revealed ? kRevealedFrame : wrong ? kWrongFrame : 0;
    drawSelf(canvas);
    TextStyle st = captionStyle(engine(), "fen_01");
    if (revealed) {
        st.color = kRevealedGreen;
        st.outline = 2;
        // A revealed letter swells with its slot's pulse, while a placed one below keeps the row's
        // fit scale.
        st.scale = scale;
        canvas.text(x, y, rightLetter, st);
    } else if (!placedLetter.empty()) {
        st.color = kWhite;
        st.scale = restScale;
        canvas.text(x, y, placedLetter, st);
    }
}

void AnswerSlot::describe(FieldWriter& out) const {
    out.field("c", rightLetter);
    out.field("csel", placedLetter);
    out.field("bdone", revealed ? 1 : 0);
    out.field("scale", scale);
}

void LetterTile::press() {
    if (state().play.gateOpen()) frame = kPressedFrame;
}

// The frame is reset first, because the tile stays in the grid when the gate is closed or no slot
// is empty.
void LetterTile::release() {
    frame = 0;
    drop();
}

// The gate is tested again because play can close between press and release, and because typed
// letters come here without a press. The tile's position goes along so that takeBack() can restore
// it.
void LetterTile::drop() {
    if (!state().play.gateOpen()) return;
    auto* board = game().first<AnswerBoard>();
    if (board && board->place(letter, x, y) != PlaceOutcome::NoEmptySlot) destroy();
}

void LetterTile::draw(Canvas& canvas) {
    drawSelf(canvas);
    TextStyle st = captionStyle(engine(), "fen_01");
    st.color = kWhite;
    st.scale = 1;
    Rect r = bounds();
    const double pushed = frame == kPressedFrame ? 3.5 : 0;  // the face moves down with the press
    canvas.text((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2 + pushed, letter, st);
}

void LetterTile::describe(FieldWriter& out) const { out.field("c", letter); }

}  // namespace kv
