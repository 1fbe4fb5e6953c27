/*
 * Renders a draw list into an in-memory surface with SDL's software renderer and saves the pixels
 * as a PNG. The size and file name are checked before anything is allocated; then surface,
 * renderer and drawer are created in that order. Failures go through one helper that fills the
 * optional error text and returns false.
 */
#include "app/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/sdl/SdlHandles.h"
#include "app/sdl/SdlRenderer.h"
#include "app/sdl/ViewMapping.h"

namespace app {

namespace {

constexpr int kMaxSide = 16384;

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool writeScreenshot(const eng::DrawList& list, int width, int height, const std::string& dataDir,
                     const std::string& pngPath, std::string* error) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return fail(error, "screenshot size " + std::to_string(width) + "x" +
                               std::to_string(height) + " is out of range");
    }
    if (pngPath.empty()) return fail(error, "no file name for the screenshot");

    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return fail(error, std::string("no surface: ") + SDL_GetError());
    {
        // The renderer draws straight into the surface's pixels, so it must be destroyed before
        // the surface.
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) return fail(error, std::string("no renderer: ") + SDL_GetError());
        // Scoped so its textures go before the renderer that made them.
        SdlRenderer drawer(dataDir);
        drawer.draw(list, renderer.get(), ViewMapping::letterbox(width, height));
        // SDL may batch draw commands; flushing makes sure they have reached the surface before it
        // is saved.
        SDL_RenderFlush(renderer.get());
    }

    // Written aside and renamed, so a reader never sees half a file.
    const std::string partial = pngPath + ".tmp";
    if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
        const std::string why = IMG_GetError();
        std::remove(partial.c_str());
        return fail(error, "cannot write " + pngPath + ": " + why);
    }
    if (std::rename(partial.c_str(), pngPath.c_str()) != 0) {
        // Copied before std::remove, which may itself change errno.
        const std::string why = std::strerror(errno);
        std::remove(partial.c_str());
        return fail(error, "cannot write " + pngPath + ": " + why);
    }
    return true;
}

}  // namespace app
