// The player's own choices: sound effects, music, the language of the game
// and the advertising consent.
#pragma once
#include "core/game_limits.h"

namespace kv {

class PlayerSettings {
public:
    // Sound and music are on at 1; the save file may hold any number.
    int sound() const { return sound_; }
    bool soundOn() const { return sound_ == 1; }
    void setSound(int sound) { sound_ = sound; }
    void toggleSound() { sound_ = sound_ == 0 ? 1 : 0; }

    int music() const { return music_; }
    bool musicOn() const { return music_ == 1; }
    void setMusic(int music) { music_ = music; }
    void toggleMusic() { music_ = music_ == 0 ? 1 : 0; }

    // The language the player chose; a replay in another one leaves it as it is.
    int language() const { return language_; }
    void chooseLanguage(int language) { language_ = language; }

    // What the consent form answered; until it does, ads may be personalised.
    bool nonPersonalisedAds() const { return nonPersonalisedAds_; }
    void setNonPersonalisedAds(bool on) { nonPersonalisedAds_ = on; }

private:
    int sound_ = 0;
    int music_ = 0;
    int language_ = kEnglish;
    bool nonPersonalisedAds_ = false;
};

}  // namespace kv
