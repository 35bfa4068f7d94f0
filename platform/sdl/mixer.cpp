// Sounds as decoded chunks: effects on any free channel, the music looping
// on a channel of its own. A sound's gain is its chunk's volume, which the
// mixer applies while mixing, so a change reaches a playing loop at once and
// a gain set before the music starts is already in place when it does.
//
// Opening runs without the lock, so that a frame never waits for the sound
// device; what it opened is handed over under the lock at the end.
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <system_error>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace kv::sdl {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes a line to the terminal for each thing it cannot find (nine on
// a machine without sound) before SDL reports the one failure, which the
// game tells in its own words. SDL has loaded ALSA by now if it uses it.
void quietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsa);
    dlclose(alsa);  // the reference NOLOAD took; SDL keeps the library loaded
}
#endif

int volume(double gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// "" or what went wrong with this sound.
std::string load(const std::string& dir, const std::string& name, Mix_Chunk*& chunk) {
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = dir + "/" + name + ext;
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) continue;
        // Closed here: SDL_mixer 2.6 leaks a stream it was asked to close
        // when the file is not a sound.
        chunk = Mix_LoadWAV_RW(rw, 0);
        SDL_RWclose(rw);
        return chunk ? "" : path + " cannot be read (" + Mix_GetError() + ")";
    }
    return name + " is missing from " + dir;
}

// The music is streamed from its file as it plays: decoded whole, two
// minutes of it would hold about 23 MB and take a moment to decode before
// the first note, which a phone feels. SDL_mixer loops it without a gap.
// An empty file is one the browser's page has still to fetch: "" with no
// music and arriving set, to be opened again when it is first played.
std::string loadStream(const std::string& dir, const std::string& name, Mix_Music*& music, bool& arriving) {
    arriving = false;
    for (const char* ext : {".ogg", ".wav"}) {
        std::string path = dir + "/" + name + ext;
        if (SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb")) {
            const Sint64 size = SDL_RWsize(probe);
            SDL_RWclose(probe);
            if (size == 0) {
                arriving = true;
                return "";
            }
        } else {
            continue;
        }
        music = Mix_LoadMUS(path.c_str());
        return music ? "" : path + " cannot be read (" + Mix_GetError() + ")";
    }
    return name + " is missing from " + dir;
}
}  // namespace

struct Mixer::Impl {
    mutable std::mutex lock;  // between the game's calls and the opener's hand-over
    bool opening = false;     // open() has begun
    bool subsystem = false, device = false;
    std::map<std::string, Mix_Chunk*> sounds;
    Mix_Music* track = nullptr;  // the music opened with the device, streamed
    std::string trackName, trackDir;
    bool trackArriving = false;  // an empty placeholder when the device opened: tried again at the next play
    std::map<std::string, double> gains;
    std::string music;   // what loops now, "" when nothing does
    std::string wanted;  // the music asked for before the device was open
    std::atomic<bool> quitting{false};
#ifndef __EMSCRIPTEN__
    std::thread opener;
#endif

    ~Impl() {
        quitting = true;
#ifndef __EMSCRIPTEN__
        if (opener.joinable()) opener.join();
#endif
        if (device) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            for (auto& s : sounds) Mix_FreeChunk(s.second);
            if (track) Mix_FreeMusic(track);
            Mix_CloseAudio();
        }
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* find(const std::string& name) const {
        auto it = sounds.find(name);
        return device && it != sounds.end() ? it->second : nullptr;
    }

    double gainOf(const std::string& sound) const {
        auto it = gains.find(sound);
        return it == gains.end() ? 1.0 : it->second;
    }

    bool isTrack(const std::string& sound) const { return device && track && sound == trackName; }

    bool looping() const { return Mix_PlayingMusic() || Mix_Playing(kMusicChannel); }

    void setVolume(const std::string& sound, double gain) {
        if (isTrack(sound))
            Mix_VolumeMusic(volume(gain));
        else if (Mix_Chunk* chunk = find(sound))
            Mix_VolumeChunk(chunk, volume(gain));
    }

    void startMusic(const std::string& sound) {
        if (device && trackArriving && sound == trackName) {
            if (loadStream(trackDir, trackName, track, trackArriving).empty() && track) setVolume(sound, gainOf(sound));
        }
        Mix_Chunk* chunk = find(sound);
        if (!chunk && !isTrack(sound)) return;
        if (music == sound && looping()) return;  // already looping: do not restart it
        Mix_HaltChannel(kMusicChannel);
        Mix_HaltMusic();
        const bool started =
            isTrack(sound) ? Mix_PlayMusic(track, -1) == 0 : Mix_PlayChannel(kMusicChannel, chunk, -1) == kMusicChannel;
        if (started)
            music = sound;
        else
            music.clear();
    }

