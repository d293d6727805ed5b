/*
 * Keeps colours already noted in their places and appends newly cleared ones; those found in the
 * same pass follow play order.
 */
#include "shell/finishing_order.hpp"

#include <algorithm>

#include "core/app_controller.hpp"

std::vector<PawnType> FinishingOrder::Finished() const {
    std::vector<PawnType> order = noted_;
    for (PawnType colour : kPlayOrder)
        if (AppController::clearedFlag(colour) && std::find(order.begin(), order.end(), colour) == order.end())
            order.push_back(colour);
    return order;
}

void FinishingOrder::Update() { noted_ = Finished(); }
