// Audio that plays nothing and remembers what it was asked to play.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace kv {

class SilentAudio : public Audio {
public:
    void play(const std::string& sound) override { played.push_back(sound); }
    void playMusic(const std::string& sound) override {
        music = sound;
        musicStarts.push_back(sound);
    }
    void stopMusic() override { music.clear(); }
    void setGain(const std::string& sound, double g) override { gain[sound] = g; }
    bool musicPlaying() const override { return !music.empty(); }

    std::vector<std::string> played;       // effects, in order
    std::vector<std::string> musicStarts;  // every start of a music loop
    std::string music;                     // what loops now, "" when silent
    std::map<std::string, double> gain;
};

}  // namespace kv
