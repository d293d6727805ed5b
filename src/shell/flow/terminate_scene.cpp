/*
 * Drives two independent animations, one for a delayed action requested through Terminate and one
 * for the back key's dialog, each with its own progress and flag. Terminate schedules a message by
 * name, answer maps it to a method, and the methods that open something share one routine that
 * puts the object at its starting pose before showing it. The back key runs down a priority chain
 * and takes one branch per press. A static pointer to the instance started last lets the delayed
 * action be requested without a reference.
 */
#include "shell/flow/terminate_scene.hpp"

#include <algorithm>

#include "core/app_controller.hpp"
#include "match/game_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"
#include "platform/services/preferences.hpp"
#include "shell/dialogs/quit_game.hpp"
#include "shell/rating/rate_us.hpp"

namespace {

// The step is per frame, not per second, so an opening takes about 20 frames and its duration
// follows the frame rate.
constexpr float kProgressPerFrame = 0.05f;
constexpr float kLandscapeAspect = 1.7777778f;

using AnimationBase = TerminateScene::AnimationBase;
using AnimationType = TerminateScene::AnimationType;

// A base that is neither scale nor position passes both tests, so the object moves and grows
// together.
bool movesPosition(AnimationBase base) { return base != AnimationBase::scale; }
bool movesScale(AnimationBase base) { return base != AnimationBase::position; }

float lerp(float a, float b, float t) { return a + (b - a) * t; }

/// Puts an object that is about to open at the start of its opening animation. The default opening
/// grows it from nothing, whatever ends and base were set.
void PrepareOpening(platform::SceneObject& object, AnimationType type, AnimationBase& base, platform::Vec3& fromScale,
                    platform::Vec3& toScale, platform::Vec3 fromPosition) {
    // The base and both scales are references to the component's own fields, so the default
    // opening overwrites them and Animate reads the new values in later frames.
    if (type == AnimationType::Defualt) {
        base = AnimationBase::scale;
        object.setLocalScale({0, 0, 0});
        fromScale = {0, 0, 0};
        toScale = {1, 1, 1};
        return;
    }
    // Applied while the object is still hidden, so it does not first appear at its old size or
    // place.
    if (movesScale(base)) object.setLocalScale(fromScale);
    if (movesPosition(base)) object.setPosition(fromPosition);
}

/// One frame of progress; the animation stops once the progress passes 1.
void Advance(float& progress, bool& animating) {
    progress += kProgressPerFrame;
    // The caller still animates in the frame that clears the flag, and Animate clamps the progress
    // to 1, so the last step lands on the end values.
    if (progress > 1) animating = false;
}

} // namespace

bool TerminateScene::answer(std::string_view name) {
    static constexpr platform::Message<TerminateScene> table[] = {
        {"autoChngeLevel", &TerminateScene::autoChngeLevel},
        {"ActiveDialog", &TerminateScene::ActiveDialog},
        {"ActiveButton", &TerminateScene::ActiveButton},
    };
    return platform::answerFrom(*this, table, name);
}

void TerminateScene::Awake() {
    gameManager = &GameManager::Find();
    platform::Camera::main()->aspect =
        GameType == Gametype::Horrizontal ? kLandscapeAspect : platform::Camera::kPortraitAspect;
}

void TerminateScene::Start() {
    instance = this;
    for (platform::SceneObject* object : {button, dialogBox, EscapeDialog})
        if (object) object->SetActive(false);
    activationProgress = escapeProgress = 0;
    activationAnimating = escapeAnimating = false;
}

void TerminateScene::OnDestroy() {
    // A newer instance may have started before this one is destroyed, and its pointer must
    // survive.
    if (instance == this) instance = nullptr;
}

void TerminateScene::Update() {
    if (activationAnimating) {
        Advance(activationProgress, activationAnimating);
        // Other methods have no object to animate, and Animate ignores null.
        platform::SceneObject* target = TerminationMethod == TerminateMethod::DilogBox       ? dialogBox
                                        : TerminationMethod == TerminateMethod::ActiveButton ? button
                                                                                             : nullptr;
        Animate(target, activationProgress, startPosition, EndPosition, startScale, EndScale, animationBaseOn);
    }
    if (escapeAnimating) {
        Advance(escapeProgress, escapeAnimating);
        if (showDialogOnEscape || isMainMenu)
            Animate(EscapeDialog, escapeProgress, DlgStartPosition, DlgEndPosition, DlgStartScale, DlgEndScale,
                    EsccapeAnimationBaseOn);
    }
    if (isEscapeAllow) HandleBackKey();
}

