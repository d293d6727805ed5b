/*
 * Synthesises the game's sounds in code. Each clip function fills a float buffer sample by sample,
 * shaping tones and noise with envelopes, then converts it with toPcm. The kClips table ties names
 * to these functions, and both public functions read it, so a new clip needs only a name and a
 * row. Noise seeds are fixed constants, which keeps a clip identical from one call to the next.
 */
#include "art/sound.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "art/synth.hpp"

namespace art {

namespace {

using synth::kRate;

double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// Adds a decaying burst at `start` seconds: noise through a one-pole high-pass plus a short ringing tone.
void addClack(std::vector<float>& out, double start, float level, double toneHz, synth::Noise& noise) {
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    // A 25th of a second, 40 ms, by which time both decays have all but died away.
    const std::size_t length = kRate / 25;
    float previous = 0, filtered = 0;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const double t = timeOf(i);
        const float n = noise.next();
        // Only changes in the noise get through; a steady input fades by 0.7 per sample, which
        // leaves a bright, dry knock.
        filtered = 0.7f * (filtered + n - previous);
        previous = n;
        // Rising from zero over 0.8 ms avoids a jump at the first sample.
        const auto attack = static_cast<float>(std::min(1.0, t / 0.0008));
        out[first + i] += level * attack *
                          (filtered * static_cast<float>(std::exp(-t / 0.006)) +
                           0.6f * synth::sine(toneHz * t) * static_cast<float>(std::exp(-t / 0.009)));
    }
}

// A rattle: clacks coming closer together and softer, like a die tumbling to rest.
SoundClip diceRoll() {
    std::vector<float> out = synth::silence(0.75f);
    synth::Noise noise(0xD1CE);
    double at = 0.005, gap = 0.085;
    float level = 1.0f;
    for (int hit = 0; hit < 10; ++hit) {
        // The pitch, the burst and the next gap all draw from one noise stream, so an extra draw
        // anywhere alters every later hit.
        addClack(out, at, level, 1700.0 + 900.0 * (0.5 + 0.5 * noise.next()), noise);
        // With noise between -1 and 1 the gap varies by a quarter either way. Even at the longest
        // gaps the last clack starts near 0.57 s, so it fits in the 0.75 s buffer.
        at += gap * (0.75 + 0.5 * (0.5 + 0.5 * noise.next()));
        gap *= 0.86;
        level *= 0.88f;
    }
    return {kRate, synth::toPcm(out, 0.8f)};
}

SoundClip step() {
    std::vector<float> out = synth::silence(0.08f);
    synth::Noise noise(0x57E9);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const auto attack = static_cast<float>(std::min(1.0, t / 0.002));
        // The noise term fades seven times faster than the tone, so it colours only the first
        // moment of the tap.
        out[i] =
            attack * (static_cast<float>(std::exp(-t / 0.014)) * (synth::sine(620 * t) + 0.3f * synth::sine(1240 * t)) +
                      0.15f * noise.next() * static_cast<float>(std::exp(-t / 0.002)));
    }
    return {kRate, synth::toPcm(out, 0.45f)};
}

// A zap falling from high to low, soft-clipped for some bite, fading to nothing.
SoundClip capture() {
    std::vector<float> out = synth::silence(0.5f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double progress = t / 0.5;
        // Phase is summed in turns because the pitch keeps moving; multiplying the current pitch
        // by t would bend the sweep. It falls by equal ratios, from 1400 Hz through about 410 Hz
        // halfway to 120 Hz.
        phase += 1400.0 * std::pow(120.0 / 1400.0, progress) / kRate;
        const auto env = static_cast<float>(std::min(1.0, t / 0.005) * (1.0 - progress) * (1.0 - progress));
        // tanh flattens the peaks, and the last factor wavers between 0.6 and 1 thirty times a
        // second.
        out[i] = env * std::tanh(3.0f * synth::sine(phase)) * (0.8f + 0.2f * synth::sine(30 * t));
    }
    return {kRate, synth::toPcm(out, 0.75f)};
}

// A rising major arpeggio, C E G C, the last note held.
SoundClip homeFanfare() {
    std::vector<float> out = synth::silence(1.2f);
    constexpr std::array<int, 4> kNotes{72, 76, 79, 84};
    for (std::size_t k = 0; k < kNotes.size(); ++k) {
        const double hz = synth::noteHz(kNotes[k]);
        const double start = 0.11 * static_cast<double>(k);
        // The last note starts at 0.33 s and lasts 0.85 s, ending at 1.18 s, just inside the
        // buffer. Earlier notes run on under the ones that follow, hence the += below.
        const double length = k + 1 == kNotes.size() ? 0.85 : 0.4;
        const auto first = static_cast<std::size_t>(std::lround(start * kRate));
        const auto count = static_cast<std::size_t>(std::lround(length * kRate));
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = timeOf(i);
            // The exponential alone never reaches zero, so the final 50 ms ramp down to it.
            const double fadeOut = std::min(1.0, (length - t) / 0.05);
            const auto env = static_cast<float>(std::min(1.0, t / 0.008) * fadeOut * std::exp(-t / (length * 0.45)));
            out[first + i] += env * (0.6f * synth::triangle(hz * t) + 0.4f * synth::sine(2 * hz * t));
        }
    }
    return {kRate, synth::toPcm(out, 0.7f)};
}

// A quick upward blip.
SoundClip pop() {
    std::vector<float> out = synth::silence(0.14f);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The pitch triples from 280 to 840 Hz in the first 50 ms and then holds.
        phase += 280.0 * std::pow(3.0, std::min(1.0, t / 0.05)) / kRate;
        // Three factors: a 3 ms rise, the main decay, and a 10 ms ramp to zero at the end of the
        // buffer.
        const auto env =
            static_cast<float>(std::min(1.0, t / 0.003) * std::exp(-t / 0.035) * std::min(1.0, (0.14 - t) / 0.01));
        out[i] = env * synth::sine(phase);
    }
    return {kRate, synth::toPcm(out, 0.7f)};
}

SoundClip click() {
    std::vector<float> out = synth::silence(0.04f);
    synth::Noise noise(0xC11C);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const auto attack = static_cast<float>(std::min(1.0, t / 0.0005));
        out[i] = attack * (static_cast<float>(std::exp(-t / 0.004)) * synth::sine(2200 * t) +
                           0.4f * noise.next() * static_cast<float>(std::exp(-t / 0.0015)));
    }
    return {kRate, synth::toPcm(out, 0.6f)};
}

SoundClip music() { return {kRate, synth::toPcm(synth::backgroundMusic(), 0.55f)}; }

// Row order is the order soundNames reports.
const std::array<std::pair<std::string_view, SoundClip (*)()>, 7> kClips{{
    {sound::kDiceRoll, diceRoll},
    {sound::kStep, step},
    {sound::kCapture, capture},
    {sound::kHome, homeFanfare},
    {sound::kPop, pop},
    {sound::kClick, click},
    {sound::kMusicBackground, music},
}};

} // namespace

const std::vector<std::string_view>& soundNames() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        n.reserve(std::size(kClips));
        for (const auto& [name, make] : kClips) n.push_back(name);
        return n;
    }();
    return names;
}

SoundClip synthesise(std::string_view name) {
    // The clip is rendered anew on each call and nothing is cached, so a caller that plays it
    // often should keep the result.
    for (const auto& [clipName, make] : kClips)
        if (clipName == name) return make();
    return {};
}

} // namespace art
