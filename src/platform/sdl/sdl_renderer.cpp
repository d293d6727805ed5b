/*
 * Draws sprites, texts and labels with an SDL renderer, redrawing only what changed where the
 * renderer allows it. Each draw first places the frame, measuring a pixel box for every item and
 * label. It then either updates a kept texture in the regions that differ and copies that to the
 * output, or draws the whole viewport directly. Both ways go through `drawRegion`, which uses the
 * boxes to skip what lies outside, so the boxes must cover all that the drawing methods paint.
 * Sprite textures are cached until destruction, text textures until they go unused for a while.
 */
#include "platform/sdl/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/camera.hpp"
#include "platform/engine/media.hpp"

namespace platform::sdl {

namespace {

constexpr SDL_Color kBarColour{10, 13, 18, 255};
// Text textures not drawn for this many frames are let go (counters and messages change often).
constexpr long long kTextKeepFrames = 300;

// Clamps before scaling, so an out-of-range colour saturates instead of wrapping round: 1.2 gives
// 255, 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The tint is state of the texture, and cached textures are shared between items, so it has to be
// set before every copy.
void setTint(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(c.a));
}

// Fully transparent pixels take the average colour of their visible neighbours, so linear filtering
// at a shape's edge blends towards the shape's own colour instead of towards black.
Image bleedEdges(const Image& source) {
    // Neighbours are read from `source`, never from `out`, so the fill reaches just one pixel past
    // the shape and does not depend on scan order.
    Image out = source;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            if (alphaOf(source.pixel(x, y)) != 0) continue;
            std::uint32_t r = 0, g = 0, b = 0, weight = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(source.height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(source.width - 1, x + 1); ++nx) {
                    const std::uint32_t p = source.pixel(nx, ny);
                    const std::uint32_t a = alphaOf(p);
                    // Weighting by alpha lets solid neighbours count for more. Opaque red beside
                    // blue at alpha 85 gives a weight of 340, red 65025 / 340 = 191 and blue 21675
                    // / 340 = 63. Alpha is written as 0, so the pixel stays invisible.
                    r += redOf(p) * a, g += greenOf(p) * a, b += blueOf(p) * a, weight += a;
                }
            if (weight != 0) out.pixel(x, y) = argb(0, r / weight, g / weight, b / weight);
        }
    return out;
}

// Returns a texture the caller owns, or null for an empty image or when SDL cannot create one. The
// row pitch is `width * 4` because each pixel is one 32-bit ARGB value.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// TrueType sizes are em sizes; a text element asks for a line height. DejaVu's line is a fixed
// multiple of its em, measured once.
float emPerLine() {
    static const float ratio = [] {
        constexpr int probe = 100;
        const Image line = media().text("Ag", probe, false);
        return line.height > 0 ? static_cast<float>(probe) / static_cast<float>(line.height) : 1.0f;
    }();
    return ratio;
}

// Keeps empty lines, since they take up height: "a\n\nb" gives three lines, a trailing newline
// adds an empty one, and empty text gives a single empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
// Past this share of the viewport changed, a frame is redrawn whole.
constexpr double kWholeRedrawShare = 0.6;

// The camera counts y up from the bottom while SDL counts down from the top: on a screen 1280
// high, y 1000 becomes 280.
SDL_FPoint centreOf(const DrawItem& item, const Camera& camera) {
    const Vec3 screen = camera.WorldToScreenPoint(item.position);
    return {screen.x, static_cast<float>(Screen::height) - screen.y};
}

// The whole pixels a picture of these half sizes about `centre` can touch: two pixels more on each side
// hold filtered edges and the rounding of text to whole pixels.
SDL_Rect outwardBox(SDL_FPoint centre, float halfW, float halfH) {
    constexpr float kReach = 2;
    // Rounds outward on both sides: centre 100 with half width 10.5 spans 87.5 to 112.5, so the
    // box runs from 87 to 113.
    const int left = static_cast<int>(std::floor(centre.x - halfW - kReach));
    const int top = static_cast<int>(std::floor(centre.y - halfH - kReach));
    const int right = static_cast<int>(std::ceil(centre.x + halfW + kReach));
    const int bottom = static_cast<int>(std::ceil(centre.y + halfH + kReach));
    return {left, top, right - left, bottom - top};
}

// A negative scale mirrors the picture. The sizes are taken from absolute values elsewhere, so the
// sign has its effect only here.
SDL_RendererFlip flipOf(const Vec3& scale) {
    int flip = SDL_FLIP_NONE;
    if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // SDL reads this hint when a texture is created, so it is set before the first upload; "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL's software renderer resamples a scaled sprite cut by the clip rectangle from a rounded part of
    // its art, so a picture redrawn in parts would drift from a whole one: it draws every frame whole.
    SDL_RendererInfo info{};
    keepsFrames_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                   SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
}

