// A replay: after a win the solved level may be played again in the other
// languages. It holds the language of the word in play and which languages
// this level was solved in.
#pragma once
#include <array>
#include <cstddef>

#include "core/game_limits.h"

namespace kv {

// The numbers are the game's own (`winr`).
enum class ReplayStage : int {
    none = 0,     // no win to replay
    offered = 1,  // the win panel is up: choosing a language starts a replay
    playing = 2,  // a replay is on: choosing a language changes its language
};

class ReplayState {
public:
    // The language of the word in play.
    int wordLanguage() const { return wordLanguage_; }
    void playIn(int language) { wordLanguage_ = language; }

    ReplayStage stage() const { return stage_; }
    void offer() { stage_ = ReplayStage::offered; }
    void begin() { stage_ = ReplayStage::playing; }
    // Back to the player's language, nothing to replay.
    void end(int playerLanguage) {
        wordLanguage_ = playerLanguage;
        stage_ = ReplayStage::none;
    }

    // Whether this level was solved in a language (English for codes outside the table).
    bool completed(int language) const { return completed_[index(language)]; }
    void complete(int language) { completed_[index(language)] = true; }
    void clearCompletions() { completed_.fill(false); }

private:
    static std::size_t index(int language) {
        return language >= 0 && language < kLanguages ? static_cast<std::size_t>(language) : 0;
    }

    int wordLanguage_ = kEnglish;
    ReplayStage stage_ = ReplayStage::none;
    std::array<bool, kLanguages> completed_{};
};

}  // namespace kv
