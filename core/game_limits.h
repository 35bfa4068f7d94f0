// How many categories, levels, answer slots and languages the game has, and
// the language codes every table shares.
#pragma once

namespace kv {

inline constexpr int kCategories = 4;
inline constexpr int kSlots = 20;        // capacity of the answer-slot list
inline constexpr int kLevels = 400;      // playable levels of category 0
inline constexpr int kLevelBound = 401;  // upper bound of every level counter
inline constexpr int kLevelsPerChapter = 10;
// The levels each category numbers: it is complete when its counter reaches
// this, and its tables answer "wrong id" for a level past it. Only category 0
// has words; the other three count levels that hold none.
inline constexpr int kCategoryLevels[kCategories] = {kLevels, 50, 50, 50};
inline constexpr int kLanguages = 7;

enum Language : int { kEnglish = 0, kSpanish, kPortuguese, kGerman, kFrench, kItalian, kDutch };

}  // namespace kv
