// Sounds as decoded chunks: effects on any free channel, the music looping
// on a channel of its own. A sound's gain is its chunk's volume, which the
// mixer applies while mixing, so a change reaches a playing loop at once and
// a gain set before the music starts is already in place when it does.
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kv::sdl {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

int volume(double gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)); }
}  // namespace

struct Mixer::Impl {
    bool subsystem = false, device = false;
    std::map<std::string, Mix_Chunk*> sounds;
    std::map<std::string, double> gains;
    std::string music;  // what loops now, "" when nothing does

    ~Impl() {
        if (device) {
            Mix_HaltChannel(-1);
            for (auto& s : sounds) Mix_FreeChunk(s.second);
            Mix_CloseAudio();
        }
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* find(const std::string& name) const {
        auto it = sounds.find(name);
        return device && it != sounds.end() ? it->second : nullptr;
    }

    // "" or what went wrong with this sound.
    std::string load(const std::string& dir, const std::string& name) {
        for (const char* ext : {".wav", ".ogg"}) {
            std::string path = dir + "/" + name + ext;
            SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
            if (!rw) continue;
            // Closed here: SDL_mixer 2.6 leaks a stream it was asked to close
            // when the file is not a sound.
            Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
            SDL_RWclose(rw);
            if (!chunk) return path + " cannot be read (" + Mix_GetError() + ")";
            auto gain = gains.find(name);
            if (gain != gains.end()) Mix_VolumeChunk(chunk, volume(gain->second));
            sounds[name] = chunk;
            return "";
        }
        return name + " is missing from " + dir;
    }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}

Mixer::~Mixer() = default;

std::string Mixer::open(const std::string& soundsDir, const std::vector<std::string>& names,
                        const std::string& musicName) {
    Impl& m = *impl_;
    if (m.subsystem) return "the sound is already open";
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound: ") + SDL_GetError();
    m.subsystem = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return std::string("no sound: ") + Mix_GetError();
    m.device = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);  // effects never take the music's channel

    std::vector<std::string> all = names;
    if (!musicName.empty() && std::find(all.begin(), all.end(), musicName) == all.end()) all.push_back(musicName);
    std::string problems;
    for (const std::string& name : all) {
        if (m.sounds.count(name)) continue;
        std::string problem = m.load(soundsDir, name);
        if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
    }
    return problems.empty() ? "" : "some sounds will be silent: " + problems;
}

void Mixer::play(const std::string& sound) {
    if (Mix_Chunk* chunk = impl_->find(sound)) Mix_PlayChannel(-1, chunk, 0);
}

void Mixer::playMusic(const std::string& sound) {
    Impl& m = *impl_;
    Mix_Chunk* chunk = m.find(sound);
    if (!chunk) return;
    if (m.music == sound && Mix_Playing(kMusicChannel)) return;  // already looping: do not restart it
    Mix_HaltChannel(kMusicChannel);
    if (Mix_PlayChannel(kMusicChannel, chunk, -1) == kMusicChannel)
        m.music = sound;
    else
        m.music.clear();
}

void Mixer::stopMusic() {
    Impl& m = *impl_;
    if (m.device) Mix_HaltChannel(kMusicChannel);
    m.music.clear();
}

void Mixer::setGain(const std::string& sound, double gain) {
    Impl& m = *impl_;
    m.gains[sound] = gain;
    if (Mix_Chunk* chunk = m.find(sound)) Mix_VolumeChunk(chunk, volume(gain));
}

bool Mixer::musicPlaying() const {
    const Impl& m = *impl_;
    return m.device && !m.music.empty() && Mix_Playing(kMusicChannel);
}

}  // namespace kv::sdl
