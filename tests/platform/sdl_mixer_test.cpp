// The SDL mixer: silent without a sound device or for missing files, gains
// that reach the music at once, also before it starts, and a device opened
// in the background that starts the music asked for meanwhile (checked on
// what SDL's disk audio driver actually mixed).
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/mixer.h"
#include "support/env_var.h"
#include "support/harness.h"

namespace kv::sdl {
namespace {

namespace fs = std::filesystem;

// Half a second of a 440 Hz tone as a 16-bit mono WAV file.
void writeTone(const fs::path& path) {
    const std::uint32_t rate = 44100, samples = rate / 2, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

std::vector<char> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void exerciseEverything(Mixer& mixer) {
    mixer.setGain("tap", 0.5);
    mixer.play("tap");
    mixer.playMusic("loop");
    mixer.setGain("loop", 1);
    mixer.stopMusic();
}

TEST(SdlMixer, WithoutASoundDeviceItSaysSoAndStaysSilent) {
    test::EnvVar driver("SDL_AUDIODRIVER", "kv_no_such_driver");
    test::TempDir dir;
    writeTone(dir.file("tap.wav"));
    Mixer mixer;
    EXPECT_NE(mixer.open(dir.path(), {"tap"}, "tap"), "");
    exerciseEverything(mixer);
    mixer.playMusic("tap");
    EXPECT_FALSE(mixer.musicPlaying());
}

TEST(SdlMixer, MissingOrBrokenFilesAreNamedAndOnlyThoseAreSilent) {
    test::EnvVar driver("SDL_AUDIODRIVER", "dummy");
    test::TempDir dir;
    writeTone(dir.file("tap.wav"));
    std::ofstream(dir.file("broken.wav")) << "not a sound";
    Mixer mixer;
    std::string message = mixer.open(dir.path(), {"tap", "gone", "broken"}, "loop");
    for (const char* name : {"gone", "broken", "loop"}) EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_EQ(message.find("tap"), std::string::npos) << message;

    exerciseEverything(mixer);
    mixer.playMusic("loop");
    EXPECT_FALSE(mixer.musicPlaying());
    mixer.playMusic("tap");
    EXPECT_TRUE(mixer.musicPlaying());
    mixer.stopMusic();
    EXPECT_FALSE(mixer.musicPlaying());
}

TEST(SdlMixer, MusicGainAppliesBeforeTheStartAndWhilePlaying) {
    test::TempDir dir;
    writeTone(dir.file("loop.wav"));
    const fs::path output = dir.file("mixed.raw");
    test::EnvVar driver("SDL_AUDIODRIVER", "disk");
    test::EnvVar file("SDL_DISKAUDIOFILE", output.c_str());
    Mixer mixer;
    ASSERT_EQ(mixer.open(dir.path(), {}, "loop"), "");

    mixer.setGain("loop", 0);
    mixer.playMusic("loop");
    EXPECT_TRUE(mixer.musicPlaying());
    SDL_Delay(300);
    std::vector<char> silent = readAll(output);
    ASSERT_GT(silent.size(), 8192u);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](char c) { return c == 0; }));

    mixer.setGain("loop", 1);
    SDL_Delay(300);
    std::vector<char> loud = readAll(output);
    ASSERT_GT(loud.size(), silent.size() + 16384);
    EXPECT_TRUE(
        std::any_of(loud.begin() + static_cast<long>(silent.size()) + 8192, loud.end(), [](char c) { return c != 0; }));
}

