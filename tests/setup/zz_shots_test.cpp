/*
 * Takes the game through its dialogs, line-up, board and warning and writes a picture of each stop
 * to /tmp, for a person to look at. It has no expectations, so a wrong picture does not fail it.
 */
#include <gtest/gtest.h>
#include "platform/preferences.hpp"
#include "platform/sdl/offscreen_target.hpp"
#include "platform/sdl/png_writer.hpp"
#include "platform/sdl/viewport.hpp"
#include "scenes/scene_list.hpp"
#include "support/harness.hpp"
#include "support/setup_walk.hpp"
namespace {
// The viewport must be the target's before rendering, so that the scene is laid out for 720 by
// 1280.
void shot(Harness& h, const char* file) {
    platform::sdl::OffscreenTarget target(720, 1280);
    platform::sdl::useViewport(target.viewport());
    target.render();
    platform::sdl::writePng(target.image(), file);
    (void)h;
}
TEST(ZzShots, Render) {
    Harness h;
    h.load(scenes::MainMenu);
    h.pressBack(); h.step(25); shot(h, "/tmp/setup_rate.png");
    h.pressBack(); h.tap("BtnQuit"); h.step(5); shot(h, "/tmp/setup_quit.png");
    h.load(scenes::Seats);
    setup_walk::chooseSeats(h, {1, 0, 3, 2}); h.step(5); shot(h, "/tmp/setup_lineup.png");
    h.tap("BtnStart"); h.step(30);
    h.runFor(0.5); shot(h, "/tmp/setup_board.png");
    h.tap("BtnPause"); h.step(3); shot(h, "/tmp/setup_pause.png");
    h.tap("BtnResume");
    // Switched on by hand, which spares playing a match to its end.
    h.anyObject("RedWins")->SetActive(true);
    h.anyObject("GameOverDialogue")->SetActive(true); h.step(3); shot(h, "/tmp/setup_gameover.png");
    h.load(scenes::Seats);
    setup_walk::startMatch(h, {1, 3, 3, 3}); h.step(3); shot(h, "/tmp/setup_warning.png");
}
}
