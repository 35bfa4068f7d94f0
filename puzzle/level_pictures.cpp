// Level pictures, the enlarged view and the picture credits.
#include "puzzle/level_pictures.h"

#include "content/content_data.h"

namespace kv {

namespace {

// Turns a level and a picture number into a strip frame, runs the tap that enlarges a picture and
// finds its credit. A release on a small picture starts a chain of one-frame timers that pulses it
// with its frame, then opens the enlarged view and hides the small ones; a release outside the
// kept region or the back handler undoes that. The play state carries the picture number from the
// tap to the view and to the credit button. The strip built at the end must keep the 4n + k order
// that the frame arithmetic relies on.
template <class Fn>
void eachPictureAndFrame(Game& game, Fn fn) {
    game.each<LevelPicture>([&](LevelPicture& p) { fn(static_cast<Element&>(p)); });
    game.each<PictureFrame>([&](PictureFrame& f) { fn(static_cast<Element&>(f)); });
}

constexpr double kViewX = 288, kViewY = 355, kVariantViewY = 312;
// Both tables are indexed by k_ without a check, so k must be 0 to 3.
const char* const kFrameKinds[4] = {"img_recuadro1", "img_recuadro2", "img_recuadro3", "img_recuadro4"};
const char* const kPictureKinds[4] = {"img_lvl", "img_lvl_2", "img_lvl_3", "img_lvl_4"};
}  // namespace

const char* PictureFrame::kind() const { return kFrameKinds[k_]; }
const char* LevelPicture::kind() const { return kPictureKinds[k_]; }

PictureFrame* findPictureFrame(Game& game, int k) {
    return game.first<PictureFrame>([k](const PictureFrame& f) { return f.pictureIndex() == k; });
}

namespace {
// The % operator keeps the dividend's sign, so a negative remainder is moved up by one length: -88
// in a strip of 200 becomes 112. An empty strip gives frame 0 instead of a division by zero.
int wrapFrame(long long f, int stripLength) {
    if (stripLength <= 0) return 0;
    f %= stripLength;
    return static_cast<int>(f < 0 ? f + stripLength : f);
}
}  // namespace

int levelPictureFrame(int level, int k, int stripLength) {
    // Taking off kLevelStripFrames changes nothing in a strip of exactly that length: wrapFrame
    // brings the result back to 4 * level + k.
    return wrapFrame(4LL * level + k - kLevelStripFrames, stripLength);
}

void LevelPicture::create() {
    frame = levelPictureFrame(state().progress.level(), k_, frameCount());
    // Decoded while the opening card is up, so the pictures are there when it lifts.
    game().prefetch(sprite, frame, 1);
}

void LevelPicture::setScales(double s) {
    scale = s;
    if (PictureFrame* f = findPictureFrame(game(), k_)) f->scale = s;
}

void LevelPicture::release() {
    if (state().play.gateOpen() && !state().play.pictureOpen()) startTimer(kPulse, 1);
}

void LevelPicture::timer(int n) {
    GameState& g = state();
    if (n == kOpen) {
        // This comes before the view is created, because its create reads the picture number from
        // play to choose the frame.
        g.play.openPicture(k_);
        game().create<EnlargedPicture>(kViewX, kViewY);
        g.back.open(BackState::enlargedPicture, closeEnlargedView);
        return;
    }
    if (n != kPulse || !g.play.gateOpen()) return;  // a closed gate stops the pulse where it is
    // One shrink and one growth, a frame apart: 1 to 0.9, then back to 1. kEpsilon absorbs the
    // rounding of the 0.1 steps, and the growth ends by setting exactly 1.
    if (pulsePhase == 1) {
        setScales(scale - 0.1);
        if (scale <= 0.9 + kEpsilon) pulsePhase = 2;
        startTimer(kPulse, 1);
        return;
    }
    setScales(scale + 0.1);
    if (scale >= 1 - kEpsilon) {
        setScales(1);
        game().playSound("sound_button");
        startTimer(kOpen, 1);
        pulsePhase = 1;
    } else {
        startTimer(kPulse, 1);
    }
}

void LevelPicture::describe(FieldWriter& out) const {
    out.field("frame", frame);
    out.field("scale", scale);
}

void EnlargedPicture::create() {
    frame = levelPictureFrame(state().progress.level(), state().play.picture(), frameCount());
    alpha = 0;
    scale = 2;
    game().prefetch(sprite, frame, 2);
    setLevelPicturesVisible(game(), false);
}

// Ten steps lead from 0 to 1; the last sets exactly 1, so rounding leaves the view neither short
// of it nor past it.
void EnlargedPicture::step() {
    if (alpha < 1 - kEpsilon) alpha = alpha + 0.1 >= 1 - kEpsilon ? 1 : alpha + 0.1;
}

void EnlargedPicture::releaseAnywhere() {
    if (!inKeepOpenRegion(engine().pointerX(), engine().pointerY())) close();
}

void EnlargedPicture::close() { closeEnlargedView(game()); }

void closeEnlargedView(Game& game) {
    setLevelPicturesVisible(game, true);
    game.state.play.closePicture();
    game.state.back.toScreen();
    game.destroyAll<EnlargedPicture>();
}

void EnlargedPicture::describe(FieldWriter& out) const {
    out.field("frame", frame);
    out.field("alpha", alpha);
}

void PictureInfoButton::create() {
    StandardButton::create();
    // Kept from set-up, so the credit stays with this level even if the progress moves on while
    // the button stands.
    level_ = state().progress.level();
}

void PictureInfoButton::action() {
    const std::string text = attributionText(game(), state().progress.chosenCategory(), state().play.picture(), level_);
    if (!text.empty()) game().messageBox(text);
}

std::string attributionText(const Game& game, int category, int picture, int level) {
    if (category < 0 || category >= kCategories || picture < 0 || picture > 3) return "";
    // Categories 0 and 2 count their credits from 1, categories 1 and 3 from 0.
    const int key = category % 2 == 0 ? level + 1 : level;
    // Only category 0 ships pictures: every picture of every level has its credit.
    const ContentData& content = game.content();
    if (category != 0 || key < 1 || key > content.levels()) return "";
    // Only category 0 gets here, so key - 1 is the level index: level 4 has key 5, reads
    // pictures[4] and prints "Level: 5".
    const std::string& name = content.pictures[static_cast<std::size_t>(key - 1)][static_cast<std::size_t>(picture)];
    auto it = content.credits.find(name);
    if (it == content.credits.end()) return "";
    const Credit& c = it->second;
    std::string text = "Level: " + std::to_string(level + 1) + "#Web: " + c.site + " #Author: " + c.author;
    if (!c.url.empty()) text += "#Url: " + c.url;
    return text;
}

void SinglePicture::create() {
    const GameState& g = state();
    // The sprite is set first, because the wrap below needs the length of this category's strip.
    sprite = g.play.pictureStrip(g.progress.category());
    frame = wrapFrame(4LL * g.progress.level() - 100, frameCount());
    StandardButton::create();
}

void SinglePicture::onPressed() {
    if (auto* f = findPictureFrame(game(), 0)) f->scale = 0.9;
    state().play.holdPicture();
}

void SinglePicture::onRestored() {
    if (auto* f = findPictureFrame(game(), 0)) f->scale = 1;
}

void SinglePicture::action() {
    state().play.openPicture(0);
    game().create<EnlargedPicture>(kViewX, kVariantViewY);
    state().back.open(BackState::enlargedPicture, closeEnlargedView);
}

void setLevelPicturesVisible(Game& game, bool visible) {
    eachPictureAndFrame(game, [&](Element& e) { e.visible = visible; });
}

void createLevelPictures(Game& game) {
    // Two rows of two on the plate, right of the info button's rail.
    const double xs[2] = {230, 450}, ys[2] = {238, 458};
    // k % 2 picks the column and k / 2 the row, so k = 2 stands at 230, 458.
    for (int k = 0; k < 4; ++k) game.create<PictureFrame>(xs[k % 2], ys[k / 2], k);
    for (int k = 0; k < 4; ++k) game.create<LevelPicture>(xs[k % 2], ys[k / 2], k);
}

void addLevelStrip(SpriteCatalog& catalog, const ContentData& content) {
    SpriteInfo strip;
    strip.name = kLevelStrip;
    strip.width = strip.height = kPictureSize;
    strip.originX = strip.originY = kPictureSize / 2.0;
    strip.frames.resize(kLevelStripFrames);
    // The kLevels bound keeps 4n + k inside the strip when the content holds more levels; a
    // picture without a file leaves its frame empty.
    for (int n = 0; n < content.levels() && n < kLevels; ++n)
        for (int k = 0; k < 4; ++k) {
            auto it =
                content.pictureFiles.find(content.pictures[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
            if (it != content.pictureFiles.end()) strip.frames[static_cast<std::size_t>(4 * n + k)] = it->second;
        }
    // The category panel's strip of category 0: its first fifty levels.
    SpriteInfo category = strip;
    // The copy for the category strip must be taken before this move, which gives the contents
    // away.
    catalog.add(std::move(strip));
    category.name = kCategoryStrip;
    category.frames.resize(kCategoryStripFrames);
    catalog.add(std::move(category));
}

}  // namespace kv
