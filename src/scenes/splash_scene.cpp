/*
 * Builds the opening screen: background, logo, tagline and loading line, plus an object that runs
 * `SplashScript`. The shell services add further decorations before the landscape spots are
 * applied.
 */
#include "platform/engine/engine.hpp"
#include "scenes/scene_common.hpp"
#include "scenes/scene_layout.hpp"
#include "scenes/scene_list.hpp"
#include "scenes/shell_services.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/flow/splash_script.hpp"

namespace scenes {
namespace {

namespace text {
constexpr std::string_view kTagline = "Race all four pawns home";
constexpr std::string_view kLoading = "Loading...";
} // namespace text

// "LoadingDie" and "Sparkle" are made by `addShellServices`, so that call must come before
// `layOut`. The die shares the loading line's height, and the sparkle the logo's, in both
// arrangements.
constexpr Spot kLandscape[] = {
    {"Logo", {0, 3.6f}},    {"Tagline", {0, -0.6f}}, {"Loading", {0, -7.2f}}, {"LoadingDie", {-3.6f, -7.2f}},
    {"Sparkle", {0, 3.6f}},
};

} // namespace

void buildSplash() {
    addMainCamera();
    addGameManager();
    ui::background(art::sprite::kSplashBackground);
    ui::sprite("Logo", nullptr, {0, 4}, art::sprite::kUiLogo, {17, 5.3f}, ui::kContentOrder);
    ui::label("Tagline", nullptr, {0, -0.4f}, text::kTagline, 1.1f, ui::kContentOrder, platform::Color::white(), true);
    ui::label("Loading", nullptr, {0, -12}, text::kLoading, 0.8f, ui::kContentOrder,
              ui::tint(art::palette::kWhite, 0.7f));
    platform::engine().CreateObject("Splash").addComponent<SplashScript>();
    addShellServices(Splash);
    layOut(kLandscape);
}

} // namespace scenes
