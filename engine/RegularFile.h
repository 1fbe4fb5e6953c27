#pragma once
// Reading a file the game was pointed at: only a regular file of bounded size. A folder in its
// place reads as endless garbage (or fails in the size query), a FIFO blocks the open until a
// writer comes, a device never ends; each of those gets a problem in words instead.
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// Far above any file the game ships (the level file is tens of KiB), far below what a reader
// could not hold in memory.
constexpr size_t kMaxDataFileBytes = size_t(16) << 20;

// Whether a symbolic link as the file's own name is followed (the player's data folder may be
// linked in) or refused (a cache entry must not lead out of its folder).
enum class FinalLink { Follow, Refuse };

// An open regular file, for a reader that puts its bytes where they are needed instead of
// holding the whole file as text first (a screen-sized picture).
class RegularFile {
  public:
    RegularFile() = default;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    ~RegularFile();

    // Opens it; false with *problem saying why, as readRegularFile below.
    bool open(const std::string& path, size_t maxBytes, std::string* problem = nullptr,
              FinalLink link = FinalLink::Follow);
    // Its size when opened.
    size_t size() const { return size_; }
    // Reads up to n bytes at the current position; fewer only at the end of the file, and
    // -1 on an error (*problem says which).
    long long read(void* into, size_t n, std::string* problem = nullptr);

  private:
    int fd_ = -1;
    size_t size_ = 0;
};

// The whole file; nullopt with *problem saying why ("missing", "not a regular file",
// "larger than ... bytes", or the system's reason). Never blocks on a FIFO.
std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           std::string* problem = nullptr,
                                           FinalLink link = FinalLink::Follow);

}  // namespace eng
