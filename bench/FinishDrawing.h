#pragma once

struct SDL_Renderer;

namespace keld {

/// Waits until the frame given to `renderer` has really been drawn, by reading one of its pixels back.
void FinishDrawing(SDL_Renderer* renderer);

}  // namespace keld
