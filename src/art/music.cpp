#include <array>
#include <cmath>

#include "art/synth.hpp"

namespace art::synth {

namespace {

constexpr double kBeat = 0.75; // 80 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeat * kBeatsPerBar;

// Cmaj7, Am7, Fmaj7, G6 as MIDI notes, root first; the loop falls back from G to C.
constexpr std::array<std::array<int, 4>, 4> kChords{{
    {48, 52, 55, 59},
    {45, 48, 52, 55},
    {41, 45, 48, 52},
    {43, 47, 50, 52},
}};

struct Note {
    double hz = 440, start = 0;
    double attack = 0.01, hold = 0, release = 0.5; // seconds: raised-cosine rise, full level, raised-cosine fall
    double decay = 0;                              // extra exponential decay per second over the whole note
    float level = 0.1f;
    float chorus = 0, octave = 0, tri = 0; // mix of a detuned copy, the octave above and a triangle
};

// Rises and falls along half a cosine: smooth at both ends, so notes never click.
float easeIn(double x) { return 0.5f - 0.5f * sine(0.25 + x / 2); }

// Adds one note into the loop. Samples past the end wrap to the start, so a note ringing over the
// loop point continues in the first bar and the repeat has no seam.
void addNote(std::vector<float>& loop, const Note& n) {
    const double length = n.attack + n.hold + n.release;
    const auto first = static_cast<std::size_t>(std::lround(n.start * kRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kRate));
    Oscillator base(n.hz), detuned(n.hz + 0.7), octave(2 * n.hz);
    const auto fall = static_cast<float>(std::exp(-n.decay / kRate));
    float decay = 1.0f;
    auto envelope = [&n](std::size_t i) {
        const double t = static_cast<double>(i) / kRate;
        if (t < n.attack) return easeIn(t / n.attack);
        if (t < n.attack + n.hold) return 1.0f;
        return t >= n.attack + n.hold + n.release ? 0.0f : 1.0f - easeIn((t - n.attack - n.hold) / n.release);
    };
    // The envelope moves slowly: it is worked out every kBlock samples and followed in a straight line between.
    constexpr std::size_t kBlock = 32;
    float env = envelope(0), slope = 0;
    std::size_t at = first % loop.size();
    for (std::size_t i = 0; i < count; ++i, at = at + 1 == loop.size() ? 0 : at + 1, env += slope) {
        if (i % kBlock == 0) {
            env = envelope(i);
            slope = (envelope(i + kBlock) - env) / kBlock;
        }
        const float phase = base.phase();
        float voice = base.next();
        if (n.chorus != 0) voice += n.chorus * detuned.next();
        if (n.octave != 0) voice += n.octave * octave.next();
        if (n.tri != 0) voice += n.tri * triangle(phase);
        loop[at] += n.level * env * decay * voice;
        decay *= fall;
    }
}

} // namespace

std::vector<float> backgroundMusic() {
    std::vector<float> loop = silence(static_cast<float>(kBar * kChords.size()));
    for (std::size_t bar = 0; bar < kChords.size(); ++bar) {
        const double at = kBar * static_cast<double>(bar);
        const auto& chord = kChords[bar];
        for (int note : chord) // pad: a soft chord an octave up, with a slow swell and a gentle chorus
            addNote(loop, {.hz = noteHz(note + 12),
                           .start = at,
                           .attack = 0.7,
                           .hold = kBar - 0.7,
                           .release = 1.2,
                           .level = 0.06f,
                           .chorus = 1,
                           .octave = 0.25f});
        for (int beat = 0; beat < kBeatsPerBar; beat += 2) // bass on beats one and three
            addNote(loop, {.hz = noteHz(chord[0] - 12),
                           .start = at + beat * kBeat,
                           .attack = 0.03,
                           .hold = 0.2,
                           .release = 2 * kBeat,
                           .decay = 1.2,
                           .level = 0.22f,
                           .octave = 0.2f});
        constexpr std::array<int, 8> kPattern{0, 1, 2, 3, 2, 1, 2, 3}; // plucked arpeggio in eighths
        for (std::size_t step = 0; step < kPattern.size(); ++step)
            addNote(loop, {.hz = noteHz(chord[static_cast<std::size_t>(kPattern[step])] + 24),
                           .start = at + static_cast<double>(step) * kBeat / 2,
                           .attack = 0.006,
                           .release = 1.19,
                           .decay = 4,
                           .level = step % 2 == 0 ? 0.028f : 0.02f,
                           .tri = 1.5f});
    }
    return loop;
}

} // namespace art::synth
