/*
 * Checks when an audio source starts and stops its voice as its object is shown or hidden, and how
 * the recording output that stands behind these tests keeps its entries. The sources are made
 * inside a scene builder, and the plays are then counted by the name of the owning object.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/audio.hpp"
#include "support/engine_fixture.hpp"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    platform::AudioSource& addSource(const char* name, bool playOnAwake) {
        auto& source =
            engine.CreateObject(name).addComponent<platform::AudioSource>("Music/Background", /*looping=*/true);
        // Setting this after addComponent is early enough because the scene builder is still
        // running: the component's hooks wait until it returns.
        source.playOnAwake = playOnAwake;
        return source;
    }
    int plays(std::string_view owner) {
        return static_cast<int>(
            std::ranges::count(backend.audio().played(), owner, &platform::RecordingAudioOutput::Played::owner));
    }
};

TEST_F(AudioSourceTest, APlayOnAwakeSourceStartsEachTimeItIsEnabledAndStopsWhenDisabled) {
    engine.scenes().add(1, [this] {
        addSource("Quiet", false);
        addSource("Music", true);
    });
    engine.loadSceneNow(1);
    engine.frame(1 / 60.0f);
    EXPECT_EQ(plays("Quiet"), 0);
    ASSERT_EQ(plays("Music"), 1);
    auto& music = *engine.Find("Music")->get<platform::AudioSource>();
    EXPECT_TRUE(music.isPlaying());

    music.gameObject().SetActive(false);
    EXPECT_FALSE(music.isPlaying());
    music.gameObject().SetActive(true);
    EXPECT_TRUE(music.isPlaying());
    // Being shown again starts a second play; the first one stays in the record, so the count is
    // 2.
    EXPECT_EQ(plays("Music"), 2);
}

TEST_F(AudioSourceTest, ClearingTheRecorderForgetsPlaysButKeepsVoiceIdsApart) {
    platform::RecordingAudioOutput& recorder = backend.audio();
    const int before = recorder.start("Music", "Music/Background", true, 1, false);
    recorder.clear();
    EXPECT_TRUE(recorder.played().empty());
    const int after = recorder.start("Board", "Sound/Dice", true, 1, false);
    // Ids must not start over after clear(), or a caller still holding an old id would mute a
    // newer voice.
    EXPECT_NE(after, before);

    // Muting a voice from before the clear must not touch the one recorded since.
    recorder.setMuted(before, true);
    EXPECT_EQ(recorder.audibleCount("Sound/Dice"), 1);
    recorder.setMuted(after, true);
    EXPECT_EQ(recorder.audibleCount("Sound/Dice"), 0);
    ASSERT_EQ(recorder.played().size(), 1u);
    EXPECT_EQ(recorder.played()[0].owner, "Board");
}

} // namespace
