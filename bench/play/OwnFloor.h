#pragma once
// A floor of our own, independent of how the game makes its textures: a bare SDL program's
// frame with the same number of copies at the same places and sizes as one recorded frame of
// the game (the background, the sprites, the texts), but from textures it makes itself in the
// window's pixel format, opaque where the game's copy was opaque and with soft, see-through
// edges where it blended, untinted, the whole frame drawn and presented every time.
#include <SDL.h>

#include <vector>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"

namespace bench {

class OwnFloor {
  public:
    OwnFloor(SDL_Renderer* renderer, const std::vector<app::SdlRenderer::Drawn>& frame);
    void drawFrame();
    std::size_t copies() const { return copies_.size(); }

  private:
    struct Copy {
        app::TexturePtr texture;
        SDL_Rect at;
    };
    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
};

}  // namespace bench
