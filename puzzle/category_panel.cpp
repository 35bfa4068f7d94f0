// The category panel.
#include "puzzle/category_panel.h"

#include "content/interface_texts.h"
#include "puzzle/level_pictures.h"
#include "widgets/caption_style.h"

namespace kv {

namespace {
// Thumbnail k of category c, as the panel lays them out: a 2 x 2 block per
// category, pictures 90 apart in reading order.
constexpr double kThumbX[kCategories][4] = {
    {117, 207, 117, 207}, {370, 460, 370, 460}, {117, 207, 117, 207}, {370, 460, 370, 460}};
// Read with the same [category][k] as kThumbX. The blocks centre on the buttons of
// createCategoryPanel(): category 0 averages to (162, 266) and category 3 to (415, 521), so move
// both together.
constexpr double kThumbY[kCategories][4] = {
    {221, 221, 311, 311}, {221, 221, 311, 311}, {476, 476, 566, 566}, {476, 476, 566, 566}};
const char* const kThumbKinds[kCategories][4] = {{"subimg_A01", "subimg_A02", "subimg_A03", "subimg_A04"},
                                                 {"subimg_B01", "subimg_B02", "subimg_B03", "subimg_B04"},
                                                 {"subimg_C01", "subimg_C02", "subimg_C03", "subimg_C04"},
                                                 {"subimg_D01", "subimg_D02", "subimg_D03", "subimg_D04"}};
const char* const kButtonKinds[kCategories] = {"obj_boton1", "obj_boton2", "obj_boton3", "obj_boton4"};
const char* const kNameKeys[kCategories] = {"text7", "text10", "text11", "text12"};
// The strips the shipped game has for categories whose Gcatimg is unset:
// the first fifty levels of category 0; the other categories have no pictures.
const char* const kShippedStrips[kCategories] = {"spr_category_A", "", "", ""};
constexpr int kStripOffset = 200;
constexpr double kThumbScale = 0.5, kPressedThumbScale = 0.45, kRespPressedScale = 0.4;
constexpr int kLayerThumbs = -10, kLayerFrames = -11;  // over the buttons' cards

// The category is passed as the frame's picture index, which is how scaleCategoryPictures() finds
// the frames of a category.
void createFrame(Game& game, int category, double x, double y) {
    auto* f = game.createAt<PictureFrame>(x, y, kLayerFrames, category);
    // A frame the thumbnail's size, so that neighbouring frames meet without overlapping.
    f->sprite = "img_recuadro_thumb";
}

}  // namespace

void scaleCategoryPictures(Game& game, int category, double scale) {
    game.each<CategoryThumbnail>([&](CategoryThumbnail& t) {
        if (t.category() == category) t.scale = scale;
    });
    game.each<PictureFrame>([&](PictureFrame& f) {
        if (f.pictureIndex() == category) f.scale = scale;
    });
}

// The category must be chosen before the screen changes, since the puzzle's answer board takes its
// word from the chosen category. Whether the category is complete is not tested here;
// CategoryButton::action() does that itself.
void startCategory(Game& game, int category) {
    game.state.progress.chooseCategory(category);
    game.gotoScreen(Screen::puzzle);
}

const char* CategoryThumbnail::kind() const { return kThumbKinds[category_][k_]; }

// Replaces the position it was created at with the one from the tables, then makes its own frame
// there.
void CategoryThumbnail::create() {
    x = kThumbX[category_][k_];
    y = kThumbY[category_][k_];
    scale = kThumbScale;
    const std::string& own = state().play.pictureStrip(category_);
    sprite = !own.empty() ? own : kShippedStrips[category_];
    const int n = frameCount();
    // Four frames belong to a level, and the index is shifted back by 200, then wrapped into the
    // strip. C++ keeps the sign of a negative remainder, hence the second + n and % n. In a strip
    // of 200, 3 levels solved and k = 1 give -187, which wraps to 13; 60 solved and k = 0 give 40.
    const long long f = 4LL * state().progress.levelsSolved(category_) + k_ - kStripOffset;
    frame = n > 0 ? static_cast<int>(((f % n) + n) % n) : 0;
    createFrame(game(), category_, x, y);
    // Runs after createFrame() so that the new frame is scaled too. Each thumbnail repeats it for
    // its whole category, which merely sets the same value again.
    scaleCategoryPictures(game(), category_, kThumbScale);
}

// A category with neither its own strip nor a shipped one has an empty sprite name; its frame is a
// separate object and does not depend on this test.
void CategoryThumbnail::draw(Canvas& canvas) {
    if (!sprite.empty()) drawSelf(canvas);
}

const char* CategoryButton::kind() const { return kButtonKinds[category_]; }

CategoryButton::CategoryButton(int category) : category_(category) {
    sprite = "spr_botonb";
    hitImage = "spr_botonb";
    timerCount = 5;
}

bool CategoryButton::complete() const { return state().progress.levelsSolved(category_) >= kCategoryLevels[category_]; }

// Thumbnails and frames are objects of their own, so the button has to shrink them itself;
// onRestored() brings them back from 0.45 to 0.5.
void CategoryButton::onPressed() { scaleCategoryPictures(game(), category_, kPressedThumbScale); }

void CategoryButton::onRestored() { scaleCategoryPictures(game(), category_, kThumbScale); }

// A complete category still reacts to the press, but starts nothing.
void CategoryButton::action() {
    if (!complete()) startCategory(game(), category_);
}

void CategoryButton::draw(Canvas& canvas) {
    drawSelf(canvas);
    const std::string name = interfaceText(game(), kNameKeys[category_]);
    // The level shown is the one to play next: with 7 solved it reads 8.
    const std::string second =
        complete() ? interfaceText(game(), "text9")
                   : interfaceText(game(), "text8") + std::to_string(state().progress.levelsSolved(category_) + 1);
    TextStyle st = captionStyle(game(), "font4");
    st.outline = 0;
    // Black goes first so that the white copy lies over it as the face of the text. The style is
    // captured by reference, so a scale set before the call applies to both copies.
    auto twice = [&](double bx, double by, double wx, double wy, const std::string& s) {
        st.color = kBlack;
        canvas.text(bx, by, s, st);
        st.color = kWhite;
        canvas.text(wx, wy, s, st);
    };
    // Tested before complete(), so a completed category shows the pressed look as well.
    if (pressed) {
        st.scale = 0.9;
        twice(x - 1, y - 95, x - 1, y - 97, name);
        twice(x - 1, y + 97, x - 1, y + 95, second);
    } else if (!complete()) {
        st.color = kWhite;
        st.outline = 4;
        canvas.text(x, y - 105, name, st);
        canvas.text(x, y + 105, second, st);
    } else {
        twice(x + 1, y - 104, x - 1, y - 106, name);
        twice(x + 1, y + 106, x - 1, y + 104, second);
    }
}

void CategoryPanel::press() {
    if (engine().pointerX() < 262 && engine().pointerY() < 391) scaleCategoryPictures(game(), 0, kRespPressedScale);
}

// Runs wherever the finger is lifted, so the pictures recover even if it slid off them; after a
// press elsewhere it sets the scale they already have.
void CategoryPanel::releaseAnywhere() { scaleCategoryPictures(game(), 0, kThumbScale); }

void CategoryPanel::timer(int n) {
    if (n == kStart && blocked == 0) startCategory(game(), category);
}

void CategoryPanel::describe(FieldWriter& out) const {
    out.field("catno", category);
    out.field("bdone", blocked);
}

// Categories run in reading order: c % 2 picks the column and c / 2 the row, so category 2 is at
// the lower left. The thumbnails' zeros are replaced in their create().
void createCategoryPanel(Game& game) {
    game.createAt<CategoryPanel>(kCentreX, 400, 10);
    const double xs[2] = {162, 415}, ys[2] = {266, 521};
    for (int c = 0; c < kCategories; ++c) game.create<CategoryButton>(xs[c % 2], ys[c / 2], c);
    for (int c = 0; c < kCategories; ++c)
        for (int k = 0; k < 4; ++k) game.createAt<CategoryThumbnail>(0, 0, kLayerThumbs, c, k);
}

}  // namespace kv
