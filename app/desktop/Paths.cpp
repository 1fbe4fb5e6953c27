#include "app/desktop/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::string defaultDataDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path next = exe.parent_path() / "data";
        if (fs::is_directory(next, ec)) return next.string();
    }
    return "data";
}

std::string defaultStorePath() {
    fs::path base;
    // An XDG path that is not absolute is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        base = fs::path(home) / ".local" / "share";
    } else {
        return "";
    }
    fs::path dir = base / "counter-rush";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "";
    return (dir / "progress.db").string();
}

}  // namespace app
