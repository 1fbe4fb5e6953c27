/*
 * Turns a resource name into a path under the data folder, then reads the text or checks that a
 * picture exists. text() and pictureExists() vet the name first, because textPath() joins it into
 * a path as given.
 */
#include "engine/Resources.h"

#include <filesystem>

#include "engine/RegularFile.h"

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
    // The order decides: with both a .json and a .txt present, the .json wins.
    for (const char* ext : {".json", ".txt"}) {
        std::string p = dataDir_ + "/" + name + ext;
        if (std::filesystem::exists(p)) return p;
    }
    return dataDir_ + "/" + name + ".json";
}

std::optional<std::string> Resources::text(const std::string& name, std::string* problem) const {
    // Matched before the name check; an override holding nullopt plays a missing resource.
    if (override_ && override_->first == name) {
        if (!override_->second && problem) *problem = "missing";
        return override_->second;
    }
    if (!safeName(name)) {
        if (problem) *problem = "not a resource name";
        return std::nullopt;
    }
    return readRegularFile(textPath(name), kMaxDataFileBytes, problem);
}

bool Resources::pictureExists(const std::string& name) const {
    if (!safeName(name)) return false;
    return std::filesystem::exists(dataDir_ + "/art/" + name + ".svg") ||
           std::filesystem::exists(dataDir_ + "/art/" + name + ".png");
}

void Resources::overrideText(const std::string& name, std::optional<std::string> content) {
    // There is one slot, so a second override replaces the first, whatever its name.
    override_ = std::make_pair(name, std::move(content));
}

}  // namespace eng
