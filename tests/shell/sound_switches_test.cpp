/*
 * Loads a small scene with four buttons and taps them, checking the sprite shown, the static
 * flags, the stored GAME_MUSIC value and the list of clips played. The flag names run crosswise:
 * the effects switch drives AppController::isMusic, while the background music switch drives
 * AppController::isSound. The effects state is also stored; the music state lives in its flag
 * alone. The scripts take up stored and static state when their scene loads, so a test sets
 * starting values before loadSwitches and then taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/log.hpp"
#include "shell/decoration/settings.hpp"
#include "shell/flow/terminate_scene.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/sound/bg_music.hpp"
#include "shell/sound/btn_music_click.hpp"
#include "shell/sound/sound_manager.hpp"

namespace {

using platform::Sprite;

/// A button object: sprite, tap target and audio source with `clip`, at x.
platform::SceneObject& addButton(const char* name, float x, const char* clip, bool loop = false) {
    // The renderer, tap box and audio source are attached before the caller adds its switch
    // script, so the script joins a complete button.
    auto& button = platform::engine().CreateObject(name);
    button.setLocalPosition({x, 0, 0});
    button.addComponent<platform::SpriteRenderer>(Sprite{}, platform::Vec2{2, 2});
    platform::TapTarget::box(button, {2, 2});
    button.addComponent<platform::AudioSource>(clip, loop);
    return button;
}

class SoundSwitchesTest : public ShellTest {
protected:
    // The flag is static and would outlive the test that sets it, leaving the switches of later
    // tests deaf to taps.
    ~SoundSwitchesTest() override { TerminateScene::isRatus = false; }

    // Being static, it passes as a plain function and can build the same buttons again in a second
    // scene. The buttons stand 4 apart with boxes 2 wide, so the first ends at x = -5 and the next
    // begins at -3, and a tap hits one button. The sprites are assigned while building, before the
    // first frame runs.
    static void buildSwitches() {
        auto& music = addButton("BtnMusic", -6, "Music/Background", /*loop=*/true).addComponent<bgMusic>();
        music.On = Sprite::load("Icon/Music/On");
        music.Off = Sprite::load("Icon/Music/Off");
        auto& effects = addButton("BtnSound", -2, "Sound/Click").addComponent<btnMusicClick>();
        effects.On = Sprite::load("Icon/Sound/On");
        effects.Off = Sprite::load("Icon/Sound/Off");
        auto& local = addButton("BtnLocal", 2, "Sound/Pop").addComponent<SoundManager>();
        local.soundOn = Sprite::load("Icon/Sound/On");
        local.soundOff = Sprite::load("Icon/Sound/Off");
        auto& settings = addButton("BtnSettings", 6, "Sound/Click").addComponent<Settings>();
        settings.On = Sprite::load("UI/Switch/On");
        settings.Off = Sprite::load("UI/Switch/Off");
    }
    void loadSwitches() { loadTestScene(buildSwitches); }

    std::string shows(const char* name) { return h.component<platform::SpriteRenderer>(name).sprite.path; }
    // A play counts when both clip and mute state match, so a sample played on a muted source is
    // missing from the count for muted = false.
    int plays(std::string_view clip, bool muted) {
        const auto& played = h.audio().played();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [&](const auto& p) { return p.clip == clip && p.muted == muted; }));
    }
};

TEST_F(SoundSwitchesTest, FirstLaunchHasEffectsAndMusicOn) {
    loadSwitches();
    EXPECT_EQ(shows("BtnSound"), "Icon/Sound/On");
    EXPECT_TRUE(AppController::isMusic);
    EXPECT_EQ(plays("Sound/Click", false), 0) << "turning effects on at start plays no sample";
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/On");
    EXPECT_TRUE(h.component<platform::AudioSource>("BtnMusic").isPlaying());
    // This has to be an ASSERT, because front() on the next line needs at least one entry.
    ASSERT_EQ(plays("Music/Background", false), 1);
    EXPECT_TRUE(h.audio().played().front().loop);
    EXPECT_FALSE(prefs().HasKey("GAME_MUSIC")) << "reading the switch writes nothing";
}

// The stored number is the inverse of the flag: off is written as 1 and on as 0. Switching off is
// silent, and switching on plays one click, so the count goes 0, then 1.
TEST_F(SoundSwitchesTest, TheEffectsSwitchTogglesIsMusicAndWritesItAtOnce) {
    loadSwitches();
    h.tap("BtnSound");
    EXPECT_FALSE(AppController::isMusic);
    EXPECT_EQ(prefs().GetInt("GAME_MUSIC"), 1);
    EXPECT_EQ(shows("BtnSound"), "Icon/Sound/Off");
    EXPECT_EQ(plays("Sound/Click", false), 0);

    h.tap("BtnSound");
    EXPECT_TRUE(AppController::isMusic);
    EXPECT_EQ(prefs().GetInt("GAME_MUSIC"), 0);
    EXPECT_EQ(shows("BtnSound"), "Icon/Sound/On");
    EXPECT_EQ(plays("Sound/Click", false), 1) << "a sample of the effects";
}

