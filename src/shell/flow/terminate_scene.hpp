#pragma once

#include <string_view>
#include <vector>

#include "core/app_state.hpp"
#include "core/scene_numbers.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/vec.hpp"

class GameManager;

/// The back key of a scene, with animated dialogs: on the main menu (`isMainMenu`) it closes the open
/// rate-us or quit dialog, or with none open offers one, elsewhere it toggles `EscapeDialog` (`showDialogOnEscape`) or
/// leaves for `OnEscapeGoToLevel`. `Terminate` ends a scene on request, after `ActivationTime`: by loading
/// `sceneNumber`, or by revealing `dialogBox` or `button`. Openings grow or slide over 20 frames.
class TerminateScene : public platform::Component {
public:
    enum class TerminateMethod : int { AutoTerminate = 0, DilogBox = 1, ActiveButton = 2 };
    enum class Gametype : int { Horrizontal = 0, vertical = 1 };
    enum class AnimationType : int { Defualt = 0, Customize = 1 };
    enum class AnimationBase : int { position = 0, scale = 1, positionAndScale = 2 };

    /// The most recently started one.
    static inline TerminateScene* instance = nullptr;
    /// The main menu's rate-us dialog is shown; kept by the dialog's own `RateUsDialogMark`.
    static constexpr bool& isRatus = core::appState.isRatus;

    TerminateMethod TerminationMethod = TerminateMethod::AutoTerminate;
    int sceneNumber = scenes::Splash;
    Gametype GameType = Gametype::Horrizontal;
    bool isEscapeAllow = true;
    bool isMainMenu = false;
    platform::SceneObject* rateUsDialog = nullptr;
    platform::SceneObject* quitdialog = nullptr;
    bool showDialogOnEscape = false;
    platform::SceneObject* EscapeDialog = nullptr;
    /// Outside the main menu: a dialog with a closing animation that the back key closes, while it is
    /// shown, instead of doing anything else; once the match is over the back key opens it again.
    platform::SceneObject* closedFirst = nullptr;
    /// Questions (over `EscapeDialog`, or the main menu's new-match question); the back key closes a shown
    /// one, as its No does, before anything else.
    std::vector<platform::SceneObject*> questions;
    int OnEscapeGoToLevel = scenes::MainMenu;
    AnimationType EscapeDilogBoxAnimationType = AnimationType::Defualt;
    AnimationBase EsccapeAnimationBaseOn = AnimationBase::position;
    platform::Vec3 DlgStartPosition{};
    platform::Vec3 DlgEndPosition{};
    platform::Vec3 DlgStartScale{};
    platform::Vec3 DlgEndScale{};
    bool escapeAnimating = false;
    float escapeProgress = 0;
    platform::SceneObject* dialogBox = nullptr;
    platform::SceneObject* button = nullptr;
    float ActivationTime = 1.5f;
    AnimationType animationType = AnimationType::Defualt;
    AnimationBase animationBaseOn = AnimationBase::position;
    platform::Vec3 startPosition{};
    platform::Vec3 EndPosition{};
    platform::Vec3 startScale{};
    platform::Vec3 EndScale{};
    bool activationAnimating = false;
    float activationProgress = 0;
    GameManager* gameManager = nullptr;

    void Terminate();
    /// `Terminate` on `instance`, while it is alive.
    static void TerminateStatic();
    void HandleBackKey();
    void ToggleEscapeDialog(platform::SceneObject& dialog);

    void autoChngeLevel();
    void ActiveDialog();
    void ActiveButton();

    bool answer(std::string_view name) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Reveals `object` with an opening animation from its start pose, unless it is shown already.
    void Activate(platform::SceneObject* object);
    /// Sets `object` to the given progress between the two ends.
    void Animate(platform::SceneObject* object, float t, platform::Vec3 fromPosition, platform::Vec3 toPosition,
                 platform::Vec3 fromScale, platform::Vec3 toScale, AnimationBase base) const;
};