// Frees the textures but not `renderer_`, which belongs to the caller and must still exist at this
// point, since destroying a renderer takes its textures with it.
Renderer::~Renderer() {
    if (kept_.texture != nullptr) SDL_DestroyTexture(kept_.texture);
    for (auto& [path, t] : sprites_)
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t.texture.texture != nullptr) SDL_DestroyTexture(t.texture.texture);
}

// A sprite that could not be uploaded is cached with a null texture, so it is not tried again and
// `drawSprite` skips it.
const Renderer::Texture& Renderer::sprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    const Image& image = media().sprite(path);
    return sprites_.emplace(path, Texture{upload(renderer_, bleedEdges(image)), image.width, image.height})
        .first->second;
}

const Renderer::Texture& Renderer::text(const std::string& line, int pixelSize, bool bold) {
    TextKey key{line, pixelSize, bold};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const Image image = media().text(line, pixelSize, bold);
        it = texts_.emplace(std::move(key), CachedText{{upload(renderer_, image), image.width, image.height}}).first;
    }
    // Measuring counts as use. `place` measures every text of the frame through here, so a text
    // that stays on screen is kept even when its region is not redrawn.
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void Renderer::dropUnusedText() {
    std::erase_if(texts_, [this](auto& entry) {
        // `frame_` counts calls to `draw`, not time, so texts do not age while nothing is drawn.
        if (frame_ - entry.second.lastUsed <= kTextKeepFrames) return false;
        if (entry.second.texture.texture != nullptr) SDL_DestroyTexture(entry.second.texture.texture);
        return true;
    });
}

void Renderer::draw(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera,
                    Viewport viewport) {
    ++frame_;
    // Placing comes before the choice between partial and whole drawing because both need the
    // boxes.
    ShownFrame frame = place(items, labels, camera);
    const SDL_Rect area{viewport.x, viewport.y, viewport.w, viewport.h};
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Bars exist wherever the viewport does not fill the output: 720 by 1280 at x 600 in a 1920 by
    // 1280 window leaves 600 pixels on each side. Without bars the clear is skipped, as the
    // viewport covers everything.
    const bool bars = viewport.x != 0 || viewport.y != 0 || viewport.w != outputW || viewport.h != outputH;

    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
        SDL_RenderClear(renderer_);
    }
    // On success `frame` has been moved into `kept_` and must not be read again; on failure it is
    // untouched, so the branch below can still draw it.
    if (keepsFrames_ && updateKeptFrame(frame, camera, viewport)) {
        SDL_RenderCopy(renderer_, kept_.texture, nullptr, &area);
    } else {
        // With the viewport set to `area`, (0, 0) is its top left corner, the same origin the kept
        // texture has. That lets `drawRegion` serve both.
        SDL_RenderSetViewport(renderer_, &area);
        drawRegion(frame, camera, {0, 0, viewport.w, viewport.h});
        lastRedrawnShare_ = 1;
    }
    dropUnusedText();
    // SDL maps finger events into the renderer's viewport as they arrive; with the whole output as the
    // viewport between frames they stay relative to the window, as the input mapping expects.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Brings the kept texture up to date with `frame`; false only when the texture cannot be created.
