/*
 * Plays through launches of the app that share a preferences file, to check that the effects
 * switch survives a restart and that a damaged file does no lasting harm. Each launch builds a new
 * harness and then installs a store backed by that file. The tests tap the real buttons, read the
 * file through a separate store, and look at the recorded sounds, where a muted play is still
 * listed with its muted flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "art/sound.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "shell/sound/btn_music_click.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;
using Played = platform::RecordingAudioOutput::Played;

/// Runs of the app that share one preferences file, as a player's launches do.
class AppRunsTest : public ::testing::Test {
protected:
    // Only the name is chosen here and no file is made, so the first launch of a test finds no
    // stored preferences unless the test writes the file itself.
    AppRunsTest()
        : file_(fs::temp_directory_path() /
                ("tablorix-runs-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt")) {}
    ~AppRunsTest() override {
        // The file-backed store is replaced before the file is removed, so that it is no longer
        // the installed one when later tests run.
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
        fs::remove(file_);
    }

    /// A new launch: fresh process state, and the store read back from the file.
    std::unique_ptr<Harness> launch() {
        // The harness comes first and the file store after it, so that the scenes loaded by the
        // test read and write the file.
        auto run = std::make_unique<Harness>();
        platform::installPreferences(std::make_unique<platform::FilePreferenceStorage>(file_));
        return run;
    }

    // Opens a second store on the same file, so the answer shows what has reached the disk and not
    // what the running app holds in memory.
    int storedInFile(std::string_view key) const {
        return platform::Preferences(std::make_unique<platform::FilePreferenceStorage>(file_)).GetInt(key);
    }

    /// Red, a human, rolls a five and a six, taps its first pawn out of the yard with the five and walks
    /// it with the six; returns what the dice and that pawn played.
    static std::vector<Played> openingMove(Harness& run) {
        run.load(scenes::Board);
        // Sounds played while the board loaded are dropped, so the counts cover the move alone.
        run.audio().clear();
        run.forceDice(5, 6);
        run.tap("DiceRed");
        run.runFor(1.5);
        run.tap("RedPawn0");
        run.runFor(1);
        run.tap("RedPawn0"); // on its start cell now: it opens its die chooser
        run.tap("Die2Button");
        run.runFor(2);
        std::vector<Played> plays;
        for (const Played& p : run.audio().played())
            if (p.owner == "DiceRed" || p.owner == "RedPawn0") plays.push_back(p);
        return plays;
    }

    // Matching on the muted flag separates a sound that was silenced from one that was never
    // played; both would be quiet to a player.
    static int count(const std::vector<Played>& plays, std::string_view clip, bool muted) {
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [&](const Played& p) { return p.clip == clip && p.muted == muted; }));
    }

    fs::path file_;
};

TEST_F(AppRunsTest, EffectsSwitchedOffStayOffAfterARestartAndMuteTheNextMatchsDiceAndPawns) {
    {
        auto first = launch();
        const auto heard = openingMove(*first);
        EXPECT_EQ(count(heard, art::sound::kDiceRoll, /*muted=*/false), 1) << "effects are on at first launch";
        EXPECT_GT(count(heard, art::sound::kStep, /*muted=*/false), 0);

        first->load(scenes::MainMenu);
        first->tap("BtnSound");
        EXPECT_FALSE(AppController::isMusic);
    }
    // The stored value is the reverse of the flag: 1 means effects are off, so isMusic false is
    // saved as 1, and the next start turns that 1 back into false.
    EXPECT_EQ(storedInFile("GAME_MUSIC"), 1);

    auto second = launch();
    EXPECT_TRUE(AppController::isMusic) << "a fresh process starts with effects on until the switch starts";
    second->load(scenes::MainMenu);
    EXPECT_FALSE(AppController::isMusic);
    EXPECT_EQ(second->component<platform::SpriteRenderer>("BtnSound").sprite.path, "Icon/Sound/Off");
    EXPECT_FALSE(second->component<platform::AudioSource>("BtnSound").isPlaying());

    // The board itself has not been loaded in this run before; it must follow the flag that the
    // main menu's switch set from the file.
    const auto heard = openingMove(*second);
    EXPECT_EQ(count(heard, art::sound::kDiceRoll, /*muted=*/true), 1);
    EXPECT_GT(count(heard, art::sound::kStep, /*muted=*/true), 0);
    // With the two checks above, this shows that the sounds were triggered as usual and that none
    // of them was audible.
    EXPECT_EQ(count(heard, art::sound::kDiceRoll, false) + count(heard, art::sound::kStep, false), 0);
}

TEST_F(AppRunsTest, AGarbagePreferencesFileStartsTheAppWithDefaultsAndIsRepairedByTheNextWrite) {
    {
        std::ofstream out(file_, std::ios::binary);
        // The literal is split after the first byte because E is a hexadecimal digit and would
        // otherwise be taken into the escape.
        const char garbage[] = "\x7f"
                               "ELF\x02\x01\x00\x00=GAME_MUSIC=\xff\xfe\nTheme=banana\n\x00\x01";
        // Written by size, since the bytes contain zeros at which a plain string output would
        // stop; sizeof also includes the closing zero.
        out.write(garbage, sizeof garbage);
    }
    auto run = launch();
    run->load(scenes::Splash);
    run->runFor(2.5);
    ASSERT_TRUE(run->shown("BtnSound")) << "the splash went on to the main menu";
    EXPECT_TRUE(AppController::isMusic);
    EXPECT_EQ(run->component<platform::SpriteRenderer>("BtnSound").sprite.path, "Icon/Sound/On");
    EXPECT_EQ(run->component<platform::SpriteRenderer>("Background").sprite.path, "Textures/Theme/0_bg");

    run->tap("BtnTheme");
    run->tap("BtnSound");
    // Both values come back from a fresh read of the file, so the write has replaced the unusable
    // contents with something that can be parsed. The theme went from the default 0 to 1 with one
    // tap.
    EXPECT_EQ(storedInFile("Theme"), 1);
    EXPECT_EQ(storedInFile("GAME_MUSIC"), 1);
}

} // namespace
