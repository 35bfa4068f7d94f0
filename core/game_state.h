// The game's shared state, under the names the rest of the game uses.
#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace kv {

inline constexpr int kCategories = 4;
inline constexpr int kSlots = 20;        // capacity of the answer-slot list
inline constexpr int kLevels = 400;      // playable levels of category 0
inline constexpr int kLevelBound = 401;  // upper bound of every level counter
inline constexpr int kLanguages = 7;

// Language codes shared by every table.
enum Language : int { kEnglish = 0, kSpanish, kPortuguese, kGerman, kFrench, kItalian, kDutch };

struct GameState {
    int Gcanplay = 1;  // play gate: the board, pictures and play buttons take input only while 1
    int Gwin = 0;      // 1 only while the win panel builds its solved-word row
    int Gcatno = 4;
    int Gtgcat = 0;                          // current category
    std::array<int, kCategories> Gcatlvl{};  // level counter per category = levels solved
    std::array<int, kCategories> Gimgno{kLevelBound, kLevelBound, kLevelBound, kLevelBound};
    int Glmax = kSlots;
    std::array<std::uint64_t, kSlots> Gmat{};                 // answer slots in word order (element serials, 0 = none)
    std::array<std::array<int, kSlots>, kCategories> Ghat{};  // letters revealed by hints
    int Gscore = 0;
    int Gprize = 0;
    int hinter = 0;  // refund for letters bought with credits in this visit
    int credits = 0;
    int sonido = 0;
    int musica = 0;
    int review = 0;
    int click = 1;  // 1: a picture may be opened; 2: the enlarged view is open
    int back = 0;   // what the back key does next
    int pregunta = 0;
    int image = 0;
    std::array<std::string, kCategories> Gcatimg{};
    int idioma = kEnglish;      // language of the word in play
    int lastidioma = kEnglish;  // the player's language
    int winr = 0;               // replay state
    int english = 0, spanish = 0, portugues = 0, aleman = 0, frances = 0, italiano = 0, holanda = 0;
    int GDPR = 0;
    int Glog = 0;  // developer switch, always 0

    // The current category as an index into the per-category tables, and its
    // level counter (a category outside 0-3 uses the nearest one's).
    int category() const { return Gtgcat < 0 ? 0 : Gtgcat >= kCategories ? kCategories - 1 : Gtgcat; }
    int& levelCounter() { return Gcatlvl[static_cast<std::size_t>(category())]; }
    int levelCounter() const { return Gcatlvl[static_cast<std::size_t>(category())]; }

    // The completion flag of a language code (English for codes outside the table).
    int& completionFlag(int language);
    void clearCompletionFlags() { english = spanish = portugues = aleman = frances = italiano = holanda = 0; }

    // One "name=value" line per variable, arrays comma-separated.
    void dump(std::ostream& out) const;
};

}  // namespace kv
