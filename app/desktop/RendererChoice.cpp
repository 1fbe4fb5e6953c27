/*
 * Picks a renderer by elimination. The environment override and a look for a GPU device can choose
 * software before anything is created; otherwise an accelerated renderer is made first and then
 * asked which OpenGL drives it, since only a live context can tell. Each failed attempt falls
 * through to the next, and the last reason given wins.
 */
#include "app/desktop/RendererChoice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace app {

namespace {

enum class Choice { Auto, Software, Accelerated };

Choice forced() {
    const char* v = std::getenv("COUNTER_RUSH_RENDERER");
    if (!v) return Choice::Auto;
    if (std::strcmp(v, "software") == 0) return Choice::Software;
    if (std::strcmp(v, "accelerated") == 0) return Choice::Accelerated;
    // Matching is exact, so "Software" or an empty value counts as Auto.
    return Choice::Auto;
}

// On Linux a GPU shows up as a render node; without one, OpenGL can only be software.
bool noGpuDevice() {
#ifdef __linux__
    std::error_code ec;
    // With ec passed, a missing /dev/dri gives an empty range instead of throwing, which counts as
    // no GPU.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().starts_with("renderD")) return false;
    return true;
#else
    return false;
#endif
}

// The GL_RENDERER string of a GL-based SDL renderer just made (its context is current).
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix also admits "opengles2"; other backends yield "", which isSoftwareGl takes as not
    // software.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* s = getString ? getString(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

RendererPtr software(SDL_Window* window) {
    // Straight into the window: no detour through an OpenGL texture to present.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
    // Substrings, because drivers add details: "llvmpipe (LLVM, 256 bits)" matches "llvmpipe".
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

RendererPtr createRenderer(SDL_Window* window, std::string* why) {
    auto say = [&](const std::string& s) {
        if (why) *why = s;
    };
    const Choice choice = forced();
    if (choice == Choice::Software || (choice == Choice::Auto && noGpuDevice())) {
        say(choice == Choice::Software ? "software renderer, as COUNTER_RUSH_RENDERER asks"
                                       : "software renderer: no GPU device");
        if (RendererPtr r = software(window)) return r;
    }
    RendererPtr r(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A forced Accelerated skips this check and keeps even a software OpenGL.
    if (r && choice == Choice::Auto) {
        const std::string gl = glRendererOf(r.get());
        if (isSoftwareGl(gl)) {
            // Must go first: SDL refuses a second renderer for the same window.
            r.reset();
            say("software renderer: OpenGL is " + gl);
            return software(window);
        }
    }
    if (r) {
        say("accelerated renderer");
        return r;
    }
    say("software renderer: no accelerated one");
    return software(window);
}

}  // namespace app
