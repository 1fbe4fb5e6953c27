// Setting a damaged store file aside, crashed at every step: whatever the step, the file's
// newest commits (still in its WAL) can be found again afterwards. And a WAL that is not a WAL
// is kept aside, not silently started over.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/desktop/SqliteStore.h"
#include "engine/Store.h"

namespace {
// The file operations of this process pass through here; armed in a child, the n-th one ends
// the process before it happens, as a crash or power cut at that moment would.
int crashAt = 0;
int operations = 0;
void maybeCrash() {
    if (crashAt > 0 && ++operations >= crashAt) _exit(0);
}
template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
int rename(const char* a, const char* b) {
    maybeCrash();
    return real<int (*)(const char*, const char*)>("rename")(a, b);
}
int link(const char* a, const char* b) {
    maybeCrash();
    return real<int (*)(const char*, const char*)>("link")(a, b);
}
int unlink(const char* a) {
    maybeCrash();
    return real<int (*)(const char*)>("unlink")(a);
}
int remove(const char* a) {
    maybeCrash();
    return real<int (*)(const char*)>("remove")(a);
}
}

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path = fs::temp_directory_path() / ("set_aside_" + std::to_string(getpid()) + "_" +
                                                 std::to_string(std::random_device{}()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Another program's database whose only row sits in its WAL, not yet merged into the file.
void foreignDatabaseWithUnmergedWal(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER);"
                           "INSERT INTO scores VALUES(4242);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

// Whether any database in the folder (beside its own WAL) holds the row.
bool rowFoundAnywhere(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().string();
        if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal"))
            continue;
        sqlite3* db = nullptr;
        bool found = false;
        if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT points FROM scores", -1, &q, nullptr) == SQLITE_OK)
                found = sqlite3_step(q) == SQLITE_ROW && sqlite3_column_int(q, 0) == 4242;
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
        if (found) return true;
    }
    return false;
}

TEST(SetAside, ACrashAtAnyStepLosesNeitherTheFileNorItsWal) {
    int steps = 0;
    for (int step = 1; step < 20; ++step) {
        Folder folder;
        const fs::path file = folder.path / "prefs.db";
        foreignDatabaseWithUnmergedWal(file);
        const pid_t child = fork();
        if (child == 0) {
            crashAt = step;
            std::string notice;
            eng::openSqliteStore(file.string(), &notice);
            _exit(1);  // the whole opening ran without reaching this step
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 1;
        // The next start, as the player would launch the game again.
        std::string notice;
        eng::openSqliteStore(file.string(), &notice)->setInt("totalCoins", 1);
        EXPECT_TRUE(rowFoundAnywhere(folder.path)) << "crashed before file operation " << step;
        if (finished) break;
        steps = step;
    }
    EXPECT_GE(steps, 3) << "the setting aside takes several file operations";
}

TEST(SetAside, AWalThatIsNoWalIsKeptAsideAndTheFileLoads) {
    Folder folder;
    const fs::path file = folder.path / "prefs.db";
    {
        std::string notice;
        eng::openSqliteStore(file.string(), &notice)->setInt("totalCoins", 33);
    }
    const std::string garbage(5000, '\x5a');
    std::ofstream(file.string() + "-wal", std::ios::binary) << garbage;
    std::string notice;
    auto store = eng::openSqliteStore(file.string(), &notice);
    EXPECT_EQ(store->getInt("totalCoins", -1), 33);
    EXPECT_NE(notice, "") << "the player hears of it";
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder.path))
        if (entry.path().string().ends_with("-wal") && bytesOf(entry.path()) == garbage) ++kept;
    EXPECT_EQ(kept, 1) << "the WAL's bytes are kept under a name of their own";
}

}  // namespace
