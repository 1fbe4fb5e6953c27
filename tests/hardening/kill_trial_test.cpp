// The kill -9 trial: the real game, auto-playing a session on a store file, is killed at a
// random moment; then the file must hold the last write the driver acknowledged (or the one in
// flight, one later), a win either whole or not at all, and a wheel's wait never without its
// prize, and an import the old progress or the new, never a mix.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/desktop/SqliteStore.h"
#include "engine/Store.h"
#include "progress/SaveFormat.h"
#include "rewards/SpinWheel.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The shipped data, but level 2 of the food truck ends by itself: no customers, no target, a
// three-second countdown, so a session wins it without anyone cooking.
fs::path quickWinData(const fs::path& dir) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(COUNTER_RUSH_DATA_DIR))
        if (entry.path().filename() != "JasonTesting.json")
            fs::create_symlink(entry.path(), data / entry.path().filename());
    const std::string level = R"({"Time": 3, "Customer Time": 30, "Coins": 0, "Customers": []})";
    std::ofstream(data / "JasonTesting.json")
        << "[[], [" << level << ", " << level << "], [" << level << "]]";
    return data;
}

struct Game {
    pid_t pid = -1;
    FILE* in = nullptr;   // our end of its stdin
    FILE* out = nullptr;  // our end of its stdout

    Game(const fs::path& data, const fs::path& store, const std::vector<std::string>& more = {}) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]})
            posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> args = {COUNTER_RUSH_BINARY, "--headless", "--data",
                                         data.string(),       "--store",    store.string()};
        args.insert(args.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toGame[0]);
        close(fromGame[1]);
        in = fdopen(toGame[1], "w");
        out = fdopen(fromGame[0], "r");
    }
    ~Game() {
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
    // The answer, or null once the game is gone.
    json ask(const json& command) {
        if (std::fprintf(in, "%s\n", command.dump().c_str()) < 0 || std::fflush(in) != 0)
            return nullptr;
        std::string line;
        for (int c; (c = std::fgetc(out)) != EOF && c != '\n';) line += static_cast<char>(c);
        if (line.empty()) return nullptr;
        return json::parse(line, nullptr, false);
    }
};

TEST(KillTrial, AKilledSessionKeepsTheLastAcknowledgedWriteAndNoHalfWin) {
    std::signal(SIGPIPE, SIG_IGN);  // writing to a game just killed must not end the test
    const int trials = static_cast<int>(std::strtol(
        std::getenv("COUNTER_RUSH_KILL_TRIALS") ? std::getenv("COUNTER_RUSH_KILL_TRIALS") : "30",
        nullptr, 10));
    const fs::path dir = fs::temp_directory_path() / ("kill_trial_" + std::to_string(getpid()));
    fs::remove_all(dir);
    const fs::path data = quickWinData(dir);
    std::mt19937 random(20261224);
    int wins = 0, inFlight = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const fs::path store = dir / ("trial" + std::to_string(trial) + ".db");
        int acknowledged = 0;
        bool winStarted = false;
        {
            Game game(data, store);
            ASSERT_GT(game.pid, 0);
            // Every other trial kills early, in the session's first writes: a fast build reaches
            // its first win within tens of milliseconds, and the trial must also meet kills
            // before one.
            const unsigned window = trial % 2 == 0 ? 60'000 : 900'000;
            const auto killAfter = std::chrono::microseconds(random() % window);
            std::thread killer([&] {
                std::this_thread::sleep_for(killAfter);
                kill(game.pid, SIGKILL);
            });
            json answer = game.ask({{"cmd", "pref_set"}, {"key", "Level_Locking"}, {"value", 2}});
            for (int i = 1; answer.is_object() && answer.value("ok", false); ++i) {
                answer = game.ask({{"cmd", "pref_set"}, {"key", "trial"}, {"value", i}});
                if (answer.is_object() && answer.value("ok", false)) acknowledged = i;
                if (i % 7 == 0) {
                    winStarted = true;
                    game.ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 2}});
                    answer = game.ask({{"cmd", "step"}, {"seconds", 12}});
                }
            }
            killer.join();
        }
        std::string notice;
        auto stored = eng::openSqliteStore(store.string(), &notice);
        EXPECT_EQ(notice, "") << "trial " << trial << ": the file is healthy";
        const int trialValue = stored->getInt("trial", 0);
        EXPECT_TRUE(trialValue == acknowledged || trialValue == acknowledged + 1)
            << "trial " << trial << ": stored " << trialValue << ", acknowledged " << acknowledged;
        inFlight += trialValue == acknowledged + 1;
        // A win writes the rating and the next level's unlock in one frame: both or neither.
        const bool rated = stored->getInt("Level_Rating2", 0) > 0;
        const bool unlocked = stored->getInt("Level_Locking", 1) >= 3;
        EXPECT_EQ(rated, unlocked) << "trial " << trial << ": a half-applied win";
        EXPECT_TRUE(!rated || winStarted) << "trial " << trial;
        wins += rated;
    }
    fs::remove_all(dir);
    RecordProperty("wins", wins);
    RecordProperty("in_flight", inFlight);
    if (trials >= 20) {
        EXPECT_GT(wins, 0) << "some sessions got as far as a win before the kill";
        EXPECT_LT(wins, trials) << "and some were killed before it";
    }
}

