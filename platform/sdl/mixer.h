// Sound effects and the looping music through SDL_mixer. Without a sound
// device, or for sounds whose files are missing, it plays nothing and the
// game goes on silently. Every method may be called while the sound opens
// on a thread of its own.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace kv::sdl {

class Mixer : public Audio {
public:
    Mixer();
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Opens the sound device and loads "<soundsDir>/<name>.wav" (or .ogg) for
    // each name, and opens the music ("<musicName>.ogg" or .wav) to stream
    // as it plays. "" when all went well, else a message naming what is
    // missing; whatever did load still plays.
    std::string open(const std::string& soundsDir, const std::vector<std::string>& names, const std::string& musicName);
    // Opens as open() does on a thread of its own, so that the first frame
    // need not wait for the sound device. Until it is open, effects are
    // dropped and the music last asked for starts once it is. A message from
    // open() goes to report, on that thread.
    void openInBackground(const std::string& soundsDir, const std::vector<std::string>& names,
                          const std::string& musicName, std::function<void(const std::string&)> report);

    void play(const std::string& sound) override;
    void playMusic(const std::string& sound) override;
    void stopMusic() override;
    void setGain(const std::string& sound, double gain) override;
    bool musicPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kv::sdl
