#pragma once

#include <SDL.h>

#include <compare>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/gui.hpp"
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
/// What does not move is drawn once: the items that looked the same in the last frame (a board, its
/// cells and yards) are kept in a texture of the viewport's size, drawn again only when one of them,
/// the camera or the viewport changes. A frame copies that texture and redraws, clipped to the box of
/// each item not in it (a breathing glow, a walking pawn), everything that meets that box in order, so
/// the picture is the one a whole redraw would give.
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
    /// The output's content and textures may be lost (a reset render target): draw everything anew.
    void forgetStill();
    /// How many items the kept texture holds (0 while there is none).
    std::size_t stillCount() const { return still_.texture ? still_.items.size() : 0; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    struct TextKey {
        std::string line;
        int size;
        bool bold;
        friend auto operator<=>(const TextKey&, const TextKey&) = default;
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
    /// The background and every item meeting `region` (all of them without one), clipped to it.
    void drawWorld(const DrawList& items, const Camera& camera, const SDL_Rect* region);
    /// The item's box in viewport pixels, grown by the reach of filtered edges.
    SDL_Rect boundsOf(const DrawItem& item, const Camera& camera);
    /// Draws the world from the kept texture, remade first when it no longer shows what keeps still;
    /// false when the frame is better drawn whole.
    bool drawFromStill(const DrawList& items, const Camera& camera, Viewport viewport);
    bool remakeStill(const DrawList& items, const Camera& camera, Viewport viewport);
    void growOverSmallItems(std::vector<SDL_Rect>& boxes, const DrawList& items, const Camera& camera,
                            Viewport viewport);

    struct Frame {
        DrawList items;
        CameraView view;
        Viewport viewport;
    };
    struct Still {
        SDL_Texture* texture = nullptr;
        DrawList items;                         // what the texture shows, in draw order
        std::unordered_set<std::uint64_t> kept; // their sequences
        CameraView view;
        Viewport viewport;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Texture> sprites_;
    std::map<TextKey, CachedText> texts_;
    long long frame_ = 0;
    Still still_;
    Frame previous_; // the last frame drawn, to tell which items have kept still
};

} // namespace platform::sdl
