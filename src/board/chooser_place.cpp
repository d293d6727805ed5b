#include "board/chooser_place.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/sprite_names.hpp"
#include "board/board_layout.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/sprite_renderer.hpp"

namespace board {
namespace {

constexpr float kGap = 1.15f;        // pawn centre to bubble centre
constexpr float kButtonLift = 0.13f; // the dice values sit off the tail's side of the bubble
constexpr float kEdgeMargin = 0.15f;
constexpr float kOutward = 0.7f; // on a side arm the bubble leans away from the centre, still over the pawn

} // namespace

void PlaceChooser(platform::SceneObject& chooser, platform::Vec3 pawn) {
    // Above the pawns of the upper half, below those of the lower half: never over the centre; where the
    // view has no room on that side (the ends of the arms in a landscape window), on the other.
    bool below = pawn.y < kBoardCentre.y;
    const float dx = pawn.x - kBoardCentre.x;
    float x = pawn.x;
    if (std::abs(dx) > std::abs(pawn.y - kBoardCentre.y)) x += dx < 0 ? -kOutward : kOutward;
    if (const platform::Camera* camera = platform::Camera::main()) {
        const platform::Vec3 eye = camera->gameObject().position();
        const auto [halfW, halfH] = camera->halfExtents();
        const float room = halfW - kChooserWidth / 2 - kEdgeMargin;
        x = std::clamp(x, eye.x - room, eye.x + room);
        const float reach = kGap + kChooserHeight / 2 + kEdgeMargin;
        if (below && pawn.y - reach < eye.y - halfH) below = false;
        else if (!below && pawn.y + reach > eye.y + halfH) below = true;
    }
    chooser.setPosition({x, pawn.y + (below ? -kGap : kGap), pawn.z});
    chooser.get<platform::SpriteRenderer>()->sprite =
        platform::Sprite::load(std::string(below ? art::sprite::kUiChooserBelow : art::sprite::kUiChooser));
    for (platform::SceneObject* button : chooser.children()) {
        const platform::Vec3 at = button->localPosition();
        button->setLocalPosition({at.x, below ? -kButtonLift : kButtonLift, at.z});
    }
}

} // namespace board
