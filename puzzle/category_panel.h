// The category panel: four category buttons, each framed by the four
// pictures of its category's current level, with the category's name and
// level or "completed". Picking a category that is not complete starts the
// puzzle in it.
#pragma once
#include "widgets/standard_button.h"

namespace kv {

// One of the sixteen thumbnails (subimg_A01 to subimg_D04).
class CategoryThumbnail : public Obj {
public:
    CategoryThumbnail(int category, int k) : category_(category), k_(k) {}
    const char* kind() const override;
    void create() override;
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("frame", frame); }
    int category() const { return category_; }

private:
    int category_, k_;
};

// The button of a category (obj_boton1 to obj_boton4): a standard button
// whose press also shrinks its category's thumbnails and frames.
class CategoryButton : public StandardButton {
public:
    explicit CategoryButton(int category);
    const char* kind() const override;
    void draw(Canvas& canvas) override;
    int category() const { return category_; }

protected:
    void action() override;
    void onPressed() override;
    void onRestored() override;
    bool complete() const;

private:
    int category_;
};

// The panel's image: a press over category 0's quarter shrinks its pictures,
// and its start timer starts the category it holds.
class CategoryPanel : public Obj {
public:
    KV_KIND("img_category_resp")
    CategoryPanel() { sprite = "img_category_resp"; }
    void press() override;
    void releaseAnywhere() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;

    int category = 0;  // catno in dumps: the category its start timer starts
    int blocked = 0;   // bdone in dumps: 1 keeps the start timer from starting it
    static constexpr int kStart = 0;
};

// Sets the scale of a category's four thumbnails and its frame elements.
void scaleCategoryPictures(Game& game, int category, double scale);
// Builds the panel on the current screen.
void createCategoryPanel(Game& game);
// Gcatlvl of a category, Gtgcat = it, then the puzzle screen.
void startCategory(Game& game, int category);

}  // namespace kv
