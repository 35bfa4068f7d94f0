// Rules the level content is held to beyond what start-up checks: a full
// game of 400 levels, words that do not repeat, and clues of 1 to 12 words
// that start with a capital and do not give the word away.
#pragma once
#include <string>
#include <vector>

#include "content/content_data.h"

namespace kv {

// One message per broken rule, naming the level and the language.
std::vector<std::string> checkContentRules(const ContentData& content, int levelsExpected = kLevels);

// Lower case without accents ("Été" gives "ete"), for comparing words.
std::string foldForComparison(const std::string& text);

// Whether the clue holds the word or its stem.
bool clueGivesWordAway(const std::string& clue, const std::string& word);

}  // namespace kv
