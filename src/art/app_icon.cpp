#include "art/app_icon.hpp"

#include <numbers>

#include "art/art_book.hpp"
#include "art/canvas.hpp"
#include "art/palette.hpp"
#include "art/sprite_names.hpp"

namespace art {

Image appIcon(int size, IconShape shape) {
    Image img = Image::blank(size, size);
    Canvas c(img);
    const auto s = static_cast<float>(size);
    c.fillAll(Paint::vertical(0xFF37474F, 0, palette::kInk, s));
    // Turned by 45 degrees the centre's diagonal spans 0.78 of a maskable icon, inside the launchers'
    // safe zone; a rounded icon is its own shape and fills more of itself.
    const float grow = shape == IconShape::Rounded ? 1.2f : 1.0f;
    ArtBook& book = ArtBook::shared();
    const Image& centre = book.sprite(sprite::kBoardCentre);
    c.draw(centre, s / 2, s / 2, grow * 0.55f * s / static_cast<float>(centre.width), std::numbers::pi_v<float> / 4);
    const Image& die = book.sprite(sprite::kDiceFaces[4]);
    c.draw(die, s / 2, s / 2, grow * 0.3f * s / static_cast<float>(die.width));
    if (shape == IconShape::Rounded) c.clip(RoundedRect{0, 0, s, s, 0.22f * s});
    return img;
}

} // namespace art
