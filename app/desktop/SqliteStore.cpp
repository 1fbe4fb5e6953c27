#include "app/desktop/SqliteStore.h"

#include <cmath>
#include <iostream>

#include "app/desktop/StoreFile.h"

namespace eng {

namespace {

constexpr const char* kCannotSaveNotice =
    "Your progress cannot be saved right now; the game keeps trying. Closing it now would lose "
    "what you won since.";
constexpr const char* kReadOnlyNotice =
    "This device does not let the game save your progress: what you do now lasts only until "
    "the game closes.";

// A frame never waits for another program's lock: a commit that finds the file locked leaves
// its changes to the next frame's. A lock lasting this many commits (about a second of frames)
// is told as trouble; a shorter one, a backup tool's say, is not worth a word to the player.
constexpr int kLockedCommitsUntilTrouble = 60;
// When nothing on screen has to keep moving (the game closing, the driver's own writes), a
// commit may wait this long for the lock instead.
constexpr int kFlushWaitMillis = 100;

// Steps a statement that returns no rows and readies it for the next use.
int run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// SQLite stores a NaN as NULL; a float row holding NULL is read back as NaN.
int bindValue(sqlite3_stmt* statement, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        return sqlite3_bind_int(statement, 3, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kKindFloat);
        return std::isnan(*f) ? sqlite3_bind_null(statement, 3)
                              : sqlite3_bind_double(statement, 3, *f);
    }
    sqlite3_bind_int(statement, 2, kKindString);
    return bindText(statement, 3, std::get<std::string>(value));
}

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, std::string* notice) {
    std::string said;
    std::unique_ptr<KeyValueStore> store;
    if (SqliteDb db = openStoreFile(path, &said)) {
        store = SqliteStore::attach(std::move(db));
        if (!store) said = kUnsavedStoreNotice;
    }
    if (!store) store = makeMemoryStore();
    if (notice != nullptr) *notice = said;
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::attach(SqliteDb db) {
    sqlite3* raw = db.get();
    Statements statements{
        prepareStatement(raw, "BEGIN IMMEDIATE"),
        prepareStatement(raw, "COMMIT"),
        prepareStatement(raw, "ROLLBACK"),
        prepareStatement(raw, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"),
        prepareStatement(raw, "DELETE FROM prefs WHERE key = ?1"),
        prepareStatement(raw, "DELETE FROM prefs"),
    };
    for (const SqliteStatement* s : {&statements.begin, &statements.commit, &statements.rollback,
                                     &statements.put, &statements.erase, &statements.eraseAll}) {
        if (!*s) {
            std::cerr << "store: cannot prepare: " << sqlite3_errmsg(raw) << '\n';
            return nullptr;
        }
    }
    sqlite3_busy_timeout(raw, 0);
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), std::move(statements)));
    // A file opened for reading only never takes a commit: say so from the start.
    store->readOnly_ = store->failing_ = sqlite3_db_readonly(raw, "main") == 1;
    store->load();
    return store;
}

SqliteStore::SqliteStore(SqliteDb db, Statements statements)
    : db_(std::move(db)), statements_(std::move(statements)) {}

SqliteStore::~SqliteStore() {
    flush();
}

// The file was checked whole when it was opened: a row failing now is a race with another
// program, and what was read stays.
void SqliteStore::load() {
    if (readStoreValues(db_.get(), &values_) != SQLITE_OK)
        std::cerr << "store: cannot read all values: " << sqlite3_errmsg(db_.get()) << '\n';
}

int SqliteStore::getInt(const std::string& key, int def) const {
    return values_.getInt(key, def);
}

float SqliteStore::getFloat(const std::string& key, float def) const {
    return values_.getFloat(key, def);
}

std::string SqliteStore::getString(const std::string& key, const std::string& def) const {
    return values_.getString(key, def);
}

void SqliteStore::setInt(const std::string& key, int value) {
    values_.setInt(key, value);
    dirty_.insert(key);
}

void SqliteStore::setFloat(const std::string& key, float value) {
    values_.setFloat(key, value);
    dirty_.insert(key);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
    values_.setString(key, value);
    dirty_.insert(key);
}

bool SqliteStore::hasKey(const std::string& key) const {
    return values_.hasKey(key);
}

void SqliteStore::deleteKey(const std::string& key) {
    values_.deleteKey(key);
    dirty_.insert(key);
}

void SqliteStore::deleteAll() {
    values_.deleteAll();
    dirty_.clear();
    clearAll_ = true;
}

void SqliteStore::commit() {
    write(false);
}

void SqliteStore::flush() {
    sqlite3_busy_timeout(db_.get(), kFlushWaitMillis);
    write(true);
    sqlite3_busy_timeout(db_.get(), 0);
}

void SqliteStore::write(bool waited) {
    if (!clearAll_ && dirty_.empty()) return;
    const int rc = writeChanges();
    if (rc == SQLITE_OK) {
        dirty_.clear();
        clearAll_ = false;
        if (failedCommits_ > 0) std::cerr << "store: saved again\n";
        failedCommits_ = 0;
        failing_ = false;
        return;
    }
    if (failedCommits_++ == 0)
        std::cerr << "store: cannot save, will retry: " << sqlite3_errstr(rc) << '\n';
    const bool locked = (rc & 0xff) == SQLITE_BUSY;
    failing_ = failing_ || !locked || waited || failedCommits_ >= kLockedCommitsUntilTrouble;
    if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
}

std::string_view SqliteStore::saveTrouble() const {
    if (!failing_) return {};
    return readOnly_ ? kReadOnlyNotice : kCannotSaveNotice;
}

// SQLITE_OK, or the error of the step that failed.
int SqliteStore::writeChanges() {
    int rc = run(statements_.begin.get());
    if (rc == SQLITE_DONE && clearAll_) rc = run(statements_.eraseAll.get());
    for (auto key = dirty_.begin(); rc == SQLITE_DONE && key != dirty_.end(); ++key)
        rc = writeKey(*key);
    if (rc == SQLITE_DONE) rc = run(statements_.commit.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A value SQLite refuses as too big stays in memory only; it must not hold back everything else.
int SqliteStore::writeKey(const std::string& key) {
    const StoreValue* value = values_.find(key);
    sqlite3_stmt* statement = value != nullptr ? statements_.put.get() : statements_.erase.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK && value != nullptr) rc = bindValue(statement, *value);
    if (rc == SQLITE_OK) rc = run(statement);
    if (rc == SQLITE_TOOBIG) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        std::cerr << "store: value of \"" << key.substr(0, 40) << "\" too big to save\n";
        return SQLITE_DONE;
    }
    return rc;
}

}  // namespace eng
