// A store file that cannot take a save: the player is told on screen, the driver's writes
// answer an error, a brief lock by another program costs nothing, and saving resumes by itself.
// A good file that can only be read is loaded and the player told it will not be saved.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "DriverKit.h"
#include "app/desktop/SqliteStore.h"
#include "engine/Graphics.h"
#include "engine/Store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("store_trouble_" + std::to_string(getpid()) + "_" +
                                                 std::to_string(std::random_device{}()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// Another program's connection holding the file's write lock until released.
struct Locker {
    // Null means the lock is already given up, which lets a test call release() and the destructor
    // call it again without closing the connection twice.
    sqlite3* db = nullptr;
    explicit Locker(const fs::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
        // write. The file is therefore busy for other writers although nothing is changed here.
        EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() {
        if (!db) return;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~Locker() { release(); }
};

// Opens the file afresh, so the answer is what reached the disk and not what a running game still
// holds in memory; -1 means the key was never saved.
int storedCoins(const fs::path& file) {
    std::string notice;
    return eng::openSqliteStore(file.string(), &notice)->getInt("totalCoins", -1);
}

// Gives "" both when the strip does not exist and when it has no text, so callers can compare with
// "" for "nothing is shown".
std::string noticeOnScreen(eng::Engine& e) {
    eng::GameObject* strip = e.world().find("StoreNotice");
    if (!strip) return "";
    auto texts = strip->getInChildren<eng::Text>(true);
    return texts.empty() ? "" : texts.front()->text;
}

TEST(StoreTrouble, ALockedFileIsToldOnScreenAndToTheDriverAndSavedOnceFree) {
    Folder folder;
    const fs::path file = folder.path / "progress.db";
    DriverKit game({"--store", file.string()}, true);
    ASSERT_TRUE(
        game.ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 5}}).value("ok", false));
    EXPECT_EQ(noticeOnScreen(game.engine()), "");

    Locker other(file);
    const json refused = game.ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 9}});
    EXPECT_FALSE(refused.value("ok", true)) << refused.dump();
    EXPECT_NE(refused.value("error", "").find("not saved"), std::string::npos) << refused.dump();
    game.engine().store().setInt("totalGems", 3);
    game.engine().frame(1.0f / 60);
    EXPECT_NE(noticeOnScreen(game.engine()).find("cannot be saved"), std::string::npos)
        << noticeOnScreen(game.engine());

    other.release();
    game.engine().frame(1.0f / 60);
    EXPECT_EQ(game.engine().store().saveTrouble(), "");
    EXPECT_EQ(storedCoins(file), 9) << "the refused write was kept and saved by a later commit";
    EXPECT_TRUE(
        game.ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 10}}).value("ok", false));
}

TEST(StoreTrouble, ABriefLockByAnotherProgramDoesNotFailASave) {
    Folder folder;
    const fs::path file = folder.path / "progress.db";
    DriverKit game({"--store", file.string()}, true);
    ASSERT_TRUE(
        game.ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 5}}).value("ok", false));
    auto other = std::make_unique<Locker>(file);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the other program's work
        other->release();
    });
    const json saved = game.ask({{"cmd", "pref_set"}, {"key", "totalCoins"}, {"value", 6}});
    releaser.join();
    EXPECT_TRUE(saved.value("ok", false)) << saved.dump();
    EXPECT_EQ(storedCoins(file), 6);
}

// Runs body as an unprivileged user in a child process (root ignores file permissions); the
// child's exit code is body's answer.
int asNobody(const std::function<int()>& body) {
    // Results 100 (the user could not be changed) and 200 (the child did not exit normally) lie
    // apart from the small numbers body returns, so a failure tells which side it came from.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group any more.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        // Leaving by _exit keeps the child from returning into the test, where it would delete the
        // parent's folder and run the remaining tests a second time.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST(StoreTrouble, AReadOnlyFolderWithAGoodFileLoadsItAndSaysItCannotBeSaved) {
    if (getuid() != 0 && access("/", W_OK) == 0) GTEST_SKIP() << "needs a user who cannot write";
    Folder folder;
    const fs::path file = folder.path / "progress.db";
    {
        std::string notice;
        auto store = eng::openSqliteStore(file.string(), &notice);
        store->setInt("totalCoins", 120);
        store->setInt("Level_Locking", 7);
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "a clean close leaves the file alone";
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const int answer = getuid() == 0 ? asNobody([&] {
        std::string notice;
        auto store = eng::openSqliteStore(file.string(), &notice);
        if (store->getInt("totalCoins", -1) != 120 || store->getInt("Level_Locking", -1) != 7)
            return 1;
        if (notice.find("loaded") == std::string::npos || notice.find("save") == std::string::npos)
            return 2;
        store->setInt("totalCoins", 121);
        store->commit();
        if (store->getInt("totalCoins", -1) != 121 || store->saveTrouble().empty()) return 3;
        return 0;
    })
                                     : 0;
    EXPECT_EQ(answer, 0) << "1: progress not loaded, 2: no notice, 3: no trouble after a write";
    EXPECT_EQ(storedCoins(file), 120) << "the file itself is untouched";
}

// A crash left the newest progress in the WAL, and the folder came back without the WAL's index
// and without leave to write (a backup restored read-only, say): SQLite could read the file only
// without its WAL, which would show the progress before that crash as current. The game reads
// the newest progress or refuses it and says so, and leaves both files as they are.
TEST(StoreTrouble, AReadOnlyFolderWithAnUnmergedWalNeverShowsOlderProgress) {
    if (getuid() != 0 && access("/", W_OK) == 0) GTEST_SKIP() << "needs a user who cannot write";
    Folder folder;
    const fs::path made = folder.path / "made", restored = folder.path / "restored";
    fs::create_directories(made);
    fs::create_directories(restored);
    const fs::path file = made / "progress.db";
    eng::openSqliteStore(file.string(), nullptr)->setInt("totalCoins", 111);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA wal_autocheckpoint = 0;"
                           "UPDATE prefs SET value = 222 WHERE key = 'totalCoins'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (const char* part : {"progress.db", "progress.db-wal"})  // as a crash leaves them
        fs::copy_file(made / part, restored / part);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(restored / "progress.db-wal"), 0u);
    fs::permissions(restored, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const int answer = getuid() == 0 ? asNobody([&] {
        std::string notice;
        auto store = eng::openSqliteStore((restored / "progress.db").string(), &notice);
        const int coins = store->getInt("totalCoins", -1);
        if (coins == 111) return 1;
        if (coins == 222) return notice.find("save") != std::string::npos ? 0 : 2;
        return coins == -1 && notice.find("cannot be read") != std::string::npos ? 0 : 3;
    })
                                     : 0;
    EXPECT_EQ(answer, 0) << "1: older progress shown as current, 2 or 3: the player not told";
    EXPECT_EQ(storedCoins(restored / "progress.db"), 222) << "the files are untouched";
}

}  // namespace