TEST_F(SoundSwitchesTest, AStoredOneStartsTheEffectsSwitchOffAndAnyOtherValueOn) {
    struct Case {
        int stored;
        bool effectsOn;
    };
    for (const Case c : {Case{1, false}, Case{0, true}, Case{2, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.stored);
        prefs().SetInt("GAME_MUSIC", c.stored);
        // The flag starts as the opposite of the expected result. For a stored 2 it is set to
        // false and loading must turn it true, so a leftover value cannot pass.
        AppController::isMusic = !c.effectsOn;
        loadSwitches();
        EXPECT_EQ(AppController::isMusic, c.effectsOn);
        EXPECT_EQ(shows("BtnSound"), c.effectsOn ? "Icon/Sound/On" : "Icon/Sound/Off");
        // GetMusic hands back the raw number, so 2 and -1 come back unchanged although they count
        // as on.
        EXPECT_EQ(h.component<btnMusicClick>("BtnSound").GetMusic(), c.stored);
    }
}

// With no preference written, the static isSound is what carries the choice into the next scene.
TEST_F(SoundSwitchesTest, MusicSwitchedOffStaysOffInTheNextSceneForTheRestOfTheRun) {
    loadSwitches();
    h.tap("BtnMusic");
    EXPECT_FALSE(AppController::isSound);
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/Off");
    EXPECT_FALSE(h.component<platform::AudioSource>("BtnMusic").isPlaying());
    EXPECT_FALSE(prefs().HasKey("GAME_MUSIC")) << "the music switch is not kept";

    h.engine().scenes().add(kTestScene + 1, [] {
        scenes::addMainCamera();
        buildSwitches();
    });
    h.load(kTestScene + 1);
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/Off");
    // The list of plays spans both scenes, so a count still at 1 shows that loading the second
    // scene started no audible music.
    EXPECT_EQ(plays("Music/Background", false), 1) << "only the first scene's music ever started";

    h.tap("BtnMusic");
    EXPECT_TRUE(AppController::isSound);
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/On");
    EXPECT_TRUE(h.component<platform::AudioSource>("BtnMusic").isPlaying());
}

TEST_F(SoundSwitchesTest, WhileTheMainMenusBackKeyDialogIsOpenBothSwitchesIgnoreTaps) {
    loadSwitches();
    // Set after loading, so the switches have already started normally and the flag affects the
    // taps alone.
    TerminateScene::isRatus = true;
    h.tap("BtnSound");
    h.tap("BtnMusic");
    EXPECT_TRUE(AppController::isMusic);
    EXPECT_TRUE(AppController::isSound);
    EXPECT_FALSE(prefs().HasKey("GAME_MUSIC"));
    EXPECT_EQ(shows("BtnMusic"), "Icon/Music/On");
}

TEST_F(SoundSwitchesTest, TheLocalMuteButtonMutesOnTheFirstTapAndUnmutesOnTheNext) {
    loadSwitches();
    // The reference stays good through both taps because the scene is not loaded again.
    auto& source = h.component<platform::AudioSource>("BtnLocal");
    h.tap("BtnLocal");
    EXPECT_TRUE(source.mute);
    EXPECT_EQ(shows("BtnLocal"), "Icon/Sound/Off");
    h.tap("BtnLocal");
    EXPECT_FALSE(source.mute);
    EXPECT_EQ(shows("BtnLocal"), "Icon/Sound/On");
    EXPECT_TRUE(AppController::isMusic) << "the local button is not the app's switch";
}

TEST_F(SoundSwitchesTest, TheSettingsButtonShowsItsPressedSpriteOnlyInTheFrameOfTheTap) {
    loadSwitches();
    EXPECT_EQ(shows("BtnSettings"), "UI/Switch/On");
    EXPECT_TRUE(h.logged("abc"));

    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(h.object("BtnSettings").position());
    // Loading has already logged "abc", so the log is emptied to make its absence below speak for
    // the touch frame alone.
    platform::clearDebugLog();
    // The touch is sent by hand because h.tap runs both the press and the release frame, and the
    // pressed sprite would be gone by the time it returned.
    h.engine().input().touchDown(0, {screen.x, screen.y});
    h.step();
    EXPECT_EQ(shows("BtnSettings"), "UI/Switch/Off");
    EXPECT_FALSE(h.logged("abc"));
    h.step(); // still held
    EXPECT_EQ(shows("BtnSettings"), "UI/Switch/On");
    EXPECT_TRUE(h.logged("abc"));
    h.engine().input().touchUp(0, {screen.x, screen.y});
    h.step();
}

} // namespace
