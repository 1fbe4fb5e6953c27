// Rasterised art kept on disk: read back as it was written, and never trusted when damaged.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "app/desktop/ArtDiskCache.h"

namespace fs = std::filesystem;

namespace {

// Stores a small generated picture with app::ArtDiskCache, then changes the key, the file or the
// file's age and checks whether load returns the same pixels or nothing. Entries are found by an
// art hash and two size numbers, and pathOf gives the file behind a key so that a test can damage
// it directly. Each test using the disk declares a Folder before its cache, which makes the
// directory outlast the cache and then disappear with its contents.
struct Folder {
    // The process id and test name keep parallel runs apart. current_test_info is null outside a
    // running test, so a Folder has to be made inside a test body. Only the path is chosen here;
    // creating the directory is left to the cache.
    fs::path path = fs::temp_directory_path() /
                    ("art_disk_cache_test_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ~Folder() { fs::remove_all(path); }
};

// Pixels are filled as one run of 35, which works because a row of 7 four-byte pixels is 28 bytes
// and needs no padding. Every value differs, from 0x01020304 up to 0x2346698C for the last, so
// swapped pixels or channels would show.
app::SurfacePtr picture() {
    app::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < 7 * 5; ++i) px[i] = 0x01020304u * Uint32(i + 1);
    return s;
}

// Rows are compared one by one because the two surfaces may have different pitches, and bytes past
// the width mean nothing. The width times 4 holds only for four-byte formats such as the one
// picture() uses.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(ArtDiskCache, AnEntryReadsBackOnlyForItsOwnArtAndSize) {
    Folder folder;
    app::ArtDiskCache cache(folder.path.string());
    const uint64_t art = app::ArtDiskCache::hash("<svg>one</svg>");
    const app::SurfacePtr s = picture();
    // The size numbers belong to the key and need not match the 7 by 5 picture.
    cache.store(art, 70, 0, s.get());
    app::SurfacePtr back = cache.load(art, 70, 0);
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(s.get(), back.get()));
    EXPECT_FALSE(cache.load(app::ArtDiskCache::hash("<svg>two</svg>"), 70, 0));
    EXPECT_FALSE(cache.load(art, 71, 0));
    // The same two numbers swapped: a key that merely added them would wrongly match here.
    EXPECT_FALSE(cache.load(art, 0, 70));
}

TEST(ArtDiskCache, ADamagedEntryIsIgnoredAndWrittenAfresh) {
    Folder folder;
    app::ArtDiskCache cache(folder.path.string());
    const uint64_t art = app::ArtDiskCache::hash("<svg/>");
    const app::SurfacePtr s = picture();
    const std::string file = cache.pathOf(art, 7, 5);
    // The lambdas capture nothing, so they convert to plain function pointers, and each gets the
    // path of a sound entry to spoil.
    const struct {
        const char* what;
        void (*damage)(const std::string& file);
    } cases[] = {
        {"a pixel changed",
         [](const std::string& f) {
             // Opening for both reading and writing keeps the contents; output alone would empty
             // the file. The length stays the same, so only a check of the contents can notice
             // this change.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(-3, std::ios::end);
             io.put('\x7f');
         }},
        {"cut short", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 1); }},
        {"longer than it says",
         [](const std::string& f) { std::ofstream(f, std::ios::app) << "x"; }},
        {"header only", [](const std::string& f) { fs::resize_file(f, 20); }},
        {"empty", [](const std::string& f) { fs::resize_file(f, 0); }},
        {"not ours", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "hello"; }},
        // A sound entry, but reached through a link that leads out of the cache folder.
        {"a link out of the folder",
         [](const std::string& f) {
             // The suffix is added to the directory's own name, which puts the copy beside that
             // directory and not in it.
             const std::string outside = fs::path(f).parent_path().string() + ".outside";
             fs::copy_file(f, outside, fs::copy_options::overwrite_existing);
             fs::remove(f);
             fs::create_symlink(outside, f);
         }},
    };
    // Each round first proves that the entry loads, so the miss that follows can only come from
    // the damage.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cache.store(art, 7, 5, s.get());
        ASSERT_TRUE(cache.load(art, 7, 5));
        c.damage(file);
        EXPECT_FALSE(cache.load(art, 7, 5));
        // After the link case this store has to replace the link itself. Writing through it would
        // leave a link in place, which load refuses.
        cache.store(art, 7, 5, s.get());  // what a launch does after rasterising again
        app::SurfacePtr back = cache.load(art, 7, 5);
        ASSERT_TRUE(back);
        EXPECT_TRUE(samePixels(s.get(), back.get()));
    }
}

// A FIFO where an entry belongs: the launch reads on (rasterising afresh) instead of waiting in
// open for a writer that never comes.
TEST(ArtDiskCache, AFifoInPlaceOfAnEntryIsPassedOverWithoutWaiting) {
    Folder folder;
    app::ArtDiskCache cache(folder.path.string());
    const uint64_t art = app::ArtDiskCache::hash("<svg/>");
    const app::SurfacePtr s = picture();
    cache.store(art, 7, 5, s.get());
    const std::string file = cache.pathOf(art, 7, 5);
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Loading runs on a second thread so that a blocked open can be timed from this one.
    auto loading = std::async(std::launch::async, [&] { return bool(cache.load(art, 7, 5)); });
    const bool answered = loading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A reader stuck in open is let go by a writer coming and going, so the test ends either way.
    if (!answered) ::close(::open(file.c_str(), O_WRONLY));
    EXPECT_TRUE(answered) << "load blocked on the FIFO";
    // get waits for the loading thread to end, so it must come after the release above, and the
    // cache is not used from two threads at once.
    EXPECT_FALSE(loading.get());
    cache.store(art, 7, 5, s.get());
    EXPECT_TRUE(cache.load(art, 7, 5));
}

TEST(ArtDiskCache, WithoutAFolderNothingIsKept) {
    app::ArtDiskCache cache("");
    const app::SurfacePtr s = picture();
    // With no folder to write to, store must quietly do nothing.
    cache.store(1, 7, 5, s.get());
    EXPECT_FALSE(cache.load(1, 7, 5));
}

}  // namespace

TEST(ArtDiskCache, TrimmingDropsTheOldestEntriesFirst) {
    Folder folder;
    app::ArtDiskCache cache(folder.path.string());
    const app::SurfacePtr s = picture();
    // Ages are set by hand because four quick stores could share a timestamp. Entries 1 to 4
    // become 9, 8, 7 and 6 minutes old.
    for (int i = 1; i <= 4; ++i) {
        cache.store(uint64_t(i), 7, 5, s.get());
        // Written a minute apart, oldest first.
        fs::last_write_time(cache.pathOf(uint64_t(i), 7, 5),
                            fs::file_time_type::clock::now() - std::chrono::minutes(10 - i));
    }
    // All four entries hold the same picture, so one file's size stands for each.
    const uintmax_t one = fs::file_size(cache.pathOf(1, 7, 5));
    // The limit fits exactly two entries: 1 and 2 must go, while 3 and 4 fill it to the byte and
    // stay.
    cache.trim(2 * one);
    EXPECT_FALSE(cache.load(1, 7, 5));
    EXPECT_FALSE(cache.load(2, 7, 5));
    EXPECT_TRUE(cache.load(3, 7, 5));
    EXPECT_TRUE(cache.load(4, 7, 5));
}
