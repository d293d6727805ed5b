/*
 * Checks an audio output whose device opens later than the first requests for sound. Until then
 * looping sounds are remembered under ids of their own and one-off sounds are dropped with id 0.
 * Opening starts the remembered ones in the order they were requested, and later calls go to the
 * device, including those that use the earlier ids.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/audio_after_start.hpp"
#include "platform/services/audio.hpp"

namespace {

using platform::RecordingAudioOutput;
using platform::sdl::AudioAfterStart;

class AudioAfterStartTest : public ::testing::Test {
protected:
    // Set by the factory below and owned by the audio object, so it is for looking only. Null
    // means the factory has not run yet.
    RecordingAudioOutput* device = nullptr;
    AudioAfterStart audio{[this] {
        auto made = std::make_unique<RecordingAudioOutput>();
        device = made.get();
        return made;
    }};
};

TEST_F(AudioAfterStartTest, MusicStartedBeforeTheDeviceOpensBeginsThenWithItsLatestMuteState) {
    const int music = audio.start("Music", "Music/Background", true, 1, false);
    const int board = audio.start("Board", "Music/Board", true, 1, false);
    const int stopped = audio.start("Menu", "Music/Menu", true, 1, false);
    EXPECT_EQ(audio.start("Dice", "Sound/Dice", false, 1, false), 0) << "a one-off sound before the device is lost";
    EXPECT_NE(music, board);
    audio.setMuted(board, true);
    // Stopped while still waiting, so it must never reach the device: three loops were requested,
    // but two are played below.
    audio.stop(stopped);
    EXPECT_EQ(device, nullptr);

    audio.open();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->played().size(), 2u);
    EXPECT_EQ(device->played()[0].clip, "Music/Background");
    EXPECT_FALSE(device->played()[0].muted);
    EXPECT_EQ(device->played()[1].clip, "Music/Board");
    EXPECT_TRUE(device->played()[1].muted);
    EXPECT_TRUE(device->played()[1].loop);

    // The ids handed out before the device opened still reach its voices.
    audio.setMuted(board, false);
    audio.setMuted(music, true);
    EXPECT_EQ(device->audibleCount("Music/Board"), 1);
    EXPECT_EQ(device->audibleCount("Music/Background"), 0);
}

TEST_F(AudioAfterStartTest, OnceOpenEverySoundGoesStraightToTheDevice) {
    audio.open();
    RecordingAudioOutput* first = device;
    audio.open();
    EXPECT_EQ(device, first) << "the device opens once";
    EXPECT_NE(audio.start("Dice", "Sound/Dice", false, 1, false), 0);
    const int music = audio.start("Music", "Music/Background", true, 1, false);
    audio.setMuted(music, true);
    ASSERT_EQ(device->played().size(), 2u);
    EXPECT_EQ(device->audibleCount("Sound/Dice"), 1);
    EXPECT_EQ(device->audibleCount("Music/Background"), 0);
}

} // namespace