// The game's music is Ogg Vorbis, streamed as it plays: it opens with the
// device, starts, and what is mixed is not silence.
TEST(SdlMixer, TheShippedMusicStreamsFromItsOggFile) {
    test::TempDir dir;
    const fs::path output = dir.file("mixed.raw");
    test::EnvVar driver("SDL_AUDIODRIVER", "disk");
    test::EnvVar file("SDL_DISKAUDIOFILE", output.c_str());
    Mixer mixer;
    ASSERT_EQ(mixer.open(std::string(KELVARO_SOURCE_DIR) + "/assets/sounds", {}, "sound_background"), "");
    mixer.playMusic("sound_background");
    EXPECT_TRUE(mixer.musicPlaying());
    // The driver mixes in real time: wait for a quarter second of it, however long a busy machine takes.
    std::vector<char> mixed;
    for (int tries = 0; tries < 1000 && mixed.size() < 44100; ++tries) {
        SDL_Delay(10);
        mixed = readAll(output);
    }
    ASSERT_GE(mixed.size(), 44100u);
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](char c) { return c != 0; }));
    mixer.stopMusic();
    EXPECT_FALSE(mixer.musicPlaying());
}

// In the browser the music is an empty placeholder until the page has
// fetched it: the device opens without complaint, and the music plays once
// the file has come, the first time it is asked for after that.
TEST(SdlMixer, MusicThatArrivesAfterTheDeviceOpenedPlaysWhenItHasCome) {
    test::TempDir dir;
    std::ofstream(dir.file("loop.wav")).close();
    test::EnvVar driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    ASSERT_EQ(mixer.open(dir.path(), {}, "loop"), "");
    mixer.playMusic("loop");
    EXPECT_FALSE(mixer.musicPlaying());  // not here yet
    writeTone(dir.file("loop.wav"));
    mixer.playMusic("loop");
    EXPECT_TRUE(mixer.musicPlaying());
}

// The disk driver writes into a pipe, and cannot open it before the test
// starts reading: until then the device is certainly not open, whatever the
// speed of the machine.
TEST(SdlMixer, OpenedInTheBackgroundItDropsEffectsAndStartsTheMusicOnceOpen) {
    test::TempDir dir;
    writeTone(dir.file("loop.wav"));
    writeTone(dir.file("tap.wav"));
    const fs::path output = dir.file("mixed.pipe");
    ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
    test::EnvVar driver("SDL_AUDIODRIVER", "disk");
    test::EnvVar file("SDL_DISKAUDIOFILE", output.c_str());
    const std::size_t second = 44100 * 2 * 2;  // 16-bit stereo
    std::vector<char> mixed;
    int pipe = -1;
    auto readSome = [&] {
        char buf[4096];
        ssize_t n = ::read(pipe, buf, sizeof buf);
        if (n > 0) mixed.insert(mixed.end(), buf, buf + n);
        return n > 0;
    };
    auto loud = [&](std::size_t from) {
        return std::any_of(mixed.begin() + static_cast<long>(from), mixed.end(), [](char c) { return c != 0; });
    };
    std::string reported;
    std::thread drain;
    {
        Mixer mixer;
        mixer.openInBackground(dir.path(), {"tap"}, "loop", [&](const std::string& why) { reported = why; });
        mixer.setGain("loop", 0);
        mixer.playMusic("loop");
        mixer.play("tap");
        EXPECT_FALSE(mixer.musicPlaying());
        pipe = ::open(output.c_str(), O_RDONLY);  // lets the device open
        ASSERT_GE(pipe, 0);
        while (!mixer.musicPlaying() && mixed.size() < 2 * second && readSome()) {
        }
        EXPECT_TRUE(mixer.musicPlaying());
        // The loop plays at the gain set before it began; the tap was dropped.
        const std::size_t quietUntil = mixed.size() + second / 4;
        while (mixed.size() < quietUntil && readSome()) {
        }
        EXPECT_FALSE(loud(0));
        const std::size_t from = mixed.size();
        mixer.setGain("loop", 1);
        while (!loud(from) && mixed.size() < from + 2 * second && readSome()) {
        }
        EXPECT_TRUE(loud(from));
        // Closing the device waits for its last writes.
        drain = std::thread([&] {
            while (readSome()) {
            }
        });
    }
    drain.join();
    ::close(pipe);
    EXPECT_EQ(reported, "");
}

}  // namespace
}  // namespace kv::sdl
