/*
 * Works out paths from the running executable and the environment, falling back step by step.
 * Filesystem checks report through an error_code instead of throwing, and callers see "" when no
 * place for the progress or the save file is found. defaultSaveFilePath may end in
 * defaultStorePath, so asking for it can create the progress folder.
 */
#include "app/desktop/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::string defaultDataDir() {
    std::error_code ec;
    // On Linux this link names the running program. Where it cannot be read, the relative "data"
    // is used.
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
    // A folder that already exists is no error, so ec is set only when there is none to use.
    fs::create_directories(dir, ec);
    if (ec) return "";
    return (dir / "progress.db").string();
}

std::string defaultSaveFilePath() {
    constexpr const char* kName = "counter-rush-save.json";
    std::error_code ec;
    if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / kName).string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        fs::path documents = fs::path(home) / "Documents";
        if (fs::is_directory(documents, ec)) return (documents / kName).string();
    }
    const std::string store = defaultStorePath();
    return store.empty() ? "" : (fs::path(store).parent_path() / kName).string();
}

}  // namespace app
