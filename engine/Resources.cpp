#include "engine/Resources.h"

#include <filesystem>
#include <fstream>

namespace eng {
namespace {
bool safeName(const std::string& name) {
    // Resource names are plain words: nothing that could walk out of the data folder.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}
}  // namespace

std::string Resources::textPath(const std::string& name) const {
    for (const char* ext : {".json", ".txt"}) {
        std::string p = dataDir_ + "/" + name + ext;
        if (std::filesystem::exists(p)) return p;
    }
    return dataDir_ + "/" + name + ".json";
}

std::optional<std::string> Resources::text(const std::string& name) const {
    if (override_ && override_->first == name) return override_->second;
    if (!safeName(name)) return std::nullopt;
    // Read straight into the one string that is returned: a level file may be large, and a
    // stream buffer plus its copy would hold it three times over.
    std::ifstream in(textPath(name), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::optional<std::string> text(std::in_place, static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text->data(), size)) return std::nullopt;
    return text;
}

bool Resources::pictureExists(const std::string& name) const {
    if (!safeName(name)) return false;
    return std::filesystem::exists(dataDir_ + "/art/" + name + ".svg") ||
           std::filesystem::exists(dataDir_ + "/art/" + name + ".png");
}

void Resources::overrideText(const std::string& name, std::optional<std::string> content) {
    override_ = std::make_pair(name, std::move(content));
}

}  // namespace eng
