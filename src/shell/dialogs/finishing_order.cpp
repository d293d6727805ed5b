#include "shell/dialogs/finishing_order.hpp"

#include <algorithm>

#include "core/app_controller.hpp"

namespace {

/// Adds the colours that have cleared the board since `order` was last brought up to date.
void addNewlyFinished(std::vector<PawnType>& order) {
    for (PawnType colour : kPlayOrder)
        if (AppController::clearedFlag(colour) && std::find(order.begin(), order.end(), colour) == order.end())
            order.push_back(colour);
}

} // namespace

std::vector<PawnType> FinishingOrder::Finished() const {
    std::vector<PawnType> order = noted_;
    addNewlyFinished(order);
    return order;
}

void FinishingOrder::Update() { addNewlyFinished(noted_); }
