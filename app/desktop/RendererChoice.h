#pragma once
// Which SDL renderer the window gets. A real GPU keeps the accelerated renderer. Where OpenGL
// is only a software rasteriser (llvmpipe and the like, or no GPU device at all) SDL's own
// software renderer drawing straight into the window costs a fraction of the CPU: the GL path
// spreads each frame over many cores and then pays again to hand the picture to the window.
// COUNTER_RUSH_RENDERER=software or =accelerated forces either.
#include <SDL.h>

#include <string>

#include "app/desktop/SdlHandles.h"

namespace app {

// The renderer for the window (vsync asked for where the renderer can do it), or null with
// SDL's error. *why says how it was chosen, for the log.
RendererPtr createRenderer(SDL_Window* window, std::string* why);

// True for a GL renderer string naming a software rasteriser.
bool isSoftwareGl(const std::string& glRenderer);

}  // namespace app
