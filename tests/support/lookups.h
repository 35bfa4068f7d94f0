// Finding one member of a family of elements by the number it carries, as
// tests and tools name them (oStar3 is the three-star button).
#pragma once
#include "core/game.h"
#include "options/options_panel.h"
#include "outreach/home_links.h"
#include "outreach/review_prompt.h"
#include "puzzle/category_panel.h"
#include "puzzle/level_pictures.h"
#include "puzzle/report_dialog.h"
#include "replay/language_buttons.h"

namespace kv {

// Searches the live game for an element of one type whose own value equals the one asked for,
// through Game::first with a comparing lambda. Nothing is remembered between calls, so a lookup
// repeated after the screen changes sees the new elements. The functions are inline so that
// several test sources can include this header.
inline OptionsSwitch* findOptionsSwitch(Game& game, OptionsSwitch::Setting setting) {
    return game.first<OptionsSwitch>([&](const OptionsSwitch& s) { return s.setting() == setting; });
}
inline SocialButton* findSocialButton(Game& game, SocialButton::Page page) {
    return game.first<SocialButton>([&](const SocialButton& b) { return b.page() == page; });
}
inline RatingStar* findRatingStar(Game& game, int stars) {
    return game.first<RatingStar>([&](const RatingStar& s) { return s.stars() == stars; });
}
inline ReviewAnswer* findReviewAnswer(Game& game, bool yes) {
    return game.first<ReviewAnswer>([&](const ReviewAnswer& a) { return a.yes() == yes; });
}
// Numbers start at 1 here: the caption test asks for 1, 2 and 3, while it asks for categories 0 to
// 3.
inline ReportReason* findReportReason(Game& game, int number) {
    return game.first<ReportReason>([&](const ReportReason& r) { return r.number() == number; });
}
inline CategoryButton* findCategoryButton(Game& game, int category) {
    return game.first<CategoryButton>([&](const CategoryButton& b) { return b.category() == category; });
}
inline LevelPicture* findLevelPicture(Game& game, int k) {
    return game.first<LevelPicture>([k](const LevelPicture& p) { return p.pictureIndex() == k; });
}
inline LanguageButton* findLanguageButton(Game& game, int language) {
    return game.first<LanguageButton>([&](const LanguageButton& b) { return b.language() == language; });
}

}  // namespace kv
