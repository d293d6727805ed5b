/*
 * Drives the dialogs by taps and back key presses, on the real board and in small scenes built for
 * one component. Marked panels count themselves in DialogBoxes::openPanels while shown, and
 * AppController::_isDialogue tells the dice and buttons that something is open; the tests check
 * that the two stay in step through opening, closing, stacking and scene changes. Both are
 * process-wide, so a panel that failed to uncount itself would leave the board blocked.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/sound.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/engine/tap_target.hpp"
#include "platform/engine/ui.hpp"
#include "platform/services/app.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/preferences.hpp"
#include "scenes/scene_list.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/dialogs/dialog_on.hpp"
#include "shell/dialogs/exit_dialogue.hpp"
#include "shell/dialogs/quit_app.hpp"
#include "shell/dialogs/quit_dialog_cancel.hpp"
#include "shell/dialogs/restart.hpp"
#include "shell/flow/escape_script.hpp"
#include "support/counting_ads_sdk.hpp"
#include "support/harness.hpp"

namespace {

class BoardDialogs : public ::testing::Test {
protected:
    BoardDialogs() { h.load(scenes::Board); }

    /// The match has ended: the board shows its end-of-match dialog, as the last homecoming does.
    void endMatch() { h.anyObject("GameOverDialogue")->SetActive(true); }
    /// A tap on Red's dice; true when it started a roll.
    bool rollRed() {
        h.tap("DiceRed");
        // The flag goes false when a roll starts. It has to be true before the tap for the result
        // to mean anything, since a flag that is already false also reads as a roll.
        return !AppController::isDiceReadyToRoll;
    }

    Harness h;
};

TEST_F(BoardDialogs, ThePauseDialogStopsTheDiceUntilResumed) {
    h.tap("BtnPause");
    ASSERT_TRUE(h.shown("PauseDialog"));
    EXPECT_TRUE(AppController::_isDialogue);
    EXPECT_FALSE(rollRed());
    h.tap("BtnResume");
    EXPECT_FALSE(h.shown("PauseDialog"));
    EXPECT_FALSE(AppController::_isDialogue);
    EXPECT_TRUE(rollRed());
}

TEST_F(BoardDialogs, TheBackKeyOpensAndClosesThePauseDialog) {
    h.pressBack();
    EXPECT_TRUE(h.shown("PauseDialog"));
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
    // Gives the opening time to finish, so this test covers closing a dialog that is fully open;
    // the next one closes it midway.
    h.step(20);
    h.pressBack();
    EXPECT_FALSE(h.shown("PauseDialog"));
    EXPECT_FALSE(AppController::_isDialogue);
}

TEST_F(BoardDialogs, APauseDialogClosedWhileOpeningIsWholeWhenThePauseButtonShowsIt) {
    for (int openFrames : {1, 2, 10, 19}) {
        SCOPED_TRACE(openFrames);
        // The key is sent by hand, one frame down and then up, so that the number of frames the
        // dialog has been opening is known exactly.
        h.engine().input().backDown();
        h.step();
        h.engine().input().backUp();
        h.step(openFrames);
        // Makes sure the close below really interrupts the opening; at full size the case would
        // prove nothing.
        ASSERT_LT(h.object("PauseDialog").localScale().x, 1);
        h.pressBack();
        ASSERT_FALSE(h.shown("PauseDialog"));
        h.tap("BtnPause");
        ASSERT_TRUE(h.shown("PauseDialog"));
        // The scale reached when the opening was cut short must not be left on the object, or the
        // pause button would show a shrunken dialog.
        EXPECT_EQ(h.object("PauseDialog").localScale(), (platform::Vec3{1, 1, 1}));
        h.tap("BtnResume");
        ASSERT_FALSE(h.shown("PauseDialog"));
    }
}

TEST_F(BoardDialogs, ClosingOneOfTwoOpenDialogsKeepsTheBoardBlocked) {
    h.engine().SendMessage(h.object("Main Camera"), "DB"); // the rate-us prompt
    h.step();
    h.pressBack();
    h.step(20);
    ASSERT_TRUE(h.shown("PauseDialog"));
    // The pause dialog opened although the rate-us prompt was already open, so both are counted.
    // Closing one brings the count to 1, and the board stays blocked until it reaches 0.
    EXPECT_EQ(DialogBoxes::openPanels, 2);
    h.tap("BtnResume");
    EXPECT_FALSE(h.shown("PauseDialog"));
    EXPECT_TRUE(h.shown("RateUsGamePlay"));
    EXPECT_TRUE(AppController::_isDialogue) << "the rate-us prompt is still open";
    EXPECT_FALSE(rollRed());
    h.tap("BtnLaterGamePlay");
    EXPECT_FALSE(AppController::_isDialogue);
    EXPECT_EQ(DialogBoxes::openPanels, 0);
}

TEST_F(BoardDialogs, ClosingTheEndOfMatchDialogLeavesItsTwoChoicesOnTheBoard) {
    // One way to close the dialog, paired with one of the two choices that remain and the scene
    // that choice must load; together the cases cover both ways and both choices.
    struct Case {
        const char* name;
        void (*close)(Harness&);
        const char* choice;
        int scene;
    };
    const Case cases[] = {
        {"close control", [](Harness& h) { h.tap("BtnCloseGameOver"); }, "BtnRestartMatchOver", scenes::Board},
        {"back key", [](Harness& h) { h.pressBack(); }, "BtnHomeMatchOver", scenes::MainMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.load(scenes::Board);
        // rollRed takes a false flag for a roll, so it is set true here to make the later check on
        // the finished board meaningful.
        AppController::isDiceReadyToRoll = true;
        endMatch();
        h.step();
        c.close(h);
        EXPECT_FALSE(h.shown("PauseDialog")) << "nothing opens on top";
        EXPECT_TRUE(h.shown("GameOverDialogue")) << "still closing";
        EXPECT_LT(h.object("GameOverDialogue").localScale().x, 1);
        // Closing shrinks the dialog over several frames before hiding it, and the bar with the
        // choices is looked for after that has ended.
        h.runFor(0.25);
        EXPECT_FALSE(h.shown("GameOverDialogue"));
        ASSERT_TRUE(h.shown("MatchOverBar"));
        EXPECT_FALSE(rollRed()) << "the finished board stays still";
        const platform::Vec3 p = h.object(c.choice).position();
        h.tapWorld({p.x + 3.6f, p.y - 1.1f}); // a corner of the choice
        EXPECT_EQ(h.engine().activeScene(), c.scene);
        EXPECT_FALSE(h.shown("MatchOverBar"));
        EXPECT_FALSE(AppController::_isDialogue);
    }
}

TEST_F(BoardDialogs, ThePauseButtonDoesNothingWhileAnotherDialogIsOpen) {
    AppController::_isDialogue = true; // a marked panel that leaves the pause button uncovered
    h.tap("BtnPause");
    EXPECT_FALSE(h.shown("PauseDialog"));
}

// Restart and Quit game ask first. A second tap where the button was, No and the back key all leave the
// match as it stands, under the pause dialog.
TEST_F(BoardDialogs, RestartAndQuitGameAskBeforeTheyAct) {
    const struct {
        const char* button;
        const char* question;
    } cases[] = {{"Restart", "Restart this match?"}, {"Exit", "Leave this match?"}};
    ASSERT_TRUE(rollRed());
    // A reloaded board creates its objects anew with other ids, so an unchanged id shows that the
    // match was never replaced.
    const std::uint64_t dice = h.object("DiceRed").id();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const std::string button = std::string("Btn") + c.button;
        const std::string confirm = std::string("Confirm") + c.button;
        h.tap("BtnPause");
        h.step(25); // opened whole
        // The pixel is taken while the dialog is at full size and before the question covers it.
        // Tapping this fixed spot later hits whatever lies on top there, which is how a hasty
        // double tap behaves.
        const platform::Vec2 spot = h.pixelOf(button);
        for (const char* answer : {"tap again", "No", "back key"}) {
            SCOPED_TRACE(answer);
            h.tapPixel(spot);
            ASSERT_TRUE(h.shown(confirm));
            EXPECT_EQ(h.object(confirm).findChild("Box")->findChild("Question")->get<platform::TextElement>()->text,
                      c.question);
            if (std::string_view(answer) == "tap again") h.tapPixel(spot);
            else if (std::string_view(answer) == "No") h.tap(button + "No");
            else h.pressBack();
            // This answer leaves the question open on purpose, so it is then closed with No to
            // bring the next round back to the pause dialog, as the other two answers do.
            if (std::string_view(answer) == "tap again") {
                EXPECT_TRUE(h.shown(confirm)) << "the question stays until it is answered";
                h.tap(button + "No");
            }
            EXPECT_FALSE(h.shown(confirm));
            EXPECT_TRUE(h.shown("PauseDialog"));
            EXPECT_EQ(h.object("DiceRed").id(), dice) << "the same match";
            EXPECT_FALSE(platform::App::quitRequested());
        }
        h.pressBack();
        EXPECT_FALSE(h.shown("PauseDialog"));
    }
    EXPECT_FALSE(AppController::_isDialogue);
    // The positive counterpart: the same path with Yes does request quitting, so the false results
    // above are not just a button that does nothing.
    h.tap("BtnPause");
    h.tap("BtnExit");
    h.tap("BtnExitYes");
    EXPECT_TRUE(platform::App::quitRequested());
}

TEST_F(BoardDialogs, RestartLoadsTheBoardAfreshWithNoDialogOpen) {
    ASSERT_TRUE(rollRed());
    const std::uint64_t oldDice = h.object("DiceRed").id();
    h.tap("BtnPause");
    h.tap("BtnRestart");
    h.tap("BtnRestartYes");
    ASSERT_EQ(h.engine().activeScene(), scenes::Board);
    EXPECT_NE(h.object("DiceRed").id(), oldDice) << "a new board";
    EXPECT_FALSE(h.shown("PauseDialog"));
    EXPECT_FALSE(AppController::_isDialogue);
    // The pause dialog and the question were both open when the scene was replaced, so the count
    // reaches 0 only if panels that go with their scene are uncounted too.
    EXPECT_EQ(DialogBoxes::openPanels, 0);
    EXPECT_TRUE(rollRed()) << "the new match takes a roll";
}

TEST_F(BoardDialogs, TheEndOfMatchDialogOffersAnotherMatchOrTheMenu) {
    endMatch();
    h.tap("BtnRestartGameOver");
    EXPECT_EQ(h.engine().activeScene(), scenes::Board);
    EXPECT_FALSE(h.shown("GameOverDialogue"));
    EXPECT_FALSE(AppController::_isDialogue);
    // The restart loaded a new board with its own hidden dialog, so the match has to be ended
    // again before the other choice can be tapped.
    endMatch();
    h.tap("BtnHomeGameOver");
    EXPECT_EQ(h.engine().activeScene(), scenes::MainMenu);
    EXPECT_FALSE(AppController::_isDialogue);
}

TEST(EndOfMatchDialog, AsksForAnAdvertAndPlaysItsSoundWhenSoundEffectsAreOn) {
    for (bool effects : {true, false}) {
        // Declared before the harness, so it is in place while the scenes run and is destroyed
        // after them. Each pass has a new pair, so its counts start from zero.
        CountingAdsSdk ads;
        Harness h;
        h.load(scenes::Splash); // where the advert controller lives
        h.runFor(18);
        h.load(scenes::Board);
        // Set after the scenes have loaded, because a sound switch that starts in a scene writes
        // this flag from the preferences and would undo an earlier value.
        AppController::isMusic = effects;
        h.anyObject("GameOverDialogue")->SetActive(true);
        h.step();
        EXPECT_EQ(ads.counts().interstitialShows, 1);
        // Only the sound depends on the effects switch; the advert is asked for once in both
        // passes.
        EXPECT_EQ(h.audio().audibleCount(art::sound::kHome), effects ? 1 : 0);
        EXPECT_TRUE(AppController::_isDialogue);
    }
}

// Makes a shown panel without a dialog marker; the caller adds one if it should count as open.
// Callers keep pointers to it while creating further objects, so they rely on objects keeping
// their address.
platform::SceneObject& addPanel(const char* name, float x) {
    auto& panel = platform::engine().CreateObject(name);
    panel.setLocalPosition({x, 0, 0});
    return panel;
}

// The tap area is 2 by 2 units around the centre, so a button at x = 6 is hit from 5 to 7.
platform::SceneObject& addButton(const char* name, float x, float y) {
    auto& button = platform::engine().CreateObject(name);
    button.setLocalPosition({x, y, 0});
    platform::TapTarget::box(button, {2, 2});
    return button;
}

TEST(DialogMarkers, TheBackKeyClosesADialogOnPanelAndOnlyIt) {
    Harness h;
    h.loadOwnScene([] {
        addPanel("BackClosable", -5).addComponent<DialogOn>();
        addPanel("Plain", 5).addComponent<DialogBoxes>();
    });
    EXPECT_TRUE(AppController::_isDialogue) << "panels shown when their scene loads count as open";
    EXPECT_EQ(DialogBoxes::openPanels, 2);
    h.pressBack();
    EXPECT_FALSE(h.shown("BackClosable"));
    EXPECT_TRUE(h.shown("Plain"));
    EXPECT_TRUE(AppController::_isDialogue);
    // Hiding a panel directly must uncount it just as a button would; the back key is not the only
    // way down to zero.
    h.object("Plain").SetActive(false);
    EXPECT_FALSE(AppController::_isDialogue);
}

TEST(DialogMarkers, AScenesOpenPanelsStopCountingWhenTheSceneGoes) {
    Harness h;
    h.loadOwnScene([] { addPanel("Plain", 0).addComponent<DialogBoxes>(); });
    ASSERT_TRUE(AppController::_isDialogue);
    // Nothing hides the panel here: its scene is simply replaced, and that alone has to take it
    // off the count.
    h.load(scenes::Rules);
    EXPECT_FALSE(AppController::_isDialogue);
    EXPECT_EQ(DialogBoxes::openPanels, 0);
}

TEST(ExitDialogueButton, OpensItsDialogOrWithIstrueClosesIt) {
    Harness h;
    h.loadOwnScene([] {
        auto& panel = addPanel("Panel", 0);
        panel.addComponent<DialogBoxes>();
        // Hidden while the scene is being built, so the dialog starts closed and the first tap on
        // Open is what counts it.
        panel.SetActive(false);
        addButton("Open", -6, -10).addComponent<ExitDialogue>().Dialogue = &panel;
        auto& close = addButton("Close", 6, -10).addComponent<ExitDialogue>();
        close.Dialogue = &panel;
        close.Istrue = true;
    });
    h.tap("Open");
    EXPECT_TRUE(h.shown("Panel"));
    h.tap("Open");
    EXPECT_TRUE(h.shown("Panel")) << "a second tap keeps it shown";
    // Showing a panel that is already shown must not count it twice, or one close would leave the
    // board blocked.
    EXPECT_EQ(DialogBoxes::openPanels, 1);
    h.tap("Close");
    EXPECT_FALSE(h.shown("Panel"));
    EXPECT_FALSE(AppController::_isDialogue);
    // The panel is already hidden, so this tap shows it and hides it again; the open and the close
    // must cancel out.
    h.tap("Close");
    EXPECT_FALSE(h.shown("Panel")) << "shown and hidden again in one tap";
    EXPECT_FALSE(AppController::_isDialogue);
}

TEST(ExitDialogueButton, ThePressThatOpensADialogNeverActsOnTheControlsItReveals) {
    Harness h;
    h.loadOwnScene([] {
        auto& panel = addPanel("Panel", 0);
        panel.addComponent<DialogBoxes>();
        addButton("Open", 0, 0).addComponent<ExitDialogue>().Dialogue = &panel;
        // Created after the opener, so they run later in the same frame; both lie right over it.
        platform::TapTarget::box(panel, {20, 36}, 5);
        auto& yes = addButton("Yes", 0, 0);
        yes.setParent(&panel);
        // The higher order takes the tap where areas overlap: No at 7, then Yes at 6, then the
        // panel at 5, all above the opener that they cover.
        yes.get<platform::TapTarget>()->order = 6;
        yes.addComponent<mainMenueBtnQuit>();
        auto& no = addButton("No", 0.5f, 0);
        no.setParent(&panel);
        no.get<platform::TapTarget>()->order = 7;
        no.addComponent<QuitDialogCancel>().parent = &panel;
        panel.SetActive(false);
    });
    // Yes spans -1 to 1 and No spans -0.5 to 1.5 across, so x = -0.8 meets Yes alone, while x =
    // 0.9 lies under both and No, with the higher order, is the one on top.
    const platform::Vec3 p = platform::Camera::main()->WorldToScreenPoint({-0.8f, 0.8f, 0}); // Open's corner, under Yes
    const platform::Vec3 q = platform::Camera::main()->WorldToScreenPoint({0.9f, -0.9f, 0}); // its other, under No
    // Repeated because the controls are new to the first opening but have already been shown and
    // hidden by the later ones, and leftovers from that must not let a press through.
    for (int opening = 1; opening <= 3; ++opening) {
        for (const platform::Vec3 at : {p, q}) {
            SCOPED_TRACE(opening);
            h.engine().input().touchDown(0, {at.x, at.y});
            // The touch stays down for a second frame after opening the panel, so the revealed
            // controls see a held press before they see its lift.
            h.step(2);
            h.engine().input().touchUp(0, {at.x, at.y});
            h.step();
            EXPECT_TRUE(h.shown("Panel")) << "neither the press nor its lift answers the dialog";
            EXPECT_FALSE(platform::App::quitRequested());
            // Closed without any press, so the mouse pass starts from the same state as the touch
            // pass.
            h.object("Panel").SetActive(false);
            h.engine().input().pointerDown({at.x, at.y});
            h.step();
            h.engine().input().pointerUp({at.x, at.y});
            h.step();
            EXPECT_TRUE(h.shown("Panel")) << "nor with the mouse";
            EXPECT_FALSE(platform::App::quitRequested());
            h.object("Panel").SetActive(false);
        }
    }
    h.object("Open").SetActive(true);
    h.tap("Open");
    // A fresh press on No does close the dialog, which shows the controls were working all along
    // and merely ignored the opening press.
    h.tap("No");
    EXPECT_FALSE(h.shown("Panel")) << "the next press answers";
}

TEST(RestartButton, LoadsItsSceneOnlyWhileADialogIsOpen) {
    Harness h;
    h.loadOwnScene([] { addButton("Restart", 0, 0).addComponent<Restart>().level = scenes::Rules; });
    h.tap("Restart");
    EXPECT_EQ(h.engine().activeScene(), Harness::kOwnScene);
    // Set by hand with no panel in the scene: the button goes by this flag, not by an actual
    // dialog.
    AppController::_isDialogue = true;
    h.tap("Restart");
    EXPECT_EQ(h.engine().activeScene(), scenes::Rules);
}

/// The back key of a main menu built with `EscapeScript`: its two dialogs and four winner announcements.
class MenuEscapeScript : public ::testing::Test {
protected:
    MenuEscapeScript() {
        h.loadOwnScene([] {
            auto& escape = platform::engine().CreateObject("Escape").addComponent<EscapeScript>();
            escape.isMainMenu = true;
            escape.rateUsDialog = &addPanel("RateUs", 0);
            escape.quitdialog = &addPanel("Quit", 0);
            escape.redWins = &addPanel("RedWins", 0);
            escape.greenWins = &addPanel("GreenWins", 0);
            escape.blueWins = &addPanel("BlueWins", 0);
            escape.yellowWins = &addPanel("YellowWins", 0);
            // The panels are created shown, so they are hidden once all the pointers are set; a
            // test then shows just those it needs.
            for (auto* o : {escape.rateUsDialog, escape.quitdialog, escape.redWins, escape.greenWins, escape.blueWins,
                            escape.yellowWins})
                o->SetActive(false);
        });
    }
    Harness h;
};

TEST_F(MenuEscapeScript, TwoPressesOpenAndCloseTheRateUsDialog) {
    h.pressBack();
    EXPECT_TRUE(h.shown("RateUs"));
    EXPECT_FALSE(h.shown("Quit"));
    h.pressBack();
    EXPECT_FALSE(h.shown("RateUs"));
    EXPECT_EQ(platform::preferences().GetInt("FirstBootUp"), 1);
}

TEST_F(MenuEscapeScript, WithRatedSetItOffersTheQuitDialog) {
    // Written after the scene has loaded, so the script has to look at the preference later than
    // that for the quit dialog to appear.
    platform::preferences().SetInt("Rated", 1);
    h.pressBack();
    EXPECT_TRUE(h.shown("Quit"));
    EXPECT_FALSE(h.shown("RateUs"));
}

TEST_F(MenuEscapeScript, APressWhileAWinnerIsAnnouncedClearsTheAnnouncementsAndOpensNothing) {
    // Two announcements at once, so clearing must not stop at the first one found, and the same
    // press must not go on to open a dialog.
    h.anyObject("BlueWins")->SetActive(true);
    h.anyObject("GreenWins")->SetActive(true);
    h.pressBack();
    for (const char* name : {"RateUs", "Quit", "RedWins", "GreenWins", "BlueWins", "YellowWins"})
        EXPECT_FALSE(h.shown(name)) << name;
}

} // namespace
