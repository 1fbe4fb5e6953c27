/*
 * Keeps pictures on disk as raw pixels, one file for each source hash and asked size. store writes
 * a header and then the rows with no padding; load takes a file back only when header, length and
 * checksum all agree, and otherwise returns null, the same answer as for an absent entry. pathOf
 * gives the readers and the writer the same name for a key. The only state is the folder path, and
 * an empty one makes load, has, store and trim do nothing.
 */
#include "app/desktop/ArtDiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "engine/RegularFile.h"

namespace app {

namespace {

constexpr char kMagic[8] = {'C', 'R', 'A', 'R', 'T', '0', '1', '\n'};
constexpr int kMaxSide = 4096;

// Written and read as raw memory, 48 bytes with no gaps between the fields, so a changed field or
// order needs a new kMagic or old files would be misread.
struct Header {
    char magic[8];
    uint64_t svgHash;
    // The asked size belongs to the key; width and height are what the surface really measured,
    // and these give the row length and row count in the file.
    int32_t askedWidth, askedHeight;
    int32_t width, height;
    uint32_t format;
    uint32_t reserved;
    uint64_t checksum;  // of the pixels
};

// FNV-1a over 8-byte words: quick enough for a full-screen picture at every launch.
uint64_t mix(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    // Whole words go first and the remaining bytes one by one, so the result depends on how the
    // data is cut. A row 3 pixels wide is 12 bytes: one word, then four single bytes. That is why
    // load and store both feed the checksum row by row.
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 1099511628211ull;
    }
    for (; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The largest entry load will open: 4096 x 4096 x 4 is 67,108,864 bytes of pixels, plus the
// header.
constexpr size_t kMaxEntryBytes = sizeof(Header) + size_t(kMaxSide) * kMaxSide * 4;

}  // namespace

ArtDiskCache::ArtDiskCache(std::string folder) : folder_(std::move(folder)) {}

std::string ArtDiskCache::defaultFolder() {
    // An XDG path that is not absolute is to be ignored.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/counter-rush/art";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.cache/counter-rush/art";
    return "";
}

void ArtDiskCache::trim(uintmax_t maxBytes) const {
    if (folder_.empty()) return;
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        uintmax_t size;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty loop, so nothing
    // is trimmed.
    for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string ext = e.path().extension().string();
        // Partial files left by an interrupted store count towards the total and can be removed
        // too; files with other endings are left alone.
        if (ext != ".px" && ext != ".tmp") continue;
        const uintmax_t size = e.file_size(ec);
        if (ec) continue;
        entries.push_back({e.path(), e.last_write_time(ec), size});
        total += size;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    // Oldest first, until the rest fits. With sizes 40, 30 and 50 and a limit of 80, removing the
    // first brings 120 down to 80 and the loop stops.
    for (const Entry& e : entries) {
        if (total <= maxBytes) break;
        if (std::filesystem::remove(e.path, ec)) total -= e.size;
    }
}

uint64_t ArtDiskCache::hash(const std::string& bytes) {
    return mix(bytes.data(), bytes.size());
}

std::string ArtDiskCache::pathOf(uint64_t svgHash, int width, int height) const {
    char name[64];
    // Hash 0x2a asked at 64x32 becomes "/000000000000002a-64x32.px".
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.px", static_cast<unsigned long long>(svgHash),
                  width, height);
    return folder_ + name;
}

SurfacePtr ArtDiskCache::load(uint64_t svgHash, int width, int height) const {
    if (folder_.empty()) return nullptr;
    // Only a regular file of the folder itself: a FIFO there would block the launch in its
    // open, a link could lead anywhere. The pixels are read straight into the picture, so a
    // screen-sized entry is never held twice.
    eng::RegularFile file;
    if (!file.open(pathOf(svgHash, width, height), kMaxEntryBytes, nullptr, eng::FinalLink::Refuse))
        return nullptr;
    Header h{};
    if (file.read(&h, sizeof h) != static_cast<long long>(sizeof h)) return nullptr;
    // The key is compared again with the one inside the file, and sides and format are checked
    // before they size an allocation or reach SDL.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.svgHash != svgHash ||
        h.askedWidth != width || h.askedHeight != height || h.width < 1 || h.height < 1 ||
        h.width > kMaxSide || h.height > kMaxSide || SDL_BYTESPERPIXEL(h.format) != 4 ||
        SDL_ISPIXELFORMAT_FOURCC(h.format))
        return nullptr;
    const size_t row = size_t(h.width) * 4;
    if (file.size() != sizeof h + row * size_t(h.height)) return nullptr;  // short or long
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, h.format));
    if (!s) return nullptr;
    uint64_t sum = mix(nullptr, 0);
    for (int y = 0; y < h.height; ++y) {
        // The surface's pitch may be longer than a row of pixels, so each line is placed by pitch
        // while the file is read without gaps.
        char* line = static_cast<char*>(s->pixels) + size_t(y) * s->pitch;
        if (file.read(line, row) != static_cast<long long>(row)) return nullptr;  // shrank
        sum = mix(line, row, sum);
    }
    if (sum != h.checksum) return nullptr;
    return s;
}

// Looks only for the file and not at its contents, so load can still return null after a true
// here.
bool ArtDiskCache::has(uint64_t svgHash, int width, int height) const {
    std::error_code ec;
    return !folder_.empty() && std::filesystem::is_regular_file(pathOf(svgHash, width, height), ec);
}

void ArtDiskCache::store(uint64_t svgHash, int width, int height, SDL_Surface* s) const {
    // load accepts only four-byte pixels, so other surfaces are not written.
    if (folder_.empty() || !s || s->format->BytesPerPixel != 4) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.svgHash = svgHash;
    h.askedWidth = width, h.askedHeight = height;
    h.width = s->w, h.height = s->h;
    h.format = s->format->format;
    const size_t row = size_t(s->w) * 4;
    uint64_t sum = mix(nullptr, 0);
    for (int y = 0; y < s->h; ++y)
        sum = mix(static_cast<char*>(s->pixels) + size_t(y) * s->pitch, row, sum);
    h.checksum = sum;
    // Written aside and renamed, so another run never reads half an entry.
    const std::string path = pathOf(svgHash, width, height);
    // Process and thread in the name keep two writers of the same key out of each other's partial
    // file; staying in the same folder lets the rename replace the entry in one step.
    const std::string partial =
        path + "." + std::to_string(::getpid()) + "." +
        std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (int y = 0; y < s->h && out; ++y)
            out.write(static_cast<char*>(s->pixels) + size_t(y) * s->pitch, std::streamsize(row));
        if (!out) {
            out.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

}  // namespace app
