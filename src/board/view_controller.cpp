#include "board/view_controller.hpp"

#include <algorithm>

#include "core/app_controller.hpp"
#include "core/named_lookup.hpp"
#include "core/object_names.hpp"
#include "platform/engine.hpp"
#include "platform/tap_target.hpp"

ViewController& ViewController::Find() { return core::require<ViewController>(names::kViewController); }

ViewController::Pawns& ViewController::CoinsOf(PawnType colour) {
    return byColour(colour, RedCoins, BlueCoins, YellowCoins, GreenCoins);
}

bool ViewController::IsSafe(int cell) const {
    return std::find(SafePositions.begin(), SafePositions.end(), cell) != SafePositions.end();
}

void ViewController::Start() {
    // Every match is played with four pawns per colour, whatever the setup screens chose.
    AppController::NumOfCoins = 4;
    for (PawnType colour : kPlayOrder) {
        const PlayerState seat = AppController::SeatOf(colour);
        for (platform::SceneObject* pawn : CoinsOf(colour)) {
            if (seat == PlayerState::Cpu)
                if (auto* target = pawn->get<platform::TapTarget>()) target->setEnabled(false);
            if (seat != PlayerState::None) pawn->SetActive(true);
        }
    }
    if (!AppController::ShowSafeCell)
        for (platform::SceneObject* marker : safeCells) marker->SetActive(false);
}
