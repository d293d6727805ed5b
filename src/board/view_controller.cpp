#include "board/view_controller.hpp"

#include <algorithm>

#include "core/app_controller.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/tap_target.hpp"

ViewController& ViewController::Find() { return core::require<ViewController>(names::kViewController); }

ViewController::Pawns& ViewController::CoinsOf(PawnType colour) {
    return byColour(colour, RedCoins, BlueCoins, YellowCoins, GreenCoins);
}

bool ViewController::IsSafe(int cell) const {
    return std::find(SafePositions.begin(), SafePositions.end(), cell) != SafePositions.end();
}

void ViewController::Start() {
    // The match plays the pawn count chosen on the seat screen; four when none was chosen.
    if (AppController::NumOfCoins < 1 || AppController::NumOfCoins > 4) AppController::NumOfCoins = 4;
    for (PawnType colour : kPlayOrder) {
        const PlayerState seat = AppController::seatOf(colour);
        const Pawns& pawns = CoinsOf(colour);
        for (std::size_t i = 0; i < pawns.size(); ++i) {
            if (seat == PlayerState::Cpu)
                if (auto* target = pawns[i]->get<platform::TapTarget>()) target->setEnabled(false);
            // Pawns beyond the count stay hidden in the yard for the whole match.
            if (seat != PlayerState::None && static_cast<int>(i) < AppController::NumOfCoins) pawns[i]->SetActive(true);
        }
    }
    if (!AppController::ShowSafeCell)
        for (platform::SceneObject* marker : safeCells) marker->SetActive(false);
}