// A new size needs a new texture, while a viewport that merely moved keeps the texture but has it
// redrawn whole.
bool Renderer::updateKeptFrame(ShownFrame& frame, const Camera* camera, Viewport viewport) {
    if (kept_.texture == nullptr || kept_.viewport.w != viewport.w || kept_.viewport.h != viewport.h) {
        if (kept_.texture != nullptr) SDL_DestroyTexture(kept_.texture);
        // A fresh texture has undefined content, so it must not be compared against until a full
        // redraw has filled it.
        kept_.valid = false;
        kept_.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
        if (kept_.texture == nullptr) return false;
        // The kept picture is opaque throughout, so the copy to the output replaces pixels without
        // blending.
        SDL_SetTextureBlendMode(kept_.texture, SDL_BLENDMODE_NONE);
        // Copied pixel for pixel: the cheapest sampling gives the same picture.
        SDL_SetTextureScaleMode(kept_.texture, SDL_ScaleModeNearest);
    }
    const SDL_Rect inside{0, 0, viewport.w, viewport.h};
    const CameraView view = CameraView::of(camera);
    std::vector<SDL_Rect> regions;
    if (kept_.valid && kept_.view == view && kept_.viewport == viewport)
        regions = changedRegions(kept_.shown, frame, inside);
    else regions = {inside};
    // For a 720 by 1280 viewport the limit is 0.6 of 921600, or 552960 pixels; beyond that the
    // regions give way to one covering everything. With no regions at all, nothing is redrawn and
    // the kept picture is shown again.
    const double whole = static_cast<double>(viewport.w) * viewport.h;
    // Most of it changed (another scene, a dialog's shade): one whole redraw costs less than many parts.
    if (static_cast<double>(coveredPixels(regions)) > kWholeRedrawShare * whole) regions = {inside};

    SDL_SetRenderTarget(renderer_, kept_.texture);
    for (const SDL_Rect& region : regions) drawRegion(frame, camera, region);
    SDL_SetRenderTarget(renderer_, nullptr);
    lastRedrawnShare_ = static_cast<double>(coveredPixels(regions)) / whole;
    kept_.valid = true;
    // Stored only after drawing, because `drawRegion` still reads `frame` above.
    kept_.shown = std::move(frame);
    kept_.view = view;
    kept_.viewport = viewport;
    return true;
}

// Repaints one rectangle from the background up, in list order with labels last. The opaque fill
// wipes what was there, so translucent pictures do not build up when a region is redrawn, and the
// clip rectangle keeps pictures that straddle its edge from being painted twice outside it.
void Renderer::drawRegion(const ShownFrame& frame, const Camera* camera, const SDL_Rect& region) {
    SDL_RenderSetClipRect(renderer_, &region);
    const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &region);
    if (camera != nullptr) {
        // Half the view's height spans half the screen: with a height of 1280 and a half extent of
        // 5, one world unit is 128 pixels.
        const float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * camera->halfExtents().y);
        for (std::size_t i = 0; i < frame.items.size(); ++i) {
            // An empty box intersects nothing, so items that `boxOf` found to have no visible size
            // are skipped here.
            if (SDL_HasIntersection(&frame.itemBoxes[i], &region) != SDL_TRUE) continue;
            const DrawItem& item = frame.items[i];
            const SDL_FPoint centre = centreOf(item, *camera);
            if (item.kind == DrawItem::Kind::Sprite) drawSprite(item, centre, pixelsPerUnit);
            else drawText(item, centre, pixelsPerUnit);
        }
    }
    for (std::size_t i = 0; i < frame.labels.size(); ++i)
        if (SDL_HasIntersection(&frame.labelBoxes[i], &region) == SDL_TRUE) drawLabel(frame.labels[i]);
}

// Pairs each item and label with its box by index, so the lists and their boxes must keep the same
// length and order. Without a camera the item boxes are empty, matching `drawRegion`, which then
// draws only labels.
ShownFrame Renderer::place(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera) {
    ShownFrame frame{items, {}, labels, {}};
    frame.itemBoxes.reserve(items.size());
    for (const DrawItem& item : items) frame.itemBoxes.push_back(camera ? boxOf(item, *camera) : SDL_Rect{});
    frame.labelBoxes.reserve(labels.size());
    for (const GuiLabel& label : labels) frame.labelBoxes.push_back(boxOf(label));
    return frame;
}

// Must use the same sizes as `drawSprite` and `drawText`. If the drawing grew past this box, a
// partial redraw would leave stale pixels behind or cut the picture off.
SDL_Rect Renderer::boxOf(const DrawItem& item, const Camera& camera) {
    const float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * camera.halfExtents().y);
    float w = 0, h = 0;
    if (item.kind == DrawItem::Kind::Sprite) {
        w = std::fabs(item.size.x * item.scale.x) * pixelsPerUnit;
        h = std::fabs(item.size.y * item.scale.y) * pixelsPerUnit;
    } else {
        const float lineHeight = item.fontSize * std::fabs(item.scale.y) * pixelsPerUnit;
        const int size = static_cast<int>(std::lround(lineHeight * emPerLine()));
        if (size < 1) return {};
        for (const std::string& line : splitLines(item.text)) {
            const Texture* t = line.empty() ? nullptr : &text(line, size, item.bold);
            w = std::max(w, t ? static_cast<float>(t->w) : 0.0f);
            h += t ? static_cast<float>(t->h) : lineHeight;
        }
    }
    if (w <= 0 || h <= 0) return {};
    // A turned picture lies within the box of its turned corners.
    const float turn = item.rotation * kRadiansPerDegree;
    // A 100 by 20 picture turned by 90 degrees has cosine 0 and sine 1, which gives half sizes of
    // 10 and 50. The absolute values make the result hold for turns in any direction.
    const float c = std::fabs(std::cos(turn)), sn = std::fabs(std::sin(turn));
    return outwardBox(centreOf(item, camera), (w * c + h * sn) / 2, (w * sn + h * c) / 2);
}

