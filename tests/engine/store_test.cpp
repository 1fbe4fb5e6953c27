#include "engine/Store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/SqliteStore.h"
#include "engine/MemoryStore.h"

namespace fs = std::filesystem;
using eng::KeyValueStore;
using eng::StoreValue;

namespace {

// A fresh folder per test, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir() {
        // The process id and a random number together keep test processes that run side by side
        // out of each other's folders.
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("counter-rush-store-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error code the removal does not throw on a file system error, which a destructor
        // must not let out; a folder that cannot be removed is left behind.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::unique_ptr<KeyValueStore> openQuietly(const std::string& path) {
    // Starts as a text that is not empty, so the check below also fails if openSqliteStore leaves
    // the notice untouched: a clean open has to clear it.
    std::string notice = "(not set)";
    auto store = eng::openSqliteStore(path, &notice);
    EXPECT_EQ(notice, "") << "opening " << path;
    return store;
}

void put(KeyValueStore& store, const std::string& key, const StoreValue& value) {
    // The variant holds one type at a time, so just one of the three pointers is set and one
    // setter runs.
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

// Names the type along with the value, so int 2 and float 2 give different texts. Floats also show
// their bits, as the printed digits alone can hide a small difference. Strings are reduced to size
// and hash, which keeps a value of a megabyte out of a failure message.
std::string describe(const StoreValue& value) {
    std::ostringstream out;
    if (const int* i = std::get_if<int>(&value)) out << "int " << *i;
    if (const float* f = std::get_if<float>(&value)) {
        out << "float " << *f << " bits " << std::hex << std::bit_cast<std::uint32_t>(*f);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        out << "string[" << s->size() << "] " << std::hash<std::string>{}(*s);
    }
    return out.str();
}

// What a key reads as, found without knowing its type: a stored value is the one reading
// that does not follow the default. Floats are compared bit for bit.
std::string describe(const KeyValueStore& store, const std::string& key) {
    // A key that exists but reads as no type ends as an empty text, and one that reads as two
    // types gives both joined by "; ". Either way the result differs from the description of a
    // single value.
    std::string seen = store.hasKey(key) ? "" : "absent";
    auto add = [&](const StoreValue& value) {
        seen += (seen.empty() ? "" : "; ") + describe(value);
    };
    // Two reads with different defaults tell a stored value from a missing one. A stored 50 comes
    // back as 50 twice and is added; an absent key gives 0 and then 1 and is not. A stored 0 gives
    // 0 both times, so it still counts as present.
    if (const int i = store.getInt(key, 0); i == store.getInt(key, 1)) add(i);
    const float f = store.getFloat(key, 0.0f);
    // Compares bits because NaN is not equal to itself and would otherwise look absent.
    if (std::bit_cast<std::uint32_t>(f) ==
        std::bit_cast<std::uint32_t>(store.getFloat(key, 1.0f))) {
        add(f);
    }
    if (const std::string s = store.getString(key, ""); s == store.getString(key, "-")) add(s);
    return seen;
}

// Values at the edges of each type, under keys at the edges of what a key can be.
const std::vector<std::pair<std::string, StoreValue>>& edgeValues() {
    // The strings with a NUL inside are given with their length, since construction from a plain
    // literal would stop at the NUL. The literal "K\xc3\xbc" is split before "che" because the c
    // would be read as one more hex digit of the escape.
    static const std::vector<std::pair<std::string, StoreValue>> values = {
        {"totalCoins", 0},
        {"intMax", std::numeric_limits<int>::max()},
        {"intMin", std::numeric_limits<int>::min()},
        {"negative", -1},
        {"floatTenth", 0.1f},
        {"floatNegativeZero", -0.0f},
        {"floatInfinity", std::numeric_limits<float>::infinity()},
        {"floatMax", std::numeric_limits<float>::max()},
        {"floatTiny", std::numeric_limits<float>::denorm_min()},
        {"floatNaN", std::numeric_limits<float>::quiet_NaN()},
        {"emptyString", std::string()},
        {"unicode", std::string("K\xc3\xbc"
                                "che \xe2\x98\x95")},
        {"notUtf8", std::string("\xff\xfe\x80")},
        {"nulInside", std::string("a\0b", 3)},
        {"sqlLooking", std::string("'); DROP TABLE prefs; --")},
        {"bigString", std::string(1 << 20, 'x')},
        {"", 7},
        {"key with spaces and 'quotes\"", 8},
        {std::string("key\0nul", 7), 9},
        {std::string(1000, 'k'), 10},
    };
    return values;
}

// Only writes, without a commit, so the caller decides when the values go to the file.
void putAll(KeyValueStore& store, const std::vector<std::pair<std::string, StoreValue>>& values) {
    for (const auto& [key, value] : values) put(store, key, value);
}

void expectAll(const KeyValueStore& store,
               const std::vector<std::pair<std::string, StoreValue>>& values) {
    for (const auto& [key, value] : values) {
        // Reports the key by its size, as one key is 1000 characters long and another holds a NUL.
        EXPECT_EQ(describe(store, key), describe(value)) << "key of size " << key.size();
    }
}

// A value of each type, told apart by n.
StoreValue sample(std::size_t type, int n) {
    // Type 0 is int, 1 is float and anything else is a string. With n of 1 and 2 the ints are 12
    // and 22 and the floats 1.25 and 2.25, which binary floats hold exactly.
    switch (type) {
        case 0:
            return n * 10 + 2;
        case 1:
            return static_cast<float>(n) + 0.25f;
        default:
            return "value " + std::to_string(n);
    }
}

// ---- behaviour every backend shares ----------------------------------------------------------

struct Backend {
    const char* name;
    bool sqlite;
    bool reopen;  // read back only after commit, close and open again
};

// Tests write through store_ and read through settled(), so one test body covers both a running
// game and the next start.
class StoreBackendTest : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override { store_ = open(); }

    std::unique_ptr<KeyValueStore> open() {
        // The SQLite store goes back to the same file on each call, while a memory store starts
        // empty. That is why reopen is set only for a SQLite backend.
        return GetParam().sqlite ? openQuietly(dir_.file("prefs.db")) : eng::makeMemoryStore();
    }
    // The store as the next read sees it: the same run, or the next run for the reopen variant.
    KeyValueStore& settled() {
        // The old store is reset before the new one opens, so the file is really closed in
        // between. For the reopen variant this ends the life of any reference taken from store_ or
        // from an earlier settled() call.
        if (GetParam().reopen) {
            store_->commit();
            store_.reset();
            store_ = open();
        }
        return *store_;
    }

    // Declared before store_: members are destroyed in reverse order, so the store closes its file
    // before the folder is removed.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

// GoogleTest finds this function by argument-dependent lookup and then prints the backend's name
// in messages instead of its raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

// The last argument turns the name into the test's suffix, so names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, StoreBackendTest,
                         testing::Values(Backend{"Memory", false, false},
                                         Backend{"Sqlite", true, false},
                                         Backend{"SqliteReopened", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(StoreBackendTest, AbsentKeyGivesTheDefault) {
    KeyValueStore& store = settled();
    EXPECT_FALSE(store.hasKey("subXP2"));
    EXPECT_EQ(store.getInt("subXP2", 50), 50);
    EXPECT_EQ(store.getFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(store.getString("name", "chef"), "chef");
    EXPECT_EQ(store.getInt("subXP2"), 0);
    EXPECT_EQ(store.getFloat("volume"), 0.0f);
    EXPECT_EQ(store.getString("name"), "");
}

// Every pair of types: a key holds only what was written last, read as any other type it
// gives that type's default (setInt("a") then getFloat("a", 7) is 7).
TEST_P(StoreBackendTest, KeyHoldsOnlyTheLastWrittenType) {
    // Nine keys, k00 to k22, cover each ordered pair, a type with itself included. For example,
    // k01 gets int 12 and then float 2.25, and must afterwards read as the float alone.
    for (std::size_t first = 0; first < 3; ++first) {
        for (std::size_t second = 0; second < 3; ++second) {
            const std::string key = "k" + std::to_string(first) + std::to_string(second);
            put(*store_, key, sample(first, 1));
            put(*store_, key, sample(second, 2));
        }
    }
    KeyValueStore& store = settled();
    for (std::size_t first = 0; first < 3; ++first) {
        for (std::size_t second = 0; second < 3; ++second) {
            const std::string key = "k" + std::to_string(first) + std::to_string(second);
            EXPECT_EQ(describe(store, key), describe(sample(second, 2))) << key;
        }
    }
}

TEST_P(StoreBackendTest, DeleteKeyRemovesOnlyThatKey) {
    store_->setInt("cakeLock", 1);
    store_->setFloat("volume", 0.5f);
    store_->setString("name", "chef");
    // Going through settled() first means that, in the reopen variant, the delete meets a key
    // already in the file and not one still waiting to be written.
    settled().deleteKey("volume");
    store_->deleteKey("neverWritten");
    // Deleted and written again within one frame: the later write stands.
    store_->setInt("again", 1);
    store_->deleteKey("again");
    store_->setString("again", "back");

    KeyValueStore& store = settled();
    EXPECT_EQ(describe(store, "volume"), "absent");
    EXPECT_EQ(describe(store, "neverWritten"), "absent");
    EXPECT_EQ(describe(store, "cakeLock"), describe(1));
    EXPECT_EQ(describe(store, "name"), describe(std::string("chef")));
    EXPECT_EQ(describe(store, "again"), describe(std::string("back")));
}

TEST_P(StoreBackendTest, DeleteAllForgetsEveryKeyButNotLaterWrites) {
    putAll(*store_, edgeValues());
    // In the reopen variant this reference dies at the next settled() call, so the reads below
    // take a new one.
    KeyValueStore& filled = settled();
    filled.deleteAll();
    // Shares one commit with deleteAll, so the order has to be kept: if the clearing were applied
    // last, this key would be lost.
    filled.setInt("afterReset", 3);

    KeyValueStore& store = settled();
    for (const auto& [key, value] : edgeValues()) EXPECT_EQ(describe(store, key), "absent");
    EXPECT_EQ(describe(store, "afterReset"), describe(3));
}

TEST_P(StoreBackendTest, KeepsEdgeValuesExactly) {
    putAll(*store_, edgeValues());
    expectAll(settled(), edgeValues());
}

// ---- the SQLite file -------------------------------------------------------------------------

std::string readBytes(const std::string& path) {
    // Binary mode and raw stream iterators keep every byte, NULs and line ends included. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are out
    // before the caller goes on. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs constant SQL on a file through a connection of the test's own.
void runSql(const std::string& path, const char* sql, bool keepWal = false) {
    sqlite3* db = nullptr;
    // A fatal assertion leaves only this helper; the test that called it goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // SQLite normally merges the write-ahead log and removes it when the last connection closes.
    // This switch leaves the -wal file lying there, as a crash would.
    if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The -wal and -shm companions are left out, so each database set aside counts once.
        if (name.starts_with("prefs.db.broken-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// 300 values of 50 bytes come to 15000 bytes, enough for the more than three blocks of 4096 that
// the scribbled page case asks for. The store closes on return, so the file can be read straight
// away.
void writeOurStore(const std::string& path, int keys) {
    auto store = openQuietly(path);
    for (int i = 0; i < keys; ++i)
        store->setString("key" + std::to_string(i), std::string(50, 'v'));
    store->setInt("totalCoins", 120);
}

TEST(SqliteStoreTest, ClosingSavesWritesNotYetCommitted) {
    TempDir dir;
    // The store is a temporary that is destroyed at the end of this statement without a commit(),
    // so only closing it can save the value.
    openQuietly(dir.file("prefs.db"))->setInt("totalGems", 4);
    EXPECT_EQ(openQuietly(dir.file("prefs.db"))->getInt("totalGems", -1), 4);
}

TEST(SqliteStoreTest, StartsFreshWithoutNotice) {
    struct Case {
        const char* name;
        const char* file;
        bool emptyFileThere;
    };
    for (const Case& c : {Case{"absent file", "prefs.db", false},
                          Case{"absent folders", "save/slot/prefs.db", false},
                          Case{"empty file", "prefs.db", true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file(c.file);
        // SQLite itself takes a file of length zero as a new database, so there is nothing worth
        // setting aside.
        if (c.emptyFileThere) writeBytes(path, "");
        {
            auto store = openQuietly(path);
            EXPECT_FALSE(store->hasKey("totalCoins"));
            store->setInt("totalCoins", 5);
            store->commit();
        }
        EXPECT_EQ(openQuietly(path)->getInt("totalCoins", -1), 5);
        EXPECT_TRUE(setAsideFiles(dir.path()).empty());
    }
}

// Whatever is at the path and is not a healthy store of ours is kept byte for byte under a new
// name, and a working fresh store takes its place.
TEST(SqliteStoreTest, UnusableFileIsSetAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes", [](const std::string& p) { writeBytes(p, std::string(5000, '\x5a')); }},
        {"text file", [](const std::string& p) { writeBytes(p, "totalCoins=999999\n"); }},
        {"truncated SQLite header",
         [](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0", 16)); }},
        {"other program's database",
         [](const std::string& p) {
             // A sound database, but not ours: being readable by SQLite is not enough to be used
             // or overwritten.
             runSql(p,
                    "CREATE TABLE scores(name TEXT, points INTEGER);"
                    "INSERT INTO scores VALUES('ann', 3);");
         }},
        {"other program's database with unmerged WAL",
         [](const std::string& p) {
             // The row stays in the -wal file, so setting only the main file aside would lose
             // data.
             runSql(p,
                    "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER);"
                    "INSERT INTO scores VALUES(3);",
                    true);
         }},
        {"save of a newer game",
         [](const std::string& p) {
             runSql(p,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value);"
                    "PRAGMA application_id = 1129468744; PRAGMA user_version = 2;");
         }},
        {"our store with a scribbled page",
         [](const std::string& p) {
             writeOurStore(p, 300);
             std::string bytes = readBytes(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites the second block of 4096 bytes and leaves the first whole, so the SQLite
             // header still looks right and the damage lies deeper. The size check above keeps the
             // range inside the file.
             bytes.replace(4096, 4096, std::string(4096, '\xa5'));
             writeBytes(p, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        c.make(path);
        // Read before the store is opened, because afterwards a different file stands at this
        // path.
        const std::string original = readBytes(path);
        const bool hadWal = fs::exists(path + "-wal");
        const std::string originalWal = hadWal ? readBytes(path + "-wal") : "";

        std::string notice;
        {
            auto store = eng::openSqliteStore(path, &notice);
            EXPECT_FALSE(notice.empty());
            // Nothing from the old file may show through, not even the text file's totalCoins.
            EXPECT_FALSE(store->hasKey("totalCoins"));
            store->setInt("totalCoins", 7);
            store->commit();
        }
        const std::vector<fs::path> aside = setAsideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0].string()), original);
        if (hadWal) {
            EXPECT_EQ(readBytes(aside[0].string() + "-wal"), originalWal);
        }
        // The second open must find a healthy store: no notice, the value just written, and still
        // a single file set aside.
        EXPECT_EQ(openQuietly(path)->getInt("totalCoins", -1), 7);
        EXPECT_EQ(setAsideFiles(dir.path()).size(), 1u);
    }
}

TEST(SqliteStoreTest, SetAsideDatabaseStillHoldsItsData) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    runSql(path,
           "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER);"
           "INSERT INTO scores VALUES(3);",
           true);
    std::string notice;
    // The store is dropped at once, as only the renaming of the old file matters here.
    eng::openSqliteStore(path, &notice);
    ASSERT_EQ(setAsideFiles(dir.path()).size(), 1u);

    sqlite3* db = nullptr;
    // SQLite looks for a log named after the database file plus -wal, so the row is found only if
    // both files were renamed alike.
    ASSERT_EQ(sqlite3_open(setAsideFiles(dir.path())[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT points FROM scores", -1, &query, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 3);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// Nothing can be opened at all: the game still runs on memory and says progress is not kept.
TEST(SqliteStoreTest, FolderInTheWayGivesAMemoryStoreAndANotice) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    // SQLite cannot open a folder as a database, and the folder must be left where it is, neither
    // renamed nor removed.
    fs::create_directory(path);

    std::string notice;
    auto store = eng::openSqliteStore(path, &notice);
    EXPECT_FALSE(notice.empty());
    store->setInt("totalCoins", 3);
    store->commit();
    EXPECT_EQ(store->getInt("totalCoins", -1), 3);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(setAsideFiles(dir.path()).empty());
    // A null notice is accepted on this failing path too, and a usable store still comes back.
    EXPECT_NE(eng::openSqliteStore(path, nullptr), nullptr);
}

// Names SQLite reads as "no file" would lose everything at exit without a word.
TEST(SqliteStoreTest, PathsThatNameNoFile) {
    TempDir dir;
    // The working folder belongs to the whole process, so it is put back before TempDir removes
    // the folder it points to.
    const fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    std::string notice;
    // SQLite takes an empty name as a private temporary database that vanishes on closing, so the
    // player has to be told.
    eng::openSqliteStore("", &notice)->setInt("totalCoins", 1);
    EXPECT_FALSE(notice.empty());
    // Taken as a file of that name in the working folder.
    openQuietly(":memory:")->setInt("totalCoins", 2);
    // Opening by the full path shows that an actual file was made, since a database in memory
    // would have ended with the first store.
    EXPECT_EQ(openQuietly(dir.file(":memory:"))->getInt("totalCoins"), 2);
    fs::current_path(previous);
}

// Another writer holds the file: commit fails without throwing, says so once, and the
// values wait in memory for the next commit that can write.
TEST(SqliteStoreTest, FailedCommitKeepsValuesAndRetries) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    auto store = openQuietly(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, without waiting for a first write, so
    // the commits below cannot get it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    testing::internal::CaptureStderr();
    store->setInt("totalCoins", 5);
    store->commit();
    store->setInt("totalGems", 2);
    store->commit();
    const std::string log = testing::internal::GetCapturedStderr();
    // Two commits failed but only one line was printed, so a lock that lasts many frames does not
    // flood the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(store->getInt("totalCoins", -1), 5);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // One commit has to bring both values: totalCoins from the first failed attempt and totalGems
    // from the second.
    store->commit();
    // Reopened while the first store is still open, so only commit() can have written these.
    auto reopened = openQuietly(path);
    EXPECT_EQ(reopened->getInt("totalCoins", -1), 5);
    EXPECT_EQ(reopened->getInt("totalGems", -1), 2);
}

// Values the game cannot read as they stand, left by another program or a newer game: the whole
// file is kept byte for byte before anything is written, and the player told, instead of the
// value reading as 0 and the next write replacing it.
TEST(SqliteStoreTest, AStoreWithValuesItCannotReadIsSetAsideWholeBeforeAnyWrite) {
    struct Case {
        const char* name;
        const char* sql;
    };
    for (const Case& c : {
             Case{"a 64-bit coin count",
                  "INSERT OR REPLACE INTO prefs VALUES('totalCoins', 0, 9223372036854775807)"},
             Case{"a count just past the int range",
                  "INSERT OR REPLACE INTO prefs VALUES('totalGems', 0, 2147483648)"},
             Case{"text under an int",
                  "INSERT OR REPLACE INTO prefs VALUES('totalCoins', 0, 'lots')"},
             Case{"NULL under an int",
                  "INSERT OR REPLACE INTO prefs VALUES('totalCoins', 0, NULL)"},
             Case{"a number under a string", "INSERT OR REPLACE INTO prefs VALUES('name', 2, 12)"},
             Case{"a kind of no type", "INSERT OR REPLACE INTO prefs VALUES('totalCoins', 7, 3)"},
             Case{"a kind in words", "INSERT OR REPLACE INTO prefs VALUES('totalCoins', 'int', 3)"},
             Case{"a table without its kind column",
                  "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) "
                  "WITHOUT ROWID;"
                  "INSERT INTO prefs VALUES('totalCoins', 120)"},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        writeOurStore(path, 3);
        runSql(path, c.sql);
        const std::string original = readBytes(path);
        std::string notice;
        {
            auto store = eng::openSqliteStore(path, &notice);
            EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
            EXPECT_FALSE(store->hasKey("key0")) << "a fresh game";
            store->setInt("totalCoins", 7);
            store->commit();
        }
        const std::vector<fs::path> aside = setAsideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0].string()), original);
        EXPECT_EQ(openQuietly(path)->getInt("totalCoins", -1), 7);
    }
}

// Counts the sleeps SQLite asks of the file layer while it lives: waiting for a lock sleeps.
class SleepCounter {
  public:
    SleepCounter() {
        real_ = sqlite3_vfs_find(nullptr);
        counting_ = *real_;
        counting_.zName = "counting-sleeps";
        counting_.xSleep = [](sqlite3_vfs*, int micros) {
            ++sleeps_;
            return real_->xSleep(real_, micros);
        };
        sqlite3_vfs_register(&counting_, 1);
    }
    ~SleepCounter() {
        sqlite3_vfs_unregister(&counting_);
        sqlite3_vfs_register(real_, 1);
    }
    int sleeps() const { return sleeps_; }

  private:
    static inline sqlite3_vfs* real_ = nullptr;
    static inline int sleeps_ = 0;
    sqlite3_vfs counting_{};
};

// Another program holding the write lock for long must not slow the game: a frame's commit
// that finds the file locked returns at once, without a single wait, and its values land in the
// first commit after the lock is gone. A lock that lasts is told as trouble, a brief one is not.
TEST(SqliteStoreTest, ACommitUnderAnotherProgramsLockNeverWaitsAndLandsOnceFree) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    SleepCounter counter;
    auto store = openQuietly(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    testing::internal::CaptureStderr();
    store->setInt("totalCoins", 5);
    store->commit();
    store->commit();
    EXPECT_EQ(counter.sleeps(), 0) << "a commit waited for the lock";
    EXPECT_EQ(store->saveTrouble(), "") << "a lock of two frames is no trouble yet";
    for (int frame = 0; frame < 600; ++frame) store->commit();  // ten seconds of frames
    EXPECT_EQ(counter.sleeps(), 0);
    EXPECT_NE(store->saveTrouble(), "") << "a lasting lock is told";
    testing::internal::GetCapturedStderr();

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store->commit();
    EXPECT_EQ(store->saveTrouble(), "");
    EXPECT_EQ(openQuietly(path)->getInt("totalCoins", -1), 5);
}

// ---- kill -9 -----------------------------------------------------------------------------------

// Runs body in a child process that the parent kills with SIGKILL the moment it has seen
// `marks` calls of the mark function the body is given; the child never runs its destructors.
void killChildAfterMarks(int marks,
                         const std::function<void(const std::function<void()>& mark)>& body) {
    // The pipe carries one byte from child to parent for each mark, so the parent knows how far
    // the child got without sharing memory with it.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        body([fd = fds[1]] {
            const char byte = 1;
            // _exit ends the child without destructors or exit handlers. The parent then sees an
            // ordinary exit, which fails its check for SIGKILL.
            if (write(fd, &byte, 1) != 1) _exit(2);
        });
        // The child must not return from here, or it would carry on with the parent's test as a
        // second copy. It waits to be killed.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that dies gives end of file at once
    // and the parent does not sit out the timeout.
    close(fds[1]);
    int seen = 0;
    for (char byte; seen < marks; ++seen) {
        // End of file also makes the pipe ready, but read then returns 0, so the loop ends early
        // and the count check below fails.
        pollfd ready{fds[0], POLLIN, 0};
        // A guard against a child that died or hung, not a wait for anything to happen.
        if (poll(&ready, 1, 30000) != 1 || read(fds[0], &byte, 1) != 1) break;
    }
    kill(child, SIGKILL);
    int status = 0;
    // Collects the killed child, so no zombie stays behind, and waits until it is really gone
    // before the caller opens the file.
    waitpid(child, &status, 0);
    close(fds[0]);
    EXPECT_EQ(seen, marks);
    // A child that had already ended by itself would report another status, so this also shows it
    // was still there when the signal came.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// totalCoins has to stay first: KillBeforeCommitKeepsEarlierCommits overwrites it and skips the
// first entry when it compares.
const std::vector<std::pair<std::string, StoreValue>> kCommitted = {
    {"totalCoins", 1250}, {"totalXP", 7}, {"volume", 0.8f}, {"last", std::string("FoodTruck")}};

TEST(SqliteStoreCrashTest, CommittedWritesSurviveKill) {
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> afterFirstCommit;  // then committed again
        std::vector<std::pair<std::string, StoreValue>> expected;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"writes", [](KeyValueStore&) {}, kCommitted, {}},
        {"overwrite with another type",
         [](KeyValueStore& s) { s.setString("totalXP", "seven"); },
         {{"totalXP", std::string("seven")}, {"totalCoins", 1250}},
         {}},
        {"delete", [](KeyValueStore& s) { s.deleteKey("volume"); }, {{"totalXP", 7}}, {"volume"}},
        {"delete all",
         [](KeyValueStore& s) {
             s.deleteAll();
             s.setInt("Level_Locking", 1);
         },
         {{"Level_Locking", 1}},
         {"totalCoins", "totalXP", "volume", "last"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        // The store is opened inside the child because a SQLite connection must not be carried
        // across a fork. openQuietly is not used here, as a failed expectation in the child would
        // not reach the parent's result.
        killChildAfterMarks(1, [&](const std::function<void()>& mark) {
            auto store = eng::openSqliteStore(path, nullptr);
            putAll(*store, kCommitted);
            // Committing first makes the changes that follow act on rows already in the file and
            // not on values still waiting.
            store->commit();
            c.afterFirstCommit(*store);
            store->commit();
            mark();
        });
        auto store = openQuietly(path);
        expectAll(*store, c.expected);
        for (const std::string& key : c.absent) EXPECT_EQ(describe(*store, key), "absent") << key;
    }
}

// Writes after the last commit may be lost - the frame they were made in never ended - but
// the file opens as usual and every committed value is there. A lost write is lost whole: the
// key reads as before it or as after it, never as anything else.
TEST(SqliteStoreCrashTest, KillBeforeCommitKeepsEarlierCommits) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    killChildAfterMarks(1, [&](const std::function<void()>& mark) {
        auto store = eng::openSqliteStore(path, nullptr);
        putAll(*store, kCommitted);
        store->commit();
        // One overwrite of a committed key and one new key, both left without a commit, so each
        // kind of pending write is covered.
        store->setInt("totalCoins", 9999);
        store->setInt("uncommitted", 1);
        mark();
    });
    auto store = openQuietly(path);
    expectAll(*store, std::vector(kCommitted.begin() + 1, kCommitted.end()));
    EXPECT_TRUE(store->getInt("totalCoins") == 1250 || store->getInt("totalCoins") == 9999);
    EXPECT_TRUE(!store->hasKey("uncommitted") || store->getInt("uncommitted") == 1);
}

// Killed at an arbitrary point of a stream of frames, again and again on the same file: every
// acknowledged frame is there and no frame is half written.
TEST(SqliteStoreCrashTest, KillDuringRepeatedCommitsLeavesWholeFrames) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    constexpr int kRounds = 10;
    constexpr int kAcknowledged = 20;
    int lastFrame = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        killChildAfterMarks(kAcknowledged, [&](const std::function<void()>& mark) {
            auto store = eng::openSqliteStore(path, nullptr);
            // Goes on from the number the last round left in the file; with no file yet, 0 + 1
            // starts at frame 1. The loop has no end of its own, since the parent's kill stops it.
            for (int frame = store->getInt("frame") + 1;; ++frame) {
                // All three values derive from one frame number and share one commit, so a
                // half-written frame would show as values that disagree.
                store->setInt("frame", frame);
                store->setString("frameText", std::to_string(frame));
                store->setFloat("frameHalf", static_cast<float>(frame) / 2);
                store->commit();
                // Marked only after commit() has returned, so each byte the parent reads stands
                // for a frame that must be in the file.
                mark();
            }
        });
        auto store = openQuietly(path);
        const int frame = store->getInt("frame", -1);
        // The child may commit further frames before the signal lands, so this is a lower bound.
        // The first round needs at least frame 20; if it ended at 23, the next needs at least 43.
        EXPECT_GE(frame, lastFrame + kAcknowledged);
        EXPECT_EQ(store->getString("frameText"), std::to_string(frame));
        EXPECT_EQ(store->getFloat("frameHalf"), static_cast<float>(frame) / 2);
        lastFrame = frame;
    }
}

}  // namespace
