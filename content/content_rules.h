// Rules the level content is held to beyond what start-up checks: a full
// game of 400 levels, words that do not repeat, and clues of 1 to 12 words
// that start with a capital and do not give the word away.
#pragma once
#include <string>
#include <vector>

#include "content/content_data.h"

namespace kv {

// One message per broken rule, naming the level and the language; the
// limits on shared pictures below are rules too.
std::vector<std::string> checkContentRules(const ContentData& content, int levelsExpected = kLevels);

// Lower case without accents ("Été" gives "ete"), for comparing words.
std::string foldForComparison(const std::string& text);

// Whether the clue holds the word or its stem.
bool clueGivesWordAway(const std::string& clue, const std::string& word);

// How hard a level is. Three things make a level hard for a player who sees
// four pictures and twelve tiles:
//  - how abstract the word is: 1 a thing you can point at (cat, bottle),
//    2 a class, colour, number, place or action (fruit, red, four, swim),
//    3 a quality, feeling, idea or relation (good, luck, equal);
//  - how rare it is: 1 among a learner's first words (sun, dog), 2 everyday
//    (umbrella, bottle), 3 common but not early (volcano, saddle), 4
//    uncommon (compass, lantern), 5 rare or specialised (anvil). Rarity has
//    the wider scale because later chapters get harder through words a
//    player must dig for, which four pictures can still carry, rather than
//    through abstract words, which they cannot;
//  - its tile load in each language, L + log2 C(12, L) for a word of L
//    letters, over 6: each letter must be found and placed, and the
//    12 - L filler tiles make the choice of which tiles to use harder. The
//    choice peaks at six letters and vanishes at twelve, so the load rises
//    to nine letters and falls after: a long word leaves few fillers.
// Difficulty = abstractness + rarity + tile load averaged over the seven
// languages, from about 3.3 (sun) to about 10.7. The two bands are assigned
// by hand per level in content/data/difficulty.tsv (key, en, abstractness,
// rarity); the en column ties each row to its word, so a reordering that
// leaves a row behind is caught.
struct DifficultyBands {
    int abstractness = 0, rarity = 0;
};
inline constexpr int kMostAbstract = 3, kRarest = 5;
struct DifficultyTable {
    std::vector<std::string> keys, english;
    std::vector<DifficultyBands> bands;
};

// A chapter may be this much easier than the one before and no more.
inline constexpr double kDifficultyDropAllowed = 0.05;

// Reads difficulty.tsv. On a malformed file, returns false with error = "file:line: what".
bool loadDifficultyTable(const std::string& path, DifficultyTable& out, std::string& error);

// (L + log2 C(12, L)) / 6 for a word of L letters (tiles); 0 outside 1..12.
double tileLoad(int letters);

// The difficulty of one level (see above).
double levelDifficulty(const ContentData& content, int level, const DifficultyBands& bands);

// The mean difficulty of each chapter of ten levels.
std::vector<double> chapterDifficulties(const ContentData& content, const std::vector<DifficultyBands>& bands);

// One message per broken rule: a row per level, keys and English words as in
// words.tsv, bands within their scales, and no chapter more than kDifficultyDropAllowed
// easier than the one before it.
std::vector<std::string> checkDifficulty(const ContentData& content, const DifficultyTable& table);

// How much the levels share their pictures. A player who meets a picture in
// many levels learns it as a symbol, and two levels with the same pictures
// read as one puzzle asked twice.
inline constexpr int kMostLevelsPerPicture = 3;
inline constexpr int kMostPicturesShared = 1;
struct PictureReuse {
    std::vector<std::pair<std::string, int>>
        overused;  // pictures in more than kMostLevelsPerPicture levels, and in how many
    std::vector<std::pair<int, int>> sharingPairs;  // levels (0-based) sharing more than kMostPicturesShared pictures
    int reusedPictures = 0;                         // pictures in more than one level
};
PictureReuse pictureReuse(const ContentData& content);

// The mean length in letters (tiles) of each chapter's words in one language.
std::vector<double> chapterWordLengths(const ContentData& content, int language);

}  // namespace kv