bool isPrize(int coins, int gems) {
    for (const SpinWheel::Prize& p : SpinWheel::kPrizes)
        if (p.coins == coins && p.gems == gems) return true;
    return false;
}

// A session that opens the wheel, spins, watches it turn and rest, claims the prize and idles,
// killed at a random moment of it: the file holds no wait, or the wait with its prize either
// paid or kept for its claim, which the next start shows and pays.
TEST(KillTrial, AKillAtAnyMomentOfASpinNeverLeavesAWaitWithoutItsPrize) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path dir = fs::temp_directory_path() / ("kill_spin_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<std::string> onTheMap = {"--scene", "WorldScene"};
    const std::string prizePanel = "SpinWheel/WheelLayer/PrizePanel/ClaimButton";
    auto session = [&](Game& game) {
        bool ok = game.ask({{"cmd", "tap"}, {"path", "Canvas/SpinWheelButton"}}).is_object() &&
                  game.ask({{"cmd", "tap"}, {"path", "SpinWheel/WheelLayer/Wheel/SpinButton"}})
                      .is_object();
        // Longest turn, rest and popup: 15 + 2 + 2 seconds, watched a quarter second at a time.
        for (int i = 0; ok && i < 80; ++i)
            ok = game.ask({{"cmd", "step"}, {"seconds", 0.25}}).is_object();
        if (ok) ok = game.ask({{"cmd", "tap"}, {"path", prizePanel}}).is_object();
        for (int i = 0; ok && i < 40; ++i)
            ok = game.ask({{"cmd", "step"}, {"seconds", 0.25}}).is_object();
    };
    // The first session runs whole: how long one takes here sets the kill window.
    const auto begun = std::chrono::steady_clock::now();
    {
        Game game(COUNTER_RUSH_DATA_DIR, dir / "whole.db", onTheMap);
        ASSERT_GT(game.pid, 0);
        session(game);
    }
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - begun) * 6 / 5);
    {
        auto whole = eng::openSqliteStore((dir / "whole.db").string(), nullptr);
        ASSERT_TRUE(isPrize(whole->getInt("totalCoins"), whole->getInt("totalGems")))
            << "a session left alone claims its prize";
    }
    std::mt19937 random(20270102);
    // Each kill falls in its own sixteenth of the window, so the short stretch in which a prize
    // is kept is met however the machine's load stretches a session; a loaded machine that still
    // misses it gets more rounds before the count below is judged.
    const int strata = 16, mostTrials = 48;
    int kept = 0, paid = 0;
    for (int trial = 0; trial < mostTrials && (trial < strata || kept == 0); ++trial) {
        const fs::path store = dir / ("spin" + std::to_string(trial) + ".db");
        {
            Game game(COUNTER_RUSH_DATA_DIR, store, onTheMap);
            ASSERT_GT(game.pid, 0);
            const long long slice = window.count() / strata;
            const auto killAfter =
                std::chrono::microseconds(slice * (trial % strata) + random() % slice);
            std::thread killer([&] {
                std::this_thread::sleep_for(killAfter);
                kill(game.pid, SIGKILL);
            });
            session(game);
            killer.join();
        }
        int keptCoins = 0, keptGems = 0;
        {
            std::string notice;
            auto stored = eng::openSqliteStore(store.string(), &notice);
            EXPECT_EQ(notice, "") << "trial " << trial;
            const bool waiting = stored->getInt("isTimerRunningForSpinWheel") == 1;
            keptCoins = stored->getInt(SpinWheel::kPrizeCoinsKey);
            keptGems = stored->getInt(SpinWheel::kPrizeGemsKey);
            const int coins = stored->getInt("totalCoins"), gems = stored->getInt("totalGems");
            const bool isKept = keptCoins > 0 || keptGems > 0, isPaid = coins > 0 || gems > 0;
            if (!waiting) {
                EXPECT_FALSE(isKept || isPaid) << "trial " << trial << ": a prize without a spin";
                continue;
            }
            EXPECT_NE(isKept, isPaid)
                << "trial " << trial << ": a wait with its prize kept " << keptCoins << "+"
                << keptGems << ", paid " << coins << "+" << gems;
            EXPECT_TRUE(isKept ? isPrize(keptCoins, keptGems) : isPrize(coins, gems))
                << "trial " << trial;
            kept += isKept;
            paid += isPaid;
            if (!isKept) continue;
        }
        // The next start shows the kept prize, and its claim pays it.
        Game next(COUNTER_RUSH_DATA_DIR, store, onTheMap);
        ASSERT_GT(next.pid, 0);
        next.ask({{"cmd", "tap"}, {"path", "Canvas/SpinWheelButton"}});
        next.ask({{"cmd", "step"}, {"seconds", SpinWheel::kPopSeconds}});
        const json claim = next.ask({{"cmd", "tap"}, {"path", prizePanel}});
        EXPECT_EQ(claim.value("hit", ""), prizePanel) << "trial " << trial << ": " << claim.dump();
        EXPECT_EQ(next.ask({{"cmd", "pref_get"}, {"key", "totalCoins"}}).value("value", -1),
                  keptCoins);
        EXPECT_EQ(next.ask({{"cmd", "pref_get"}, {"key", "totalGems"}}).value("value", -1),
                  keptGems);
    }
    fs::remove_all(dir);
    RecordProperty("kept", kept);
    RecordProperty("paid", paid);
    EXPECT_GT(kept, 0) << "some kills fell within a spin";
}

