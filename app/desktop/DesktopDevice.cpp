/*
 * Carries out what the engine asks of the desktop, through SDL for links, quitting and the
 * clipboard, and through POSIX calls for the clock and for writing the save. No state is kept
 * between calls. Saving and loading meet only at the path from defaultSaveFilePath(), which is
 * empty when there is no home folder, so both check for that first.
 */
#include "app/desktop/DesktopDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/desktop/Paths.h"
#include "app/shared/KnownAddress.h"
#include "engine/RegularFile.h"
#include "progress/SaveFormat.h"

namespace app {

void DesktopDevice::open(eng::KnownAddress where) {
    const char* address = knownAddress(where);
    if (!address) return;
    // SDL hands the address to the desktop's opener directly, with no shell in between.
    if (SDL_OpenURL(address) != 0)
        std::fprintf(stderr, "cannot open %s: %s\n", address, SDL_GetError());
}

void DesktopDevice::quit() {
    // Only queues the event: the current frame still finishes, and the window's next poll passes
    // it on as quitRequested().
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

std::tm DesktopDevice::localTime() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int DesktopDevice::utcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, so two hours ahead gives 7200.
    return static_cast<int>(local.tm_gmtoff);
}

std::optional<std::string> DesktopDevice::pastedText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // One byte past the limit is kept, so an overlong paste still measures as too long instead of
    // being cut to a size that fits.
    std::string out(text, strnlen(text, save::kMaxFileBytes + 1));
    SDL_free(text);
    return out;
}

void DesktopDevice::copyText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        std::fprintf(stderr, "cannot copy to the clipboard: %s\n", SDL_GetError());
}

// Written beside the old file and renamed over it, so a crash never leaves half a save, and a
// link at the name is replaced rather than written through.
std::string DesktopDevice::keepSaveFile(const std::string& contents, std::string* problem) {
    const std::string path = defaultSaveFilePath();
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return std::string();
    };
    if (path.empty()) return fail("there is no home folder to keep it in");
    const std::string temporary = path + ".new";
    // A leftover from an interrupted save would make the O_EXCL open below fail.
    unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        // A signal may interrupt a write before it moves any bytes; nothing is lost by trying
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool written = done == contents.size() && fsync(fd) == 0;
    const int closed = ::close(fd);
    if (!written || closed != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Copied before unlink, which may overwrite errno.
        const std::string why = std::strerror(errno);
        unlink(temporary.c_str());
        return fail(why);
    }
    return path;
}

// There is no dialog: done is called exactly once, before this returns, with either the bytes or a
// message.
void DesktopDevice::pickSaveFile(PickedFile done) {
    const std::string path = defaultSaveFilePath();
    std::string problem;
    std::optional<std::string> bytes =
        path.empty() ? std::nullopt : eng::readRegularFile(path, save::kMaxFileBytes, &problem);
    if (!bytes) {
        done(std::nullopt, (path.empty() ? std::string("there is no home folder") : path) + ": " +
                               (problem.empty() ? "not found" : problem));
        return;
    }
    done(std::move(bytes), {});
}

}  // namespace app
