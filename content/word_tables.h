// The word table and the clue table: long-lived, holding one language at a
// time, refilled by timer 7 for the language current when it fires.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/game.h"

namespace kv {

class LevelTextTable : public Obj {
public:
    void create() override;
    void timer(int n) override;
    void describe(FieldWriter& out) const override;
    // The entry of a level, as stored: category 0 levels 0-399; categories 1-3
    // levels 0-49 hold the empty text; "wrong id" outside a category's range.
    std::string lookup(int category, int level) const;
    int language() const { return language_; }

    static constexpr int kApplyLanguage = 7;

protected:
    virtual const std::vector<std::string>& source(int language) const = 0;

private:
    std::array<std::string, kLevels> entries_{};  // by level
    int language_ = -1;                           // the language last filled in, -1 before the first fill
};

// The word table: the answer word of every level.
class WordTable : public LevelTextTable {
public:
    KV_KIND("obj_idioma2")
protected:
    const std::vector<std::string>& source(int language) const override;
};

// The clue table: the clue text of every level.
class ClueTable : public LevelTextTable {
public:
    KV_KIND("obj_idioma3")
protected:
    const std::vector<std::string>& source(int language) const override;
};

// The word and the clue of a level of a category, in the tables' languages
// (DB_query and DB_query2).
std::string levelWord(const Game& game, int category, int level);
std::string levelClue(const Game& game, int category, int level);

}  // namespace kv
