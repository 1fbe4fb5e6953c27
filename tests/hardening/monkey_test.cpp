// The monkey: random presses, drags, releases and back keys across every scene, seeded and so
// repeatable, with the game's rules checked after every event. The progress lives in a store
// file that another process holds locked through the middle third of the run; afterwards the
// file holds what the game holds. CI runs a short spell; the long run is scripts/monkey EVENTS
// [SEED], which also holds every frame under the lock to a limit of time.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "kitchen/Plate.h"
#include "level/Customer.h"
#include "level/CustomerPosition.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/SceneNames.h"

namespace {

long long fromEnvironment(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

// What must hold whatever the player does; empty when it all does.
std::string brokenRule(eng::Engine& e, double& lastTime) {
    std::ostringstream why;
    for (const char* key : {"totalCoins", "totalGems", "totalXP", "subXP", "subXP2", "Ads_Play", "Ads_Play1"})
        if (Preferences::getInt(key) < 0) why << key << " is " << Preferences::getInt(key) << "; ";
    for (const char* key : {"Level_Locking", "t2Level_Locking"}) {
        const int v = Preferences::getInt(key);
        if (v < 1 || v > 40) why << key << " is " << v << "; ";
    }
    if (e.clock().time < lastTime) why << "game time went back from " << lastTime << " to " << e.clock().time << "; ";
    lastTime = e.clock().time;
    std::set<const CustomerPosition*> seats;
    e.world().forEachObject(
        [&](eng::GameObject* o) {
            if (auto* plate = o->get<Plate>()) {
                // One dish: a bread, a main item and at most two add-ons.
                eng::GameObject* items = plate->parentOfItems.get();
                size_t held = 0;
                for (size_t i = 0; items && i < items->childCount(); ++i)
                    held += items->child(i)->destroying() ? 0 : 1;
                if (held > 4 || plate->PlateItems.size() > 4)
                    why << o->path() << " holds " << held << " items; ";
            }
            if (auto* c = o->get<Customer>(); c && c->isWaiting) {
                if (c->numberofOrders > 3 || c->customerIds.size() > 3)
                    why << o->path() << " has " << c->customerIds.size() << " orders; ";
                if (const CustomerPosition* seat = c->customerPosition.get(); seat && !seats.insert(seat).second)
                    why << "two customers on " << seat->gameObject()->path() << "; ";
            }
        },
        false);
    return why.str();
}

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
            const bool locked = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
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

// A point to touch: mostly somewhere the scene listens, now and then anywhere.
eng::Vec2 somewhere(eng::Engine& e, std::mt19937_64& random) {
    std::vector<eng::BoxCollider*> targets;
    e.world().forEachObject(
        [&](eng::GameObject* o) {
            for (auto* box : o->getAll<eng::BoxCollider>())
                if (box->isActiveAndEnabled()) targets.push_back(box);
        },
        false);
    if (!targets.empty() && random() % 4 != 0) {
        eng::Box b = targets[random() % targets.size()]->worldBox();
        return e.camera().worldToScreen({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0});
    }
    return {static_cast<float>(random() % eng::kReferenceScreenWidth),
            static_cast<float>(random() % eng::kReferenceScreenHeight)};
}

TEST(Monkey, RandomTouchesAcrossEverySceneKeepTheGamesRules) {
    const long long events = fromEnvironment("COUNTER_RUSH_MONKEY_EVENTS", 20000);
    const auto seed = static_cast<uint64_t>(fromEnvironment("COUNTER_RUSH_MONKEY_SEED", 1));
    // Whole milliseconds a frame may take while the file is locked; 0: no limit (the long run
    // sets one; a test's own timing would fail on a busy machine).
    const long long frameLimitMs = fromEnvironment("COUNTER_RUSH_MONKEY_FRAME_LIMIT_MS", 0);
    std::mt19937_64 random(seed);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("monkey_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "progress.db").string();
    eng::EngineConfig config;
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    config.seed = seed;
    config.store = eng::openSqliteStore(file, nullptr);
    eng::Engine e(std::move(config));
    std::unique_ptr<LockingProcess> locker;
    double slowestLockedFrameMs = 0;
    game::registerScenes(e.world());
    e.world().loadSceneNow(game::defaultStart().scene);
    constexpr float kFrame = 1.0f / 60;
    double lastTime = e.clock().time;
    bool pressed = false;
    std::set<std::string> visited;
    for (long long n = 0; n < events; ++n) {
        if (n == events / 3) {
            locker = std::make_unique<LockingProcess>(file);
            ASSERT_TRUE(locker->locked()) << "another process holds the store";
        }
        if (n == 2 * events / 3) locker.reset();
        const unsigned pick = random() % 100;
        if (pick < 1) {
            // Now and then straight to any scene, as the driver's load does.
            const std::string scene = game::kSceneList[random() % std::size(game::kSceneList)];
            if (game::isKitchen(scene))
                game::chooseLevel(scene, 1 + static_cast<int>(random() % game::highestUnlockedLevel(scene)));
            e.world().loadSceneNow(scene);
            visited.insert(scene);
            pressed = false;
        } else if (pick < 5) {
            e.input().back();
        } else if (pick < 45 || !pressed) {
            const eng::Vec2 p = somewhere(e, random);
            if (pressed) e.input().release(p.x, p.y);
            e.input().press(p.x, p.y);
            pressed = true;
        } else if (pick < 70) {
            const eng::Vec2 p = somewhere(e, random);
            e.input().move(p.x, p.y);
        } else {
            const eng::Vec2 p = somewhere(e, random);
            e.input().release(p.x, p.y);
            pressed = false;
        }
        // Mostly a frame, sometimes a few seconds of play.
        const int frames = random() % 10 == 0 ? 1 + static_cast<int>(random() % 300) : 1;
        for (int f = 0; f < frames; ++f) {
            const auto began = std::chrono::steady_clock::now();
            e.frame(kFrame);
            if (locker)
                slowestLockedFrameMs = std::max(
                    slowestLockedFrameMs,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
        if (auto* device = dynamic_cast<eng::FakeDevice*>(&e.device())) device->quitRequested = false;
        visited.insert(e.world().activeSceneName());
        const std::string broken = brokenRule(e, lastTime);
        ASSERT_EQ(broken, "") << "event " << n << " of seed " << seed << " in " << e.world().activeSceneName();
    }
    if (events >= 10000) {
        EXPECT_EQ(visited.size(), std::size(game::kSceneList)) << "every scene had its turn";
    }
    RecordProperty("slowest_locked_frame_ms", std::to_string(slowestLockedFrameMs));
    std::cout << "slowest frame under the lock: " << slowestLockedFrameMs << " ms\n";
    if (frameLimitMs > 0) {
        EXPECT_LT(slowestLockedFrameMs, double(frameLimitMs)) << "a frame under the lock";
    }
    // Everything written under the lock reached the file once it was free.
    locker.reset();
    Preferences::set_totalCoins(Preferences::totalCoins());
    e.frame(kFrame);
    EXPECT_EQ(e.store().saveTrouble(), "");
    EXPECT_EQ(eng::openSqliteStore(file, nullptr)->getInt("totalCoins", -1), Preferences::totalCoins());
    std::filesystem::remove_all(folder);
}

}  // namespace
