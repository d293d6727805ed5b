/*
 * Plays clips through `MixerAudioOutput` and then asks SDL_mixer itself what the channel is doing,
 * so the checks do not rest on the output's own word. `start` hands out a voice number,
 * `channelOf` leads from it to the mixer channel, and `setMuted` and `stop` act through the voice.
 * Voice 0 means that nothing plays, and channel -1 that the voice has none. The last two tests
 * cover an engine's audio source and a device that cannot be opened.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_book.hpp"
#include "art/sound.hpp"
#include "platform/engine/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/scoped_env.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/services/audio.hpp"

namespace {

using platform::sdl::MixerAudioOutput;

const std::string kMusic(art::sound::kMusicBackground);
const std::string kClick(art::sound::kClick);

// Runs on SDL's dummy audio driver, which mixes like a real device but plays nothing.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio.open()) << SDL_GetError(); }
    // Declared before `audio`, and both exist before `SetUp` runs, so SDL sees the dummy driver
    // when the device is opened. The old value returns only after `audio` is destroyed.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    MixerAudioOutput audio;
};

TEST_F(SdlAudioTest, VoiceIsAMixerChannelPlayingTheArtBooksClip) {
    const int voice = audio.start("Music", kMusic, true, 1.0f, false);
    ASSERT_NE(voice, 0);
    const int channel = audio.channelOf(voice);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // A volume of -1 asks for the current volume without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    // The chunk holds the whole clip, converted to the device's rate and stereo 16-bit samples.
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    const art::SoundClip& clip = art::ArtBook::shared().sound(kMusic);
    // The clip counts as one sample per moment. For example, 1000 samples at 22050 Hz on a 44100
    // Hz stereo device with 16-bit samples become 1000 * 2 * 2 * 2 = 8000 bytes; the 1% tolerance
    // leaves room for the rounding of the rate conversion.
    const double expectedBytes =
        static_cast<double>(clip.samples.size()) * rate / clip.sampleRate * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    EXPECT_NEAR(static_cast<double>(Mix_GetChunk(channel)->alen), expectedBytes, expectedBytes * 0.01);
}

TEST_F(SdlAudioTest, MutedVoicePlaysAtVolumeZeroAndUnmutesToItsOwnVolume) {
    const int voice = audio.start("Music", kMusic, true, 0.5f, true);
    const int channel = audio.channelOf(voice);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    audio.setMuted(voice, false);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio.setMuted(voice, true);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

// Channels are reused but a voice number must not reach its successor: the second sound gets the
// same channel, and stopping or muting the first voice again has to leave it playing at full
// volume.
TEST_F(SdlAudioTest, StoppingAnEndedVoiceLeavesTheChannelsNextSoundAlone) {
    const int first = audio.start("Music", kMusic, true, 1.0f, false);
    const int channel = audio.channelOf(first);
    audio.stop(first);
    EXPECT_EQ(audio.channelOf(first), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);

    const int second = audio.start("Music", kMusic, true, 1.0f, false);
    EXPECT_EQ(audio.channelOf(second), channel);
    audio.stop(first);
    audio.setMuted(first, true);
    EXPECT_EQ(Mix_Playing(channel), 1);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, ManyVoicesAtOnceAllPlay) {
    constexpr int kVoices = 40; // more than the channels opened at first
    std::vector<int> channels;
    // Looping keeps the earlier clicks on their channels while later ones start, so no two voices
    // may share one.
    for (int i = 0; i < kVoices; ++i) channels.push_back(audio.channelOf(audio.start("Dice", kClick, true, 1, false)));
    std::sort(channels.begin(), channels.end());
    // After sorting, a voice without a channel would stand first as -1, and equal neighbours would
    // make `unique` return an earlier end.
    EXPECT_GE(channels.front(), 0);
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
}

TEST_F(SdlAudioTest, ClipNobodyMadeGivesNoVoice) {
    EXPECT_EQ(audio.start("Nobody", "Sound/NoSuchClip", false, 1, false), 0);
}

TEST_F(SdlAudioTest, AudioSourceMuteReachesItsMixerChannel) {
    platform::Engine engine;
    platform::HeadlessBackend backend(engine);
    auto owned = std::make_unique<MixerAudioOutput>();
    // Taken before the move, since the engine owns the output afterwards.
    MixerAudioOutput& mixer = *owned;
    engine.setAudioOutput(std::move(owned));
    auto& source = engine.CreateObject("Music").addComponent<platform::AudioSource>(kMusic, true);
    backend.step();
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    int channel = -1;
    // The test is not told the source's voice number, so it tries 1 to 99 until one has a channel.
    for (int voice = 1; voice < 100 && channel < 0; ++voice) channel = mixer.channelOf(voice);
    ASSERT_GE(channel, 0);
    source.mute = true;
    backend.step();
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    source.Stop();
    EXPECT_EQ(Mix_Playing(channel), 0);
}

// Without the fixture, whose `SetUp` insists on an opened device. Here opening fails, `start`
// answers 0, and that 0 must be harmless in every later call.
TEST(SdlAudioWithoutDevice, StaysSilentAndKeepsWorking) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    MixerAudioOutput audio;
    EXPECT_FALSE(audio.open());
    const int voice = audio.start("Music", kMusic, true, 1, false);
    EXPECT_EQ(voice, 0);
    audio.setMuted(voice, true);
    audio.stop(voice);
    EXPECT_EQ(audio.channelOf(voice), -1);
}

} // namespace
