#include "app/shared/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/ViewMapping.h"

namespace app {

namespace {

constexpr int kMaxSide = 16384;

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// A fresh, uniquely named file in the target's folder (so the rename stays on one file system),
// created by us alone: an existing name, a planted link or a FIFO is never opened.
FILE* openPartial(const std::string& target, std::string* partial) {
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::vector<char> pattern(dir.begin(), dir.end());
    for (char c : "." + name + ".XXXXXX") pattern.push_back(c);
    pattern.push_back('\0');
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return nullptr;
    *partial = pattern.data();
    fchmod(fd, 0644);  // a picture for anyone to look at, as a plainly created file would be
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        std::remove(partial->c_str());
    }
    return f;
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
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) return fail(error, std::string("no renderer: ") + SDL_GetError());
        // Scoped so its textures go before the renderer that made them.
        SdlRenderer drawer(dataDir);
        drawer.draw(list, renderer.get(), ViewMapping::letterbox(width, height));
        SDL_RenderFlush(renderer.get());
    }

    // What the name points at must be a plain file or nothing: a link, FIFO, device or folder
    // is the player's, not ours to replace.
    struct stat existing {};
    if (lstat(pngPath.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return fail(error, "cannot write " + pngPath + ": it exists and is not a regular file");

    // Written aside and renamed, so a reader never sees half a file.
    std::string partial;
    FILE* file = openPartial(pngPath, &partial);
    if (!file) return fail(error, "cannot write " + pngPath + ": " + std::strerror(errno));
    SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
    if (!out) {
        std::fclose(file);
        std::remove(partial.c_str());
        return fail(error, std::string("cannot write ") + pngPath + ": " + SDL_GetError());
    }
    if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
        const std::string why = IMG_GetError();
        std::remove(partial.c_str());
        return fail(error, "cannot write " + pngPath + ": " + why);
    }
    if (std::rename(partial.c_str(), pngPath.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::remove(partial.c_str());
        return fail(error, "cannot write " + pngPath + ": " + why);
    }
    return true;
}

}  // namespace app