// A label is placed by its top left corner, so its centre is found by adding half its measured
// size. The padding counts only when there is a plate to draw.
SDL_Rect Renderer::boxOf(const GuiLabel& label) {
    if (label.style.fontSize < 1) return {};
    const float emptyLineHeight = static_cast<float>(label.style.fontSize) / emPerLine();
    float w = 0, h = 0;
    for (const std::string& line : splitLines(label.text)) {
        const Texture* t = line.empty() ? nullptr : &text(line, label.style.fontSize, false);
        w = std::max(w, t ? static_cast<float>(t->w) : 0.0f);
        h += t ? static_cast<float>(t->h) : emptyLineHeight;
    }
    const float pad = label.style.plate.a > 0 ? static_cast<float>(label.style.fontSize) * GuiStyle::platePadding : 0;
    return outwardBox({label.x + w / 2, label.y + h / 2}, w / 2 + pad, h / 2 + pad);
}

void Renderer::drawSprite(const DrawItem& item, SDL_FPoint centre, float pixelsPerUnit) {
    const Texture& t = sprite(item.sprite);
    if (t.texture == nullptr) return;
    const float w = std::fabs(item.size.x * item.scale.x) * pixelsPerUnit;
    const float h = std::fabs(item.size.y * item.scale.y) * pixelsPerUnit;
    if (w <= 0 || h <= 0) return;
    setTint(t.texture, item.color);
    const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // SDL turns clockwise for positive angles, so the sign is flipped to make positive rotations
    // run anticlockwise. The null pivot means the centre of `dst`.
    SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -item.rotation, nullptr, flipOf(item.scale));
}

void Renderer::drawText(const DrawItem& item, SDL_FPoint centre, float pixelsPerUnit) {
    const float lineHeight = item.fontSize * std::fabs(item.scale.y) * pixelsPerUnit;
    const int size = static_cast<int>(std::lround(lineHeight * emPerLine()));
    if (size < 1) return;
    const std::vector<std::string> lines = splitLines(item.text);
    std::vector<const Texture*> textures;
    float blockHeight = 0;
    for (const std::string& line : lines) {
        // The pointers are used in the second loop below. That works because unused texts are
        // dropped only at the end of `draw`, not while lines are being added.
        textures.push_back(line.empty() ? nullptr : &text(line, size, item.bold));
        blockHeight += textures.back() ? static_cast<float>(textures.back()->h) : lineHeight;
    }
    // Lines are centred on the object; the whole block turns about its centre.
    float top = centre.y - blockHeight / 2;
    for (const Texture* t : textures) {
        const float h = t ? static_cast<float>(t->h) : lineHeight;
        if (t != nullptr && t->texture != nullptr) {
            setTint(t->texture, item.color);
            const auto w = static_cast<float>(t->w);
            const SDL_FRect dst{std::round(centre.x - w / 2), std::round(top), w, h};
            const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
            SDL_RenderCopyExF(renderer_, t->texture, nullptr, &dst, -item.rotation, &pivot, flipOf(item.scale));
        }
        top += h;
    }
}

void Renderer::drawLabel(const GuiLabel& label) {
    if (label.style.fontSize < 1) return;
    if (const Color plate = label.style.plate; plate.a > 0) {
        // The plate fills the very box used to find changed regions, its two extra pixels a side
        // included, so plate and region always agree.
        const SDL_Rect box = boxOf(label);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, channel(plate.r), channel(plate.g), channel(plate.b), channel(plate.a));
        SDL_RenderFillRect(renderer_, &box);
    }
    const float emptyLineHeight = static_cast<float>(label.style.fontSize) / emPerLine();
    float top = label.y;
    for (const std::string& line : splitLines(label.text)) {
        if (line.empty()) {
            top += emptyLineHeight;
            continue;
        }
        const Texture& t = text(line, label.style.fontSize, false);
        if (t.texture != nullptr) {
            setTint(t.texture, label.style.textColor);
            // Text lands on whole pixels and is drawn at its own size, so filtering does not blur
            // it.
            const SDL_FRect dst{std::round(label.x), std::round(top), static_cast<float>(t.w), static_cast<float>(t.h)};
            SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
        }
        top += static_cast<float>(t.h);
    }
}

} // namespace platform::sdl
