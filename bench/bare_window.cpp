// The baseline the window figures are measured against: a bare SDL2 window of the game's size and
// renderer that clears and presents at 60 frames a second, and nothing else. With --copy it instead
// keeps its picture in a window-sized texture, changes a small square of it and copies it to the window
// each frame: the least a frame redrawn where it changed costs.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int frames = 600;
    bool copy = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--copy") == 0) copy = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* kept =
        copy ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 450, 800) : nullptr;
    if (copy && !kept) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    if (kept) {
        SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    }
    const Uint64 period = SDL_GetPerformanceFrequency() / 60;
    Uint64 due = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            if (event.type == SDL_QUIT) frame = frames;
        if (kept) {
            SDL_SetRenderTarget(renderer, kept);
            const SDL_Rect square{frame % 390, 370, 60, 60};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(frame), 48, 64, 255);
            SDL_RenderFillRect(renderer, &square);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        } else {
            SDL_SetRenderDrawColor(renderer, 32, 48, 64, 255);
            SDL_RenderClear(renderer);
        }
        SDL_RenderPresent(renderer);
        due += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (frame + 1 < frames && now < due)
            SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    }
    if (kept) SDL_DestroyTexture(kept);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
