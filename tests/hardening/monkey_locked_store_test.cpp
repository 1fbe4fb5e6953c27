// The monkey on a store file that another process holds locked through the middle third of the
// run: the game's rules hold, its frames do not wait for the lock, and once the lock is gone the
// file holds what the game holds. The long run (scripts/monkey) holds every frame under the lock
// to a limit of time; CI's short spell only records the slowest, since a test's own timing
// would fail on a busy machine.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "MonkeyKit.h"
#include "app/desktop/SqliteStore.h"
#include "app/shared/SimulatedAds.h"
#include "engine/Store.h"
#include "progress/Preferences.h"

namespace {

// Another process holding the store file's write lock from construction until release().
class LockingProcess {
  public:
    explicit LockingProcess(const std::string& file) {
        int held[2], done[2];
        if (pipe(held) != 0 || pipe(done) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(held[0]);
            close(done[1]);  // else the read below never sees the parent let go
            sqlite3* db = nullptr;
            char c = 0;
            const bool locked =
                sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(held[1], locked ? "1" : "0", 1) != 1 || read(done[0], &c, 1) < 0) _exit(1);
            _exit(0);  // the lock goes with the process
        }
        close(held[1]);
        close(done[0]);
        char c = '0';
        locked_ = read(held[0], &c, 1) == 1 && c == '1';
        close(held[0]);
        release_ = done[1];
    }
    ~LockingProcess() { release(); }
    bool locked() const { return locked_; }
    void release() {
        if (pid_ <= 0) return;
        close(release_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};
TEST(MonkeyLockedStore, RandomTouchesOnAStoreLockedMidRunKeepTheRulesAndTheProgress) {
    const long long events = monkey::fromEnvironment("COUNTER_RUSH_MONKEY_EVENTS", 20000);
    const auto seed = static_cast<uint64_t>(monkey::fromEnvironment("COUNTER_RUSH_MONKEY_SEED", 1));
    // Milliseconds a frame may take while the file is locked; 0: no limit.
    const long long frameLimitMs = monkey::fromEnvironment("COUNTER_RUSH_MONKEY_FRAME_LIMIT_MS", 0);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("monkey_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "progress.db").string();
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    config.seed = seed;
    config.store = eng::openSqliteStore(file, nullptr);
    eng::Engine e(std::move(config));

    std::unique_ptr<LockingProcess> locker;
    double slowestLockedFrameMs = 0;
    monkey::Hooks hooks;
    hooks.beforeEvent = [&](long long n) {
        if (n == events / 3) {
            locker = std::make_unique<LockingProcess>(file);
            EXPECT_TRUE(locker->locked()) << "another process holds the store";
        }
        if (n == 2 * events / 3) locker.reset();
    };
    hooks.frameTook = [&](double ms) {
        if (locker) slowestLockedFrameMs = std::max(slowestLockedFrameMs, ms);
    };
    monkey::play(e, events, seed, hooks);
    ASSERT_FALSE(HasFatalFailure());

    RecordProperty("slowest_locked_frame_ms", std::to_string(slowestLockedFrameMs));
    std::cout << "slowest frame under the lock: " << slowestLockedFrameMs << " ms\n";
    if (frameLimitMs > 0) {
        EXPECT_LT(slowestLockedFrameMs, double(frameLimitMs)) << "a frame under the lock";
    }
    // Everything written under the lock reached the file once it was free.
    locker.reset();
    Preferences::set_totalCoins(Preferences::totalCoins());
    e.frame(1.0f / 60);
    EXPECT_EQ(e.store().saveTrouble(), "");
    EXPECT_EQ(eng::openSqliteStore(file, nullptr)->getInt("totalCoins", -1),
              Preferences::totalCoins());
    std::filesystem::remove_all(folder);
}

}  // namespace