// Progress as one of three saves leaves it: what each holds of the keys any of them holds.
save::Save progress(int coins, int gems, int locking, int stars, const char* ownKey) {
    save::Save s;
    s.values = {{"totalCoins", coins},    {"totalGems", gems},         {"Level_Locking", locking},
                {"Level_Rating1", stars}, {"privacy_policy_scene", 1}, {ownKey, 1}};
    return s;
}

// A session importing two saves in turn, again and again, killed at a random moment of it:
// the file then holds the progress it started with or one of the two saves, whole.
TEST(KillTrial, AKillDuringAnImportLeavesTheOldProgressOrTheNewNeverAMix) {
    std::signal(SIGPIPE, SIG_IGN);
    const fs::path dir = fs::temp_directory_path() / ("kill_import_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const save::Save old = progress(7, 1, 2, 1, "onlyOld");
    const save::Save saves[2] = {progress(4321, 12, 9, 3, "onlyFirst"),
                                 progress(88, 40, 14, 2, "onlySecond")};
    const std::string files[2] = {save::toFile(saves[0]), save::toFile(saves[1])};
    std::vector<std::string> keys;
    for (const save::Save* s : {&old, &saves[0], &saves[1]})
        for (const auto& [key, value] : s->values) keys.push_back(key);
    auto matches = [&](const eng::KeyValueStore& store, const save::Save& s) {
        for (const std::string& key : keys) {
            auto it = s.values.find(key);
            if (!store.hasKey(key)) {
                if (it != s.values.end()) return false;
            } else if (it == s.values.end() || store.contents().at(key) != it->second) {
                return false;
            }
        }
        return true;
    };
    std::mt19937 random(20270103);
    const int trials = 24;
    int stillOld = 0, imported = 0, mixed = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const fs::path store = dir / ("import" + std::to_string(trial) + ".db");
        {
            auto start = eng::openSqliteStore(store.string(), nullptr);
            for (const auto& [key, value] : old.values) start->setInt(key, std::get<int>(value));
            start->flush();
        }
        {
            Game game(COUNTER_RUSH_DATA_DIR, store, {"--scene", "MainScene"});
            ASSERT_GT(game.pid, 0);
            // Half the kills fall among the first imports, half after many.
            const unsigned window = trial % 2 == 0 ? 40'000 : 400'000;
            const auto killAfter = std::chrono::microseconds(random() % window);
            std::thread killer([&] {
                std::this_thread::sleep_for(killAfter);
                kill(game.pid, SIGKILL);
            });
            for (int i = 0; game.ask({{"cmd", "import"}, {"file", files[i % 2]}}).is_object();
                 ++i) {
            }
            killer.join();
        }
        std::string notice;
        auto stored = eng::openSqliteStore(store.string(), &notice);
        EXPECT_EQ(notice, "") << "trial " << trial << ": the file is healthy";
        const bool isOld = matches(*stored, old);
        const bool isNew = matches(*stored, saves[0]) || matches(*stored, saves[1]);
        stillOld += isOld;
        imported += isNew;
        mixed += !isOld && !isNew;
        EXPECT_TRUE(isOld || isNew)
            << "trial " << trial << ": a store of neither the old progress nor a save";
    }
    fs::remove_all(dir);
    RecordProperty("still_old", stillOld);
    RecordProperty("imported", imported);
    RecordProperty("mixed", mixed);
    std::printf("[ imports  ] %d killed sessions: %d still old, %d imported, %d mixed\n", trials,
                stillOld, imported, mixed);
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(imported, 0) << "some kills came after an import";
}

}  // namespace