    std::string open(const std::string& dir, const std::vector<std::string>& names, const std::string& musicName) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound: ") + SDL_GetError();
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        quietAlsa();
#endif
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            std::string problem = std::string("no sound: ") + Mix_GetError();
            // Let go of the sound system now rather than at the end.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return problem;
        }
        Mix_AllocateChannels(kChannels);
        Mix_ReserveChannels(1);  // effects never take the music's channel

        std::map<std::string, Mix_Chunk*> loaded;
        std::string problems;
        Mix_Music* stream = nullptr;
        bool arriving = false;
        if (!musicName.empty()) {
            const std::string problem = loadStream(dir, musicName, stream, arriving);
            if (!problem.empty()) problems = problem;
        }
        for (const std::string& name : names) {
            if (name == musicName) continue;
            if (quitting) break;
            if (loaded.count(name)) continue;
            Mix_Chunk* chunk = nullptr;
            std::string problem = load(dir, name, chunk);
            if (chunk) loaded[name] = chunk;
            if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
        }

        std::lock_guard<std::mutex> hold(lock);
        subsystem = device = true;
        sounds = std::move(loaded);
        track = stream;
        trackName = musicName;
        trackDir = dir;
        trackArriving = arriving;
        for (const auto& [name, gain] : gains) setVolume(name, gain);
        if (!wanted.empty()) startMusic(wanted);
        wanted.clear();
        return problems.empty() ? "" : "some sounds will be silent: " + problems;
    }

    // Whether this is the first open asked for.
    bool begin() {
        std::lock_guard<std::mutex> hold(lock);
        if (opening) return false;
        opening = true;
        return true;
    }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}

Mixer::~Mixer() = default;

std::string Mixer::open(const std::string& soundsDir, const std::vector<std::string>& names,
                        const std::string& musicName) {
    if (!impl_->begin()) return "the sound is already open";
    return impl_->open(soundsDir, names, musicName);
}

void Mixer::openInBackground(const std::string& soundsDir, const std::vector<std::string>& names,
                             const std::string& musicName, std::function<void(const std::string&)> report) {
    if (!impl_->begin()) return;
#ifndef __EMSCRIPTEN__
    try {
        impl_->opener = std::thread([m = impl_.get(), soundsDir, names, musicName, report] {
            const std::string problem = m->open(soundsDir, names, musicName);
            if (!problem.empty() && report) report(problem);
            // SDL frees the storage it keeps for a thread only on threads it made itself.
            SDL_TLSCleanup();
        });
        return;
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "kelvaro: cannot open the sound on a thread of its own (%s); opening it now\n", e.what());
    }
#endif
    // The browser build has one thread, and a thread may not be had: the sound opens at once.
    const std::string problem = impl_->open(soundsDir, names, musicName);
    if (!problem.empty() && report) report(problem);
}

void Mixer::play(const std::string& sound) {
    std::lock_guard<std::mutex> hold(impl_->lock);
    if (Mix_Chunk* chunk = impl_->find(sound)) Mix_PlayChannel(-1, chunk, 0);
}

void Mixer::playMusic(const std::string& sound) {
    Impl& m = *impl_;
    std::lock_guard<std::mutex> hold(m.lock);
    if (m.device)
        m.startMusic(sound);
    else
        m.wanted = sound;
}

void Mixer::stopMusic() {
    Impl& m = *impl_;
    std::lock_guard<std::mutex> hold(m.lock);
    if (m.device) {
        Mix_HaltChannel(kMusicChannel);
        Mix_HaltMusic();
    }
    m.music.clear();
    m.wanted.clear();
}

void Mixer::setGain(const std::string& sound, double gain) {
    Impl& m = *impl_;
    std::lock_guard<std::mutex> hold(m.lock);
    m.gains[sound] = gain;
    m.setVolume(sound, gain);
}

bool Mixer::musicPlaying() const {
    const Impl& m = *impl_;
    std::lock_guard<std::mutex> hold(m.lock);
    return m.device && !m.music.empty() && m.looping();
}

}  // namespace kv::sdl
