/*
 * Opens a path, checks that it is a regular file within a size limit, and reads its bytes.
 * RegularFile owns the descriptor, with -1 meaning none, and a move hands it over so that it is
 * closed once. readRegularFile() runs open() and read() in turn and makes either failure a
 * nullopt.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace eng {

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Closes any file held before; after a failure none is held and size() is 0.
bool RegularFile::open(const std::string& path, size_t maxBytes, std::string* problem,
                       FinalLink link) {
    *this = RegularFile();
    // The message is built before the reset closes the descriptor, so close() cannot disturb the
    // errno it came from.
    auto fail = [&](std::string why) {
        if (problem) *problem = std::move(why);
        *this = RegularFile();
        return false;
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    fd_ = ::open(path.c_str(),
                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == FinalLink::Refuse ? O_NOFOLLOW : 0));
    if (fd_ < 0) return fail(errno == ENOENT ? "missing" : std::strerror(errno));
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(fd_, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return fail(S_ISDIR(st.st_mode) ? "a folder, not a file"
                                        : "not a regular file (a FIFO, socket or device)");
    // The limit is inclusive: with maxBytes 100, a file of 100 bytes passes and one of 101 fails.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    size_ = static_cast<size_t>(st.st_size);
    return true;
}

long long RegularFile::read(void* into, size_t n, std::string* problem) {
    size_t got = 0;
    // One read may return less than asked, so n = 10 can arrive as 6 and then 4. With no file open
    // the loop is skipped and the result is 0.
    while (fd_ >= 0 && got < n) {
        const ssize_t r = ::read(fd_, static_cast<char*>(into) + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            if (problem) *problem = std::strerror(errno);
            return -1;
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<long long>(got);
}

std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           std::string* problem, FinalLink link) {
    RegularFile file;
    if (!file.open(path, maxBytes, problem, link)) return std::nullopt;
    // Sized when opened, so bytes appended later are left out and the limit still holds.
    std::string text(file.size(), '\0');
    const long long got = file.read(text.data(), text.size(), problem);
    if (got < 0) return std::nullopt;
    text.resize(static_cast<size_t>(got));  // shrank while being read: what is there is the file
    return text;
}

}  // namespace eng
