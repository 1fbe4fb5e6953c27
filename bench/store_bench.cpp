#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/desktop/SqliteStore.h"
#include "engine/Store.h"

namespace fs = std::filesystem;

namespace {

// A store on a real file in a folder of its own, removed afterwards.
class BenchStore {
  public:
    BenchStore() {
        std::random_device random;
        dir_ = fs::temp_directory_path() /
               ("counter-rush-bench-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(dir_);
        std::string notice;
        store_ = eng::openSqliteStore((dir_ / "prefs.db").string(), &notice);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    eng::KeyValueStore& operator*() { return *store_; }
    std::string file() const { return (dir_ / "prefs.db").string(); }

  private:
    fs::path dir_;
    std::unique_ptr<eng::KeyValueStore> store_;
};

// The common frame that saves anything: one value changed, then the end-of-frame commit.
void BM_StoreSetIntCommit(benchmark::State& state) {
    BenchStore bench;
    eng::KeyValueStore& store = *bench;
    int coins = 0;
    for (auto _ : state) {
        store.setInt("totalCoins", ++coins);
        store.commit();
    }
}
BENCHMARK(BM_StoreSetIntCommit);

// A busy frame, such as the end of a level: several keys of each type in one commit.
void BM_StoreTwentyWritesCommit(benchmark::State& state) {
    BenchStore bench;
    eng::KeyValueStore& store = *bench;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < 7; ++i) store.setInt("count" + std::to_string(i), n + i);
        for (int i = 0; i < 7; ++i) store.setFloat("ratio" + std::to_string(i), n * 0.5f + i);
        for (int i = 0; i < 6; ++i) store.setString("name" + std::to_string(i), std::to_string(n));
        store.commit();
    }
}
BENCHMARK(BM_StoreTwentyWritesCommit);

// Another program holds the file's write lock: the frame's commit must give up at once, not
// wait out the lock (one frame of 60 a second is 16.7 ms).
void BM_StoreCommitUnderHeldLock(benchmark::State& state) {
    BenchStore bench;
    eng::KeyValueStore& store = *bench;
    sqlite3* other = nullptr;
    sqlite3_open(bench.file().c_str(), &other);
    if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError("could not take the lock");
    int coins = 0;
    for (auto _ : state) {
        store.setInt("totalCoins", ++coins);
        store.commit();
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
BENCHMARK(BM_StoreCommitUnderHeldLock);

// A frame that saved nothing: commit() must cost next to nothing.
void BM_StoreIdleCommit(benchmark::State& state) {
    BenchStore bench;
    eng::KeyValueStore& store = *bench;
    for (auto _ : state) store.commit();
}
BENCHMARK(BM_StoreIdleCommit);

}  // namespace
