/*
 * Builds the spoken phrase by testing the control for known components in turn, and the first
 * match wins. After those come fixed object names, then a caption found on or under the control,
 * and last the raw object name. State is read afresh on each call, so a caller can notice a change
 * by comparing phrases.
 */
#include "shell/flow/focus_speech.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "board/coin.hpp"
#include "core/app_controller.hpp"
#include "core/cpu_level.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/ui.hpp"
#include "setup/computer_speed_choice.hpp"
#include "setup/number_of_coins.hpp"
#include "setup/rule_switch.hpp"
#include "setup/user_selection.hpp"

namespace {

using platform::SceneObject;

/// Buttons that show an icon and no caption, by object name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kIconButtons{{
    {"BtnPause", "Pause"},
    {"BtnMusic", "Music"},
    {"BtnBoardMusic", "Music"},
    {"BtnSound", "Sound effects"},
    {"BtnTheme", "Colour theme"},
    {"BtnRate", "Rate the game"},
    {"BtnMoreGames", "More games"},
    {"BtnBack", "Back"},
    {"BtnLook1", "First board look"},
    {"BtnLook2", "Second board look"},
    {"BtnSettings", "Settings"},
}};

/// The first caption on the object or under it, depth first.
std::string captionOf(const SceneObject& object) {
    // An empty caption does not end the search; the children are tried next.
    if (const auto* text = object.get<platform::TextElement>(); text && !text->text.empty()) return text->text;
    for (const SceneObject* child : object.children())
        if (std::string found = captionOf(*child); !found.empty()) return found;
    return {};
}

std::string seatWord(PawnType colour) {
    switch (AppController::seatOf(colour)) {
    case PlayerState::User: return "person";
    case PlayerState::Cpu: return std::string(levelName(AppController::LevelOf(colour))) + " computer";
    case PlayerState::None: return "empty";
    }
    // Reached only when the state is none of the three cases; the phrase then ends after the
    // colon.
    return {};
}

std::string pawnSpeech(const Coin& pawn) {
    std::string said = "Pawn " + std::to_string(pawn.PawnIndex() + 1);
    // Positions of zero or below count as the yard, and no die is named there.
    if (pawn.CurrentTilePosition <= 0) return said + " in its yard, can come out";
    said += " on cell " + std::to_string(pawn.CurrentTilePosition) + ", can move ";
    const int first = AppController::DiceRandomNumber, second = AppController::DiceRandomNUmber2;
    // TakeInput goes with the first die and TakeInput2 with the second: dice 3 and 5 give "3 or 5"
    // with both set, and "5" with only TakeInput2. With neither set the second die would be named,
    // so this relies on being asked about pawns that may move.
    if (pawn.TakeInput && pawn.TakeInput2) return said + std::to_string(first) + " or " + std::to_string(second);
    return said + std::to_string(pawn.TakeInput ? first : second);
}

/// The text of the row a switch or choice sits on.
std::string rowCaption(const SceneObject& control) {
    // The caption is looked up from the parent, because it belongs to the row and not to the
    // control; a missing parent or "Text" object gives an empty string.
    const SceneObject* row = control.parent();
    const SceneObject* text = row ? row->findChild("Text") : nullptr;
    return text ? captionOf(*text) : std::string{};
}

} // namespace

std::string focusSpeech(const SceneObject& control) {
    if (const auto* pawn = control.get<Coin>()) return pawnSpeech(*pawn);
    // A selector without a seat falls through to the later checks, so the empty value is not read.
    if (const auto* seat = control.get<UserSelection>(); seat && seat->Seat())
        return std::string(colourName(*seat->Seat())) + " seat: " + seatWord(*seat->Seat());
    if (const auto* rule = control.get<RuleSwitch>()) return rowCaption(control) + (rule->isOn() ? ": on" : ": off");
    if (control.get<ComputerSpeedChoice>()) return rowCaption(control) + ": " + captionOf(control);
    if (const auto* pawns = control.get<NumberOfCoins>())
        return std::to_string(pawns->number) + (pawns->number == 1 ? " pawn" : " pawns") +
               (AppController::NumOfCoins == pawns->number ? ", chosen" : "");
    if (control.name() == "Die1Button" || control.name() == "Die2Button")
        return "Move by " + std::to_string(control.name() == "Die1Button" ? AppController::DiceRandomNumber
                                                                          : AppController::DiceRandomNUmber2);
    // Checked before captions, so a listed button keeps its fixed phrase even if some text lies
    // under it.
    for (const auto& [name, said] : kIconButtons)
        if (control.name() == name) return std::string(said) + " button";
    if (std::string caption = captionOf(control); !caption.empty()) return caption + " button";
    return control.name();
}