// Only x and y are interpolated; z comes from this component's object, so the z of the given ends
// is not used here.
void TerminateScene::Animate(platform::SceneObject* object, float t, platform::Vec3 fromPosition,
                             platform::Vec3 toPosition, platform::Vec3 fromScale, platform::Vec3 toScale,
                             AnimationBase base) const {
    if (!object) return;
    t = std::clamp(t, 0.0f, 1.0f);
    if (movesPosition(base))
        object->setPosition(
            {lerp(fromPosition.x, toPosition.x, t), lerp(fromPosition.y, toPosition.y, t), gameObject().position().z});
    if (movesScale(base))
        object->setLocalScale(
            {lerp(fromScale.x, toScale.x, t), lerp(fromScale.y, toScale.y, t), gameObject().localScale().z});
}

void TerminateScene::HandleBackKey() {
    if (!platform::engine().input().backWentUp()) return;
    // An open question takes the press before the menu or the pause panel can react to it.
    if (const auto open =
            std::find_if(questions.begin(), questions.end(), [](const auto* q) { return q->activeInHierarchy(); });
        open != questions.end()) {
        (*open)->SetActive(false);
    } else if (isMainMenu) {
        // EscapeDialog is set again on each press because Update animates whichever dialog it
        // points to.
        showDialogOnEscape = true;
        // Back closes the open dialog first; only with none open does it offer one.
        if (rateUsDialog->activeInHierarchy()) EscapeDialog = rateUsDialog;
        else if (quitdialog->activeInHierarchy()) EscapeDialog = quitdialog;
        else
            EscapeDialog =
                platform::preferences().GetInt("RateUs") == 0 && RateUs::linksShown() ? rateUsDialog : quitdialog;
        ToggleEscapeDialog(*EscapeDialog);
    } else if (closedFirst && closedFirst->activeInHierarchy()) {
        // The same routine as a tap on a close button, so the board is unblocked as well.
        QuitGame::Close(*closedFirst);
    } else if (closedFirst && AppController::IsGameOver) {
        // Nothing is left to pause: the end of the match comes back instead.
        closedFirst->SetActive(true);
    } else if (showDialogOnEscape) {
        ToggleEscapeDialog(*EscapeDialog);
    } else {
        gameManager->LoadScene(OnEscapeGoToLevel);
    }
}

void TerminateScene::ToggleEscapeDialog(platform::SceneObject& dialog) {
    if (dialog.activeInHierarchy()) {
        // Hidden mid-opening, it is left whole, so whatever shows it next shows it at full size.
        if (escapeAnimating)
            Animate(&dialog, 1, DlgStartPosition, DlgEndPosition, DlgStartScale, DlgEndScale, EsccapeAnimationBaseOn);
        dialog.SetActive(false);
        // Left set, the flag would have Update go on resizing the hidden dialog.
        escapeAnimating = false;
        return;
    }
    PrepareOpening(dialog, EscapeDilogBoxAnimationType, EsccapeAnimationBaseOn, DlgStartScale, DlgEndScale,
                   DlgStartPosition);
    dialog.SetActive(true);
    escapeAnimating = true;
    // Without this reset, a later opening would start from the old progress and jump to its end.
    escapeProgress = 0;
}

void TerminateScene::Terminate() {
    // Indexed by the method's numeric value, so the enum's order must match this list, and the
    // names must match the table in answer.
    static constexpr std::string_view kActions[] = {"autoChngeLevel", "ActiveDialog", "ActiveButton"};
    Invoke(kActions[static_cast<int>(TerminationMethod)], ActivationTime);
}

void TerminateScene::TerminateStatic() {
    // With no live instance the request is dropped.
    if (instance) instance->Terminate();
}

void TerminateScene::autoChngeLevel() { gameManager->LoadScene(sceneNumber); }

void TerminateScene::ActiveDialog() { Activate(dialogBox); }

void TerminateScene::ActiveButton() { Activate(button); }

void TerminateScene::Activate(platform::SceneObject* object) {
    // A repeated message for an object already on screen does not restart its opening.
    if (object->activeInHierarchy()) return;
    PrepareOpening(*object, animationType, animationBaseOn, startScale, EndScale, startPosition);
    object->SetActive(true);
    activationAnimating = true;
    activationProgress = 0;
}
