// The sections and keys of save.ini. Progress lives in [SAVE], the player's
// settings and counters in [GLOBALES].
#pragma once
#include "core/game_limits.h"

namespace kv::save_keys {

inline constexpr const char* kProgress = "SAVE";
inline constexpr const char* kGlobals = "GLOBALES";

// Level counters of the four categories, in [SAVE].
inline constexpr const char* kCategoryCounter[kCategories] = {"CAT1", "CAT2", "CAT3", "CAT4"};
inline constexpr const char* kScore = "score";  // [SAVE]

// In [GLOBALES].
inline constexpr const char* kCredits = "credits";
inline constexpr const char* kSound = "sonido";
inline constexpr const char* kMusic = "musica";
inline constexpr const char* kReview = "review";

}  // namespace kv::save_keys
