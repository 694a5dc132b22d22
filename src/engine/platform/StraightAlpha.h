#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace keld {

// The renderer of last resort cannot blend premultiplied colours, so the device divides the alpha out for it.

/// Light that would have been added is blended in instead.
inline SDL_Color Straightened(SDL_Color color) {
    const Uint8 alpha = std::max({color.r, color.g, color.b, color.a});
    const auto divide = [alpha](Uint8 channel) { return static_cast<Uint8>(alpha ? channel * 255 / alpha : 0); };
    return {divide(color.r), divide(color.g), divide(color.b), alpha};
}

inline uint32_t Straightened(uint32_t pixel) {
    const SDL_Color color =
        Straightened(SDL_Color{Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)});
    return uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

inline std::vector<uint32_t> Straightened(std::span<const uint32_t> pixels) {
    std::vector<uint32_t> straight;
    straight.reserve(pixels.size());
    for (uint32_t pixel : pixels) straight.push_back(Straightened(pixel));
    return straight;
}

}  // namespace keld
