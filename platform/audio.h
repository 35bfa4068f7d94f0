// Sound effects and the looping music, by name.
#pragma once
#include <string>

namespace kv {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const std::string& sound) = 0;
    virtual void playMusic(const std::string& sound) = 0;  // loops until stopped
    virtual void stopMusic() = 0;
    // Gain of one sound from 0 to 1; for the music it applies at once, also
    // before the music starts.
    virtual void setGain(const std::string& sound, double gain) = 0;
    virtual bool musicPlaying() const = 0;
};

}  // namespace kv
