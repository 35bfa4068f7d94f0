// The words, clues, pictures and picture credits of every level, read from
// the UTF-8 files in content/data at start-up and checked row by row.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/game_limits.h"

namespace kv {

struct Credit {
    std::string site, author, url;
};

struct ContentData {
    // words[language][level] and clues[language][level], as stored (mixed case).
    std::array<std::vector<std::string>, kLanguages> words, clues;
    // The four picture names of each level, and the file each name is read from.
    std::vector<std::array<std::string, 4>> pictures;
    std::map<std::string, std::string> pictureFiles;
    std::map<std::string, Credit> credits;  // by picture name
    // Interface texts by key ("text16"), one map per language.
    std::array<std::map<std::string, std::string>, kLanguages> texts;
    int levels() const { return static_cast<int>(pictures.size()); }
};

// A tab-separated file: a header line naming the columns, then one row a line.
struct Table {
    std::string file;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  // file line of each row
};

// Reads a table whose first line must be header; false with error =
// "file:line: what is wrong" for a missing file, a wrong header, a row of the
// wrong width, an empty column, or (unless keepSpaces, for texts whose labels
// end in a space on purpose) spaces around a column.
bool readTable(const std::string& path, const std::vector<std::string>& header, Table& t, std::string& error,
               bool keepSpaces = false);

// Column names of the language columns, in language-code order.
extern const std::array<const char*, kLanguages> kLanguageColumns;

// The keys of the interface texts every language must have.
extern const std::vector<std::string> kTextKeys;

// Reads words.tsv, clues.tsv, pictures.tsv, credits.tsv and texts.tsv from dataDir;
// pictures are looked up in picturesDir. On the first broken rule, returns
// false with error = "file:line: what is wrong".
bool loadContent(const std::string& dataDir, const std::string& picturesDir, ContentData& out, std::string& error);

// Whether every character of word is a letter that language writes words with.
bool isWordOfLanguage(const std::string& word, int language, std::string& badCharacter);

}  // namespace kv
