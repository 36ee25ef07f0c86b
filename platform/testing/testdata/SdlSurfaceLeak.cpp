// Starts SDL's video and leaks one surface: under the leak checker with the
// project's suppressions, the surface must be reported and the start-up must not.
#include <SDL.h>

#include <cstdio>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Surface* forgotten = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    std::printf("surface %p\n", static_cast<void*>(forgotten));
    SDL_Quit();
    return 0;
}
