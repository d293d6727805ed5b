#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/draw_list.hpp"
#include "platform/engine/gui.hpp"
#include "platform/sdl/changed_regions.hpp"
#include "platform/sdl/redraw_check.hpp"
#include "platform/sdl/viewport.hpp"

namespace platform {
class Camera;
}

namespace platform::sdl {

/// Draws a frame of the game with an SDL renderer: the draw list in world units through the main
/// camera, then the GUI labels in viewport pixels (origin top-left), all inside the letterboxed
/// viewport. Sprite textures are made from the installed media at first use and kept; text textures are kept
/// per line, pixel size and weight while they are in use.
///
/// Where the renderer can draw into a texture and clips exactly (SDL's GPU renderers), the frame is kept
/// in a texture of the viewport's size and each frame redraws only where it changed: the old and new
/// boxes of what moved, turned, changed colour, came or went, with everything that meets them in draw
/// order, clipped to them. A new viewport or camera view, or changes over most of it, redraw it whole.
/// The kept texture is then copied to the output.
///
/// `Screen::width` and `Screen::height` must hold the viewport's size, as the camera maps through them.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the output (bars dark, the viewport in the camera's background) and draws. Without a
    /// camera there is no view of the world: only the labels are drawn.
    void draw(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera, Viewport viewport);
    /// The kept frame's pixels are lost (render targets were reset): the next frame is drawn whole.
    void forgetKeptFrame() { kept_.valid = false; }
    /// Whether frames are kept and redrawn where they changed.
    bool keepsFrames() const { return keepsFrames_; }
    /// The share of the viewport redrawn in the last frame: 1 for a whole one.
    double lastRedrawnShare() const { return lastRedrawnShare_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    struct TextKey {
        std::string line;
        int size;
        bool bold;
        // By hand: not every standard library's string has <=> yet.
        friend bool operator<(const TextKey& a, const TextKey& b) {
            return std::tie(a.line, a.size, a.bold) < std::tie(b.line, b.size, b.bold);
        }
    };
    struct CachedText {
        Texture texture;
        long long lastUsed = 0;
    };

    const Texture& sprite(const std::string& path);
    const Texture& text(const std::string& line, int pixelSize, bool bold);
    void drawSprite(const DrawItem& item, SDL_FPoint centre, float pixelsPerUnit);
    void drawText(const DrawItem& item, SDL_FPoint centre, float pixelsPerUnit);
    void drawLabel(const GuiLabel& label);
    void dropUnusedText();
    /// The frame with the box of pixels each item and label can touch.
    ShownFrame place(const DrawList& items, const std::vector<GuiLabel>& labels, const Camera* camera);
    SDL_Rect boxOf(const DrawItem& item, const Camera& camera);
    SDL_Rect boxOf(const GuiLabel& label);
    /// The background and everything meeting `region`, in draw order and clipped to it.
    void drawRegion(const ShownFrame& frame, const Camera* camera, const SDL_Rect& region);
    /// Brings the kept texture up to date with `frame` and keeps it (moved from); false, with `frame` left
    /// whole for a full redraw, when there is no texture to draw into.
    bool updateKeptFrame(ShownFrame& frame, const Camera* camera, Viewport viewport);

    struct KeptFrame {
        SDL_Texture* texture = nullptr;
        bool valid = false; // the texture shows `shown` through `view`
        ShownFrame shown;
        CameraView view;
        Viewport viewport;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Texture> sprites_;
    std::map<TextKey, CachedText> texts_;
    long long frame_ = 0;
    bool keepsFrames_ = false;
    KeptFrame kept_;
    double lastRedrawnShare_ = 1;
};

} // namespace platform::sdl
