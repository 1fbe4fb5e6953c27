/*
 * Keeps the values in memory and mirrors them into the prefs table of an SQLite file. Loading
 * fills the in-memory copy once; after that reads never touch the database, while setters and
 * deletes change memory and mark what changed. commit() replays the marks in one transaction,
 * taking each key's value from memory at that moment, and drops them only once the transaction has
 * gone through, so a failed commit leaves them for the next. If no database can be opened or
 * prepared, the caller gets a memory-only store and a notice.
 */
#include "engine/SqliteStore.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "engine/StoreFile.h"

namespace eng {

namespace {

// The kind column says which of the three types a row holds.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

constexpr const char* kCannotSaveNotice =
    "Your progress cannot be saved right now; the game keeps trying. Closing it now would lose "
    "what you won since.";
constexpr const char* kReadOnlyNotice =
    "This device does not let the game save your progress: what you do now lasts only until "
    "the game closes.";
constexpr const char* kUnsavedNotice =
    "Your progress cannot be saved on this device right now; it lasts only until the game closes.";

// Steps a statement that returns no rows and readies it for the next use.
int run(sqlite3_stmt* statement) {
    // The result is the step's own code. Reset comes before clearing because a statement has to be
    // reset before it can be bound again, and clearing keeps one row's key and value out of the
    // next.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // Pointer and length are read together, so text with a zero byte inside survives. SQLite gives
    // a null pointer for NULL and for an empty blob; both become an empty string.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive the
    // bind.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// SQLite stores a NaN as NULL; a float row holding NULL is read back as NaN.
int bindValue(sqlite3_stmt* statement, const StoreValue& value) {
    // Fills parameters 2 (kind) and 3 (value) of the put statement; writeKey has already bound the
    // key as parameter 1.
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
    if (SqliteDb db = openStoreFile(path, &said)) store = SqliteStore::attach(std::move(db));
    // Replaces anything openStoreFile said: a message about a loaded or set-aside file would
    // mislead once nothing can be saved.
    if (!store) {
        said = kUnsavedNotice;
        store = makeMemoryStore();
    }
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
        // On this early return the local statements are finalised before the db parameter closes
        // its connection; SQLite refuses to close one that still has statements.
        if (!*s) {
            std::cerr << "store: cannot prepare: " << sqlite3_errmsg(raw) << '\n';
            return nullptr;
        }
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db), std::move(statements)));
    // A file opened for reading only never takes a commit: say so from the start.
    store->readOnly_ = store->failing_ = sqlite3_db_readonly(raw, "main") == 1;
    store->load();
    return store;
}

SqliteStore::SqliteStore(SqliteDb db, Statements statements)
    : db_(std::move(db)), statements_(std::move(statements)) {}

SqliteStore::~SqliteStore() {
    commit();
}

// Rows that do not fit their kind are skipped, not fixed: the file keeps them untouched.
void SqliteStore::load() {
    SqliteStatement select = prepareStatement(db_.get(), "SELECT key, kind, value FROM prefs");
    if (!select) {
        std::cerr << "store: cannot read values: " << sqlite3_errmsg(db_.get()) << '\n';
        return;
    }
    sqlite3_stmt* row = select.get();
    int rc;
    bool skipped = false;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        const std::string key = columnText(row, 0);
        // The type is asked for before the value is read, since reading a column in another form
        // may convert it and leave its type undefined.
        const int type = sqlite3_column_type(row, 2);
        const int kind = sqlite3_column_int(row, 1);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            // SQLite integers have 64 bits: a stored 3000000000 is beyond int's 2147483647, so the
            // row falls through to skipped instead of being cut to a wrong number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                // Goes straight to values_, not through the store's own setInt, so loaded keys are
                // not marked as changed.
                values_.setInt(key, static_cast<int>(v));
                continue;
            }
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_.setFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
            continue;
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            values_.setFloat(key, std::numeric_limits<float>::quiet_NaN());
            continue;
        } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            values_.setString(key, columnText(row, 2));
            continue;
        }
        skipped = true;
    }
    // An error partway keeps the rows read so far.
    if (rc != SQLITE_DONE) {
        std::cerr << "store: cannot read all values: " << sqlite3_errmsg(db_.get()) << '\n';
    }
    if (skipped) std::cerr << "store: skipped values of an unknown kind\n";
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
    // Only the key is noted: setting it to 5 and then 7 before a commit writes one row, holding 7.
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
    // A marked key that values_ no longer holds is how writeKey knows to delete the row.
    dirty_.insert(key);
}

void SqliteStore::deleteAll() {
    values_.deleteAll();
    // Earlier marks are moot once the table is emptied. Keys set after this are marked afresh and
    // written after the wipe, so they survive it.
    dirty_.clear();
    clearAll_ = true;
}

void SqliteStore::commit() {
    if (!clearAll_ && dirty_.empty()) return;
    if (writeChanges()) {
        dirty_.clear();
        clearAll_ = false;
        if (failing_) std::cerr << "store: saved again\n";
        failing_ = false;
        return;
    }
    // Logged before the rollback, which would replace SQLite's error message.
    if (!failing_) std::cerr << "store: cannot save, will retry: " << sqlite3_errmsg(db_.get()) << '\n';
    failing_ = true;
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled back
    // by itself, there is nothing to undo; one left open would make the next BEGIN fail.
    if (!sqlite3_get_autocommit(db_.get())) run(statements_.rollback.get());
}

std::string_view SqliteStore::saveTrouble() const {
    if (!failing_) return {};
    return readOnly_ ? kReadOnlyNotice : kCannotSaveNotice;
}

bool SqliteStore::writeChanges() {
    // BEGIN IMMEDIATE asks for the write lock at once, so another writer is met here, before any
    // row changes. A false return further down leaves the transaction open for commit() to roll
    // back.
    if (run(statements_.begin.get()) != SQLITE_DONE) return false;
    if (clearAll_ && run(statements_.eraseAll.get()) != SQLITE_DONE) return false;
    for (const std::string& key : dirty_) {
        if (!writeKey(key)) return false;
    }
    return run(statements_.commit.get()) == SQLITE_DONE;
}

// A value SQLite refuses as too big stays in memory only; it must not hold back everything else.
bool SqliteStore::writeKey(const std::string& key) {
    const StoreValue* value = values_.find(key);
    sqlite3_stmt* statement = value != nullptr ? statements_.put.get() : statements_.erase.get();
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK && value != nullptr) rc = bindValue(statement, *value);
    if (rc == SQLITE_OK) rc = run(statement);
    // The refusal can come from the bind, before run() had a chance to reset, so the statement is
    // cleaned here. Returning true lets the transaction go on and the key lose its mark.
    if (rc == SQLITE_TOOBIG) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        std::cerr << "store: value of \"" << key.substr(0, 40) << "\" too big to save\n";
        return true;
    }
    return rc == SQLITE_DONE;
}

}  // namespace eng
