/*
 * Makes SDL carry out its queued drawing by copying one corner pixel into a local.
 */
#include "FinishDrawing.h"

#include <SDL.h>

#include <cstdint>

namespace keld {

void FinishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace keld
