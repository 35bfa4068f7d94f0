// kelvaro_synth: renders the game's sound effects and background loop from
// code, so the sounds need no recording tools and can be regenerated at will.
// Usage: kelvaro_synth OUTPUT_FOLDER   (writes 16-bit PCM mono WAV files)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;

struct Partial {
    double ratio;     // multiple of the note's frequency
    double amp;       // level relative to the fundamental
    double decayMul;  // upper partials die away faster, like a struck bar
};

struct Note {
    double start = 0, length = 0;    // seconds
    double freq = 440, freqEnd = 0;  // freqEnd > 0 glides exponentially towards it
    double amp = 1;
    double attack = 0.003, release = 0.005;  // seconds; ramps keep every edge click-free
    double decay = 0;                        // exponential decay rate, 1/s
    double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
    std::vector<Partial> timbre{{1, 1, 1}};
};

struct Sound {
    int rate;
    std::vector<float> samples;
    Sound(int r, double seconds) : rate(r), samples(static_cast<size_t>(std::ceil(seconds * r)), 0.0f) {}
};

// Raised-cosine ramp from 0 to 1 over [0, width]: no corner at either end.
double ramp(double t, double width) {
    if (width <= 0 || t >= width) return 1;
    if (t <= 0) return 0;
    return 0.5 - 0.5 * std::cos(kPi * t / width);
}

double envelope(const Note& n, double t) {
    return ramp(t, n.attack) * ramp(n.length - t, n.release) * std::exp(-n.decay * t);
}

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void addNote(Sound& s, const Note& n) {
    const size_t first = static_cast<size_t>(std::lround(n.start * s.rate));
    const size_t count = static_cast<size_t>(n.length * s.rate);
    std::vector<double> phase(n.timbre.size(), 0.0);
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.rate;
        double f = n.freq;
        if (n.freqEnd > 0) f = n.freq * std::pow(n.freqEnd / n.freq, t / n.length);
        if (n.vibratoDepth > 0) f *= 1 + n.vibratoDepth * std::sin(2 * kPi * n.vibratoHz * t);
        const double env = envelope(n, t);
        double v = 0;
        for (size_t p = 0; p < n.timbre.size(); ++p) {
            const Partial& part = n.timbre[p];
            const double pf = f * part.ratio;
            if (pf >= s.rate / 2.0) continue;  // above Nyquist it would alias into a whine
            phase[p] += 2 * kPi * pf / s.rate;
            v += part.amp * std::pow(env, part.decayMul) * std::sin(phase[p]);
        }
        s.samples[first + i] += static_cast<float>(n.amp * v);
    }
}

// A short burst of low-passed noise: the "body" of a click or pop.
void addNoiseBurst(Sound& s, double start, double length, double amp, double cutoffHz, double decay) {
    const size_t first = static_cast<size_t>(std::lround(start * s.rate));
    const size_t count = static_cast<size_t>(length * s.rate);
    const double alpha = 1 - std::exp(-2 * kPi * cutoffHz / s.rate);
    uint32_t seed = 0x9E3779B9u;  // fixed, so every build writes identical files
    double lp = 0;
    Note shape;
    shape.length = length;
    shape.attack = 0.001;
    shape.release = 0.004;
    shape.decay = decay;
    for (size_t i = 0; i < count && first + i < s.samples.size(); ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        const double white = seed / 2147483648.0 - 1.0;
        lp += alpha * (white - lp);
        s.samples[first + i] += static_cast<float>(amp * lp * envelope(shape, static_cast<double>(i) / s.rate));
    }
}

void normalise(Sound& s, double peakDbfs) {
    float peak = 0;
    for (float v : s.samples) peak = std::max(peak, std::fabs(v));
    if (peak <= 0) return;
    const float gain = static_cast<float>(std::pow(10.0, peakDbfs / 20.0) / peak);
    for (float& v : s.samples) v *= gain;
}

void putLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& path, const Sound& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(s.samples.size() * 2);
    out.write("RIFF", 4);
    putLE(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putLE(out, 16, 4);  // PCM fmt chunk size
    putLE(out, 1, 2);   // PCM
    putLE(out, 1, 2);   // mono
    putLE(out, static_cast<uint32_t>(s.rate), 4);
    putLE(out, static_cast<uint32_t>(s.rate * 2), 4);  // bytes per second
    putLE(out, 2, 2);                                  // bytes per frame
    putLE(out, 16, 2);                                 // bits per sample
    out.write("data", 4);
    putLE(out, dataBytes, 4);
    for (float v : s.samples) {
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        putLE(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

const std::vector<Partial> kBell{{1, 1, 1}, {2, 0.35, 1.6}, {3, 0.12, 2.2}, {4.2, 0.06, 3.0}};
const std::vector<Partial> kBrass{{1, 1, 1}, {2, 0.5, 1.2}, {3, 0.3, 1.4}, {4, 0.15, 1.7}, {5, 0.08, 2.0}};
const std::vector<Partial> kPad{{1, 1, 1}, {2, 0.18, 1}, {3, 0.05, 1}};

// Letter dropping into a slot: a rounded pop that falls in pitch.
Sound dropPop() {
    Sound s(kEffectRate, 0.06);
    Note n;
    n.length = 0.06;
    n.freq = 880;
    n.freqEnd = 420;
    n.decay = 45;
    n.attack = 0.002;
    n.release = 0.008;
    n.timbre = {{1, 1, 1}, {2, 0.2, 2}};
    addNote(s, n);
    addNoiseBurst(s, 0, 0.012, 0.35, 2500, 250);
    normalise(s, -3);
    return s;
}

// Letter taken back out of a slot: lower and shorter than the drop.
Sound takeBackTick() {
    Sound s(kEffectRate, 0.05);
    Note n;
    n.length = 0.05;
    n.freq = 520;
    n.freqEnd = 300;
    n.decay = 70;
    n.attack = 0.002;
    n.release = 0.006;
    n.timbre = {{1, 1, 1}, {3, 0.1, 2}};
    addNote(s, n);
    addNoiseBurst(s, 0, 0.008, 0.25, 1500, 400);
    normalise(s, -3);
    return s;
}

// A full row that is wrong: a short double buzz. Its fundamental stays low
// enough to read as "no", and strong overtones carry it above 400 Hz, where a
// phone's small speaker plays it: a buzz felt more than heard is lost there.
Sound wrongBuzz() {
    Sound s(kEffectRate, 0.26);
    for (double start : {0.0, 0.13}) {
        Note n;
        n.start = start;
        n.length = 0.11;
        n.freq = 220;
        n.freqEnd = 185;
        n.decay = 5;
        n.attack = 0.006;
        n.release = 0.03;
        n.timbre = {{1, 1, 1}, {2, 0.8, 1.1}, {3, 0.8, 1.2}, {4, 0.55, 1.4}, {5, 0.5, 1.5}, {7, 0.3, 1.8}};
        addNote(s, n);
    }
    normalise(s, -4);
    return s;
}

// Menu button: a crisp, neutral click.
Sound uiClick() {
    Sound s(kEffectRate, 0.04);
    Note n;
    n.length = 0.04;
    n.freq = 1400;
    n.freqEnd = 1000;
    n.decay = 110;
    n.attack = 0.001;
    n.release = 0.005;
    n.timbre = {{1, 1, 1}, {2, 0.3, 1.5}};
    addNote(s, n);
    addNoiseBurst(s, 0, 0.006, 0.4, 5000, 600);
    normalise(s, -3);
    return s;
}

// Hint revealed: two bell notes a fifth apart.
Sound hintChime() {
    Sound s(kEffectRate, 0.25);
    const double starts[] = {0.0, 0.09};
    const int notes[] = {88, 95};  // E6, B6
    for (int i = 0; i < 2; ++i) {
        Note n;
        n.start = starts[i];
        n.length = 0.25 - starts[i];
        n.freq = midiToHz(notes[i]);
        n.decay = 14;
        n.attack = 0.003;
        n.release = 0.04;
        n.amp = i == 0 ? 0.8 : 1.0;
        n.timbre = kBell;
        addNote(s, n);
    }
    normalise(s, -3);
    return s;
}

// Puzzle solved: a rising C major arpeggio landing on a held chord with sparkles.
Sound victoryFanfare() {
    const double total = 1.2;
    Sound s(kEffectRate, total);
    const int arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        Note n;
        n.start = 0.11 * i;
        n.length = 0.26;
        n.freq = midiToHz(arpeggio[i]);
        n.decay = 6;
        n.attack = 0.006;
        n.release = 0.06;
        n.amp = 0.55;
        n.timbre = kBrass;
        addNote(s, n);
    }
    const double chordStart = 0.44;
    for (int midi : arpeggio) {
        Note n;
        n.start = chordStart;
        n.length = total - chordStart;
        n.freq = midiToHz(midi);
        n.decay = 2.2;
        n.attack = 0.01;
        n.release = 0.3;
        n.amp = 0.4;
        n.vibratoHz = 5.5;
        n.vibratoDepth = 0.004;
        n.timbre = kBrass;
        addNote(s, n);
    }
    const int sparkles[] = {88, 91, 96};  // E6 G6 C7
    for (int i = 0; i < 3; ++i) {
        Note n;
        n.start = chordStart + 0.08 * i;
        n.length = 0.45;
        n.freq = midiToHz(sparkles[i]);
        n.decay = 9;
        n.release = 0.1;
        n.amp = 0.3;
        n.timbre = kBell;
        addNote(s, n);
    }
    normalise(s, -3);
    return s;
}

// Calm 3/4 loop in C major: I-vi-IV-V-I-vi-ii-V, soft pad, bass and a bell melody.
// 100 bpm at 22050 Hz is exactly 13230 samples a beat; 8 bars = 24 beats = 14.4 s.
// The last chord releases and the melody rests before the end, so the loop
// point sits in near silence and repeats without a click.
// The background music: a calm waltz in C, 3/4 at 100 bpm, 72 bars (about
// 2 min 10 s) in nine sections of eight bars, A A' B B' C A'' B'' C' A, so
// that an hour of play hears it loop about 28 times and never the same
// phrase twice in a row. It is rendered as if it were already looping: what
// rings past the last bar is laid over the first, so the join is as smooth
// as any bar line inside it.
Sound backgroundLoop() {
    const double beat = 60.0 / 100.0;
    const int beatsPerBar = 3;
    const double barLen = beat * beatsPerBar;
    using Chord = std::array<int, 3>;
    using Progression = std::array<Chord, 8>;
    const Progression home = {{{60, 64, 67},
                               {57, 60, 64},
                               {53, 57, 60},
                               {55, 59, 62},
                               {60, 64, 67},
                               {57, 60, 64},
                               {50, 53, 57},
                               {55, 59, 62}}};
    const Progression lift = {{{53, 57, 60},
                               {55, 59, 62},
                               {52, 55, 59},
                               {57, 60, 64},
                               {50, 53, 57},
                               {55, 59, 62},
                               {60, 64, 67},
                               {55, 60, 62}}};
    const Progression shade = {{{57, 60, 64},
                                {52, 55, 59},
                                {53, 57, 60},
                                {48, 52, 55},
                                {50, 53, 57},
                                {57, 60, 64},
                                {53, 57, 60},
                                {55, 59, 62}}};
    struct MelodyNote {
        int bar, beat, beats, midi;
    };
    const std::vector<MelodyNote> tuneA = {
        {0, 0, 2, 76}, {0, 2, 1, 74}, {1, 0, 2, 72}, {1, 2, 1, 76}, {2, 0, 2, 81}, {2, 2, 1, 79},
        {3, 0, 3, 74}, {4, 0, 1, 76}, {4, 1, 1, 79}, {4, 2, 1, 84}, {5, 0, 2, 81}, {5, 2, 1, 76},
        {6, 0, 1, 77}, {6, 1, 1, 81}, {6, 2, 1, 79}, {7, 0, 2, 74},
    };
    const std::vector<MelodyNote> tuneB = {
        {0, 0, 1, 72}, {0, 1, 1, 77}, {0, 2, 1, 81}, {1, 0, 2, 79}, {1, 2, 1, 74}, {2, 0, 2, 76},
        {2, 2, 1, 79}, {3, 0, 3, 76}, {4, 0, 1, 77}, {4, 1, 1, 74}, {4, 2, 1, 77}, {5, 0, 2, 79},
        {5, 2, 1, 83}, {6, 0, 2, 84}, {6, 2, 1, 79}, {7, 0, 3, 76},
    };
    const std::vector<MelodyNote> tuneC = {
        {0, 0, 3, 76}, {1, 0, 2, 71}, {1, 2, 1, 74}, {2, 0, 3, 72}, {3, 1, 2, 67}, {4, 0, 2, 69},
        {4, 2, 1, 72}, {5, 0, 3, 76}, {6, 0, 2, 77}, {6, 2, 1, 76}, {7, 0, 3, 74},
    };
    struct Section {
        const Progression* chords;
        const std::vector<MelodyNote>* tune;
        int transpose;  // the tune's octave step, in semitones
        bool arpeggio;  // a quiet music-box figure of the chord in eighths
        bool counter;   // a second voice a sixth below the tune
        double melodyAmp;
    };
    const Section sections[] = {
        {&home, &tuneA, 0, false, false, 0.22},  {&home, &tuneA, 0, true, false, 0.20},
        {&lift, &tuneB, 0, false, false, 0.22},  {&lift, &tuneB, 0, true, true, 0.20},
        {&shade, &tuneC, 0, false, false, 0.18}, {&home, &tuneA, 12, true, false, 0.14},
        {&lift, &tuneB, 0, true, true, 0.20},    {&shade, &tuneC, 12, true, false, 0.13},
        {&home, &tuneA, 0, false, true, 0.22},
    };
    const int bars = static_cast<int>(std::size(sections)) * 8;
    const double total = barLen * bars;
    const double tail = 3;  // what rings past the end, folded onto the start
    Sound s(kMusicRate, total + tail);

    for (int section = 0; section < static_cast<int>(std::size(sections)); ++section) {
        const Section& sec = sections[section];
        const double at = section * 8 * barLen;
        for (int b = 0; b < 8; ++b) {
            const Chord& chord = (*sec.chords)[static_cast<std::size_t>(b)];
            for (int midi : chord)
                for (double detune : {-0.0025, 0.0025}) {
                    Note n;
                    n.start = at + b * barLen;
                    n.length = barLen + 0.7;  // rings into the next chord's attack
                    n.freq = midiToHz(midi) * (1 + detune);
                    n.attack = 0.35;
                    n.release = 0.7;
                    n.amp = 0.12;
                    n.timbre = kPad;
                    addNote(s, n);
                }
            Note bass;
            bass.start = at + b * barLen;
            bass.length = barLen;
            bass.freq = midiToHz(chord[0] - 12);
            bass.attack = 0.02;
            bass.release = 0.4;
            bass.decay = 1.2;
            bass.amp = 0.3;
            bass.timbre = {{1, 1, 1}, {2, 0.25, 1.3}};
            addNote(s, bass);
            if (sec.arpeggio) {
                const int figure[6] = {0, 1, 2, 1, 2, 1};  // up and back over the chord, an octave up
                for (int e = 0; e < 6; ++e) {
                    Note n;
                    n.start = at + b * barLen + e * beat / 2;
                    n.length = beat / 2 + 0.25;
                    n.freq = midiToHz(chord[static_cast<std::size_t>(figure[e])] + 12);
                    n.attack = 0.005;
                    n.release = 0.2;
                    n.decay = 5;
                    n.amp = e == 0 ? 0.075 : 0.055;
                    n.timbre = kBell;
                    addNote(s, n);
                }
            }
        }
        for (const MelodyNote& m : *sec.tune) {
            Note n;
            n.start = at + m.bar * barLen + m.beat * beat;
            n.length = m.beats * beat;
            n.freq = midiToHz(m.midi + sec.transpose);
            n.attack = 0.01;
            n.release = 0.15;
            n.decay = 2.5;
            n.amp = sec.melodyAmp;
            n.timbre = kBell;
            addNote(s, n);
            if (sec.counter) {
                n.freq = midiToHz(m.midi - 9);
                n.amp = sec.melodyAmp * 0.45;
                n.decay = 2;
                addNote(s, n);
            }
        }
    }
    const std::size_t loop = static_cast<std::size_t>(std::ceil(total * s.rate));
    for (std::size_t i = loop; i < s.samples.size(); ++i) s.samples[i - loop] += s.samples[i];
    s.samples.resize(loop);
    normalise(s, -13);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argc > 0 ? argv[0] : "kelvaro_synth");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "kelvaro_synth: cannot use folder %s: %s\n", argv[1],
                     ec ? ec.message().c_str() : "not a directory");
        return 1;
    }
    const std::pair<const char*, std::function<Sound()>> sounds[] = {
        {"sound_button2.wav", dropPop},        {"sound_button3.wav", takeBackTick},
        {"sound_button.wav", uiClick},         {"sound_correct2.wav", hintChime},
        {"sound_victory.wav", victoryFanfare}, {"sound_background.wav", backgroundLoop},
        {"sound_wrong.wav", wrongBuzz},
    };
    int failures = 0;
    for (const auto& [name, make] : sounds) {
        const std::filesystem::path path = folder / name;
        if (writeWav(path, make())) {
            std::printf("wrote %s\n", path.string().c_str());
        } else {
            std::fprintf(stderr, "kelvaro_synth: cannot write %s\n", path.string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
