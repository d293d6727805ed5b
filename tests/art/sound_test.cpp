/*
 * Tests the synthesised clips by measuring their samples. Clips come from synthesise or through an
 * ArtBook, and three helpers turn a window of one into a number: peakOf for loudness, crossingRate
 * for rough pitch and powerAt for the strength of one note. The first takes its window in sample
 * indexes, the other two in seconds.
 */
#include "art/sound.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "art/art_book.hpp"
#include "platform/services/log.hpp"

namespace art {
namespace {

// The range is half open and is cut at the end of the clip, so a partial last window is fine; an
// empty one gives 0. Widening to int first lets -32768 become 32768.
int peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// Sign changes per second over a window: a rough pitch measure.
double crossingRate(const SoundClip& c, double fromSec, double toSec) {
    const auto from = static_cast<std::size_t>(fromSec * c.sampleRate),
               to = static_cast<std::size_t>(toSec * c.sampleRate);
    int changes = 0;
    // Starts one past the window's first sample because each sample is compared with the one
    // before it. A pure tone changes sign twice a period, so 440 Hz gives about 880.
    for (std::size_t i = from + 1; i < to && i < c.samples.size(); ++i)
        if ((c.samples[i - 1] < 0) != (c.samples[i] < 0)) ++changes;
    return changes / (toSec - fromSec);
}

TEST(Sound, EveryClipIsAudibleUnclippedAndClickFree) {
    ArtBook book;
    for (std::string_view name : soundNames()) {
        const SoundClip& clip = book.sound(name);
        SCOPED_TRACE(std::string(name));
        ASSERT_GT(clip.samples.size(), 1000u);
        EXPECT_EQ(clip.sampleRate, 44100);
        const int peak = peakOf(clip.samples, 0, clip.samples.size());
        EXPECT_GT(peak, 8000);                 // loud enough to hear
        EXPECT_LT(peak, 32767);                // never pinned at full scale
        if (name != sound::kMusicBackground) { // effects start and end silent, so they never click
            EXPECT_LT(std::abs(clip.samples.front()), 200);
            EXPECT_LT(std::abs(clip.samples.back()), 200);
        }
    }
}

TEST(Sound, ClipsAreTheSameEveryTime) {
    for (std::string_view name : soundNames()) EXPECT_EQ(synthesise(name).samples, synthesise(name).samples) << name;
}

TEST(Sound, UnknownNameGivesAnEmptyClip) {
    ArtBook book;
    platform::clearDebugLog();
    EXPECT_TRUE(book.sound("Sound/Nothing").samples.empty());
    // The second request must not log again: the whole log has to equal one line.
    book.sound("Sound/Nothing");
    EXPECT_EQ(platform::debugLines(), std::vector<std::string>{"error: art: unknown sound \"Sound/Nothing\""});
}

TEST(Sound, DiceRollIsARattleOfSeparateHits) {
    const SoundClip c = synthesise(sound::kDiceRoll);
    // Count rises of the 5 ms envelope above a third of the peak.
    const int peak = peakOf(c.samples, 0, c.samples.size());
    // 44100 / 200 gives 220 samples after integer division.
    const std::size_t window = static_cast<std::size_t>(c.sampleRate) / 200;
    int hits = 0;
    bool loud = false;
    for (std::size_t i = 0; i < c.samples.size(); i += window) {
        const bool now = peakOf(c.samples, i, i + window) > peak / 3;
        // Counts only the step from quiet to loud, so a hit that fills several windows counts
        // once.
        if (now && !loud) ++hits;
        loud = now;
    }
    EXPECT_GE(hits, 5);
}

// Strength of one frequency over a window (Goertzel's single-bin transform).
double powerAt(const SoundClip& c, double hz, double fromSec, double toSec) {
    const double w = 2 * std::numbers::pi * hz / c.sampleRate, k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (auto i = static_cast<std::size_t>(fromSec * c.sampleRate); i < static_cast<std::size_t>(toSec * c.sampleRate);
         ++i) {
        // The index is not checked against the clip's length, so the window must lie inside the
        // clip.
        const double s0 = c.samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // This squared magnitude grows with the window's length, so results compare only over equal
    // windows.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

TEST(Sound, CaptureFallsInPitch) {
    const SoundClip zap = synthesise(sound::kCapture);
    EXPECT_GT(crossingRate(zap, 0.0, 0.08), 3 * crossingRate(zap, 0.3, 0.38));
}

TEST(Sound, HomeFanfarePlaysCEGCInTurn) {
    const SoundClip fanfare = synthesise(sound::kHome);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (std::size_t struck = 0; struck < 4; ++struck) {
        // Notes start 0.11 s apart. The window opens 15 ms after the strike and closes before the
        // next one: for the third note it runs from 0.235 to 0.315 s, with the fourth at 0.33 s.
        const double at = 0.11 * static_cast<double>(struck) + 0.015;
        std::size_t loudest = 0;
        for (std::size_t n = 1; n < 4; ++n)
            if (powerAt(fanfare, notes[n], at, at + 0.08) > powerAt(fanfare, notes[loudest], at, at + 0.08))
                loudest = n;
        EXPECT_EQ(loudest, struck) << "just after note " << struck << " starts";
    }
}

TEST(Sound, MusicLoopJoinsItsEndToItsStart) {
    const SoundClip music = synthesise(sound::kMusicBackground);
    const double seconds = static_cast<double>(music.samples.size()) / music.sampleRate;
    EXPECT_GE(seconds, 8.0);
    EXPECT_LE(seconds, 16.0);
    const auto& s = music.samples;
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // In a loop the last sample is followed by the first, so their difference must be no larger
    // than a step found inside the clip.
    const int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep);
    EXPECT_LT(seam, 1500);
    // Sound rings across the seam (a pad note carries over), so the join is tested on a live signal.
    EXPECT_GT(peakOf(s, s.size() - 2205, s.size()), 2000);
    EXPECT_GT(peakOf(s, 0, 2205), 2000);
}

} // namespace
} // namespace art
