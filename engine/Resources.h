#pragma once
// Shipped content by name: text resources under data/, pictures under data/art/.
#include <optional>
#include <string>

namespace eng {

class Resources {
  public:
    explicit Resources(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    const std::string& dataDir() const { return dataDir_; }
    // Text resource "name" is data/<name>.json or data/<name>.txt; nullopt if it cannot be read,
    // with *problem saying why ("missing", "a folder, not a file", ...).
    std::optional<std::string> text(const std::string& name, std::string* problem = nullptr) const;
    std::string textPath(const std::string& name) const;
    bool pictureExists(const std::string& name) const;
    // Lets tests replace a resource without touching the files.
    void overrideText(const std::string& name, std::optional<std::string> content);

  private:
    std::string dataDir_;
    std::optional<std::pair<std::string, std::optional<std::string>>> override_;
};

}  // namespace eng
