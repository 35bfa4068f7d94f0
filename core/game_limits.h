// How many categories, levels, answer slots and languages the game has, and
// the language codes every table shares.
#pragma once

namespace kv {

inline constexpr int kCategories = 4;
inline constexpr int kSlots = 20;        // capacity of the answer-slot list
inline constexpr int kLevels = 400;      // playable levels of category 0
inline constexpr int kLevelBound = 401;  // upper bound of every level counter
inline constexpr int kLanguages = 7;

enum Language : int { kEnglish = 0, kSpanish, kPortuguese, kGerman, kFrench, kItalian, kDutch };

}  // namespace kv
