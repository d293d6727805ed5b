#include "scenes/shell_services.hpp"

#include <string>

#include "art/sound.hpp"
#include "art/sprite_names.hpp"
#include "core/app_controller.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/services/audio.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/ads/ads_controller.hpp"
#include "shell/decoration/frame_animation.hpp"
#include "shell/decoration/multi_rez.hpp"
#include "shell/decoration/object_spin.hpp"
#include "shell/decoration/potrait_kro_screneko.hpp"
#include "shell/decoration/settings.hpp"
#include "shell/dialogs/dialog_announcement.hpp"
#include "shell/dialogs/dialog_boxes.hpp"
#include "shell/dialogs/exit_dialogue.hpp"
#include "shell/flow/keyboard_focus.hpp"
#include "shell/rating/active_rate_us_game_play.hpp"
#include "shell/rating/more_games_link.hpp"
#include "shell/rating/rate_us.hpp"
#include "shell/sound/bg_music.hpp"
#include "shell/sound/btn_music_click.hpp"
#include "shell/sound/sound_manager.hpp"
#include "shell/theme/back_ground_theme.hpp"
#include "shell/theme/btn_theme_click.hpp"
#include "shell/theme/ui_skin_color.hpp"

namespace scenes {
namespace {

namespace palette = art::palette;
namespace sprite = art::sprite;
using platform::SceneObject;
using platform::Sprite;

namespace text {
constexpr std::string_view kRateTitle = "Enjoying the race?";
constexpr std::string_view kRateBody = "Rate Tablorix on the store";
constexpr std::string_view kRateNow = "Rate";
constexpr std::string_view kRateLater = "Later";
} // namespace text

/// Under the match, below the effects.
constexpr float kBoardMusicVolume = 0.35f;

/// The object of the scene being built named `name`; the builder made it, so it is there.
SceneObject& built(std::string_view name) { return *platform::engine().Find(name); }

/// A themed background shows the stored theme's picture from the start of its scene.
void themeBackground() {
    if (SceneObject* background = platform::engine().FindWithTag("Background"))
        background->addComponent<BackGroundTheme>();
}

/// The round button's plate takes the theme's accent colour, and its icon the colour that reads on it.
void accentPlate(SceneObject& button) {
    auto& skin = button.addComponent<UiSkinColor>();
    skin.Img = button.findChild("Plate")->get<platform::SpriteRenderer>();
    skin.Glyph = button.get<platform::SpriteRenderer>();
}

void addSplashServices() {
    platform::engine().CreateObject("AdsController").addComponent<AdsController>();
    SceneObject& camera = platform::Camera::main()->gameObject();
    camera.addComponent<multiRez>();
    camera.addComponent<PotraitKroScreneko>().isPotrait = true;

    // A slowly turning die beside the loading line, and a sparkle flip-book behind the logo.
    SceneObject& die =
        ui::sprite("LoadingDie", nullptr, {-3.6f, -12}, sprite::kDiceRolling, {1.4f, 1.4f}, ui::kContentOrder);
    die.addComponent<ObjectSpin>().DegreesZ = -120;
    SceneObject& sparkle = ui::sprite("Sparkle", nullptr, {0, 4}, sprite::kFirework0, {9, 9}, ui::kBackdropOrder + 1,
                                      ui::tint(palette::kWhite, 0.35f));
    auto& book = sparkle.addComponent<FrameAnimation>();
    for (std::string_view frame : sprite::kFirework) book.sprite.push_back(Sprite::load(frame));
    book.rotate = {-0.4f, 0.4f};
}

void addMenuServices() {
    themeBackground();

    SceneObject& theme = built("BtnTheme");
    theme.addComponent<BtnThemeClick>().isMainMenu = true;

    SceneObject& music = built("BtnMusic");
    music.addComponent<platform::AudioSource>(std::string(art::sound::kMusicBackground), /*looping=*/true);
    auto& musicSwitch = music.addComponent<bgMusic>();
    musicSwitch.On = Sprite::load(sprite::kIconMusicOn);
    musicSwitch.Off = Sprite::load(sprite::kIconMusicOff);

    SceneObject& effects = built("BtnSound");
    effects.addComponent<platform::AudioSource>(std::string(art::sound::kClick));
    auto& effectsSwitch = effects.addComponent<btnMusicClick>();
    effectsSwitch.On = Sprite::load(sprite::kIconSoundOn);
    effectsSwitch.Off = Sprite::load(sprite::kIconSoundOff);

    SceneObject& rate = built("BtnRate");
    rate.addComponent<RateUs>();

    SceneObject& more = built("BtnMoreGames");
    more.addComponent<MoreGamesLink>().moreGamesLink =
        RateUs::gamePage.empty() ? "https://" + RateUs::storeHost + "/store/apps/developer?id=Orvandel"
                                 : RateUs::gamePage;
    if (!RateUs::linksShown()) {
        rate.SetActive(false);
        more.SetActive(false);
    }

    for (SceneObject* button : {&theme, &music, &effects, &rate, &more}) accentPlate(*button);
}

/// The prompt a homecoming may show during a match: later (which closes it), or rate now. Later comes
/// first, on the left, so the focus a key brings up lands on it and a key meant for the board never
/// opens the store.
SceneObject& addRatePrompt() {
    SceneObject& prompt = ui::dialog("RateUsGamePlay", {16, 10});
    prompt.addComponent<DialogBoxes>();
    prompt.addComponent<DialogAnnouncement>();
    SceneObject& box = ui::box(prompt);
    const int order = ui::kDialogOrder + 2;
    ui::label("Title", &box, {0, 2.8f}, text::kRateTitle, 1.1f, order, ui::tint(palette::kInk), true);
    ui::label("Body", &box, {0, 1.1f}, text::kRateBody, 0.75f, order, ui::tint(palette::kSlate));
    const platform::Vec2 size{5.6f, 2.4f};
    ui::button("BtnRateGamePlay", &box, {3.3f, -2.6f},
               {size, palette::kGreen, text::kRateNow, sprite::kIconStar, order})
        .addComponent<RateUs>();
    auto& later =
        ui::button("BtnLaterGamePlay", &box, {-3.3f, -2.6f}, {size, palette::kBlue, text::kRateLater, {}, order})
            .addComponent<ExitDialogue>();
    later.Dialogue = &prompt;
    later.Istrue = true;
    return prompt;
}

void addRulesServices() {
    themeBackground();
    auto& gear = built("BtnSettings").addComponent<Settings>();
    gear.On = Sprite::load(sprite::kIconSettings);
    gear.Off = Sprite::load(sprite::kIconSettingsPressed);
}

/// The board plays the music quietly under the match while the menu's music switch is on; its own button
/// mutes it for this board only and leaves the switch alone. With the switch off there is no music and
/// so no button.
void addBoardMusic() {
    SceneObject& button = built("BtnBoardMusic");
    auto& music =
        button.addComponent<platform::AudioSource>(std::string(art::sound::kMusicBackground), /*looping=*/true);
    music.volume = kBoardMusicVolume;
    music.playOnAwake = true;
    auto& mute = button.addComponent<SoundManager>();
    mute.soundOn = Sprite::load(sprite::kIconMusicOn);
    mute.soundOff = Sprite::load(sprite::kIconMusicOff);
    button.SetActive(AppController::isSound);
}

void addBoardServices() {
    themeBackground();
    SceneObject& prompt = addRatePrompt();
    platform::Camera::main()->gameObject().addComponent<ActiveRateUSGamePLay>().rateUsDb = &prompt;
    addBoardMusic();
}

} // namespace

void addShellServices(SceneNumber scene) {
    if (scene != Splash) platform::engine().CreateObject("Keyboard").addComponent<KeyboardFocus>();
    switch (scene) {
    case Splash: addSplashServices(); break;
    case MainMenu: addMenuServices(); break;
    case Seats:
    case HowToPlay: themeBackground(); break;
    case Rules: addRulesServices(); break;
    case Board: addBoardServices(); break;
    }
}

} // namespace scenes
