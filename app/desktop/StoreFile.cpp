#include "app/desktop/StoreFile.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>

#include "engine/MemoryStore.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// 'CRSH' in the file header tells our saves apart from any other SQLite database.
constexpr sqlite3_int64 kApplicationId = 0x43525348;
constexpr sqlite3_int64 kSchemaVersion = 1;

// One transaction, so a file either has the whole schema and both markers or is still blank.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1129468744;"  // kApplicationId; a typo shows as "foreign" on reopen
    "PRAGMA user_version = 1;"             // kSchemaVersion
    "COMMIT;";

constexpr const char* kSetAsideNotice =
    "Your saved progress could not be read, so a new game has started; the old save file was kept.";

constexpr const char* kReadOnlyNotice =
    "Your progress was loaded, but this device does not let the game save it: what you do now "
    "lasts only until the game closes.";

constexpr const char* kBrokenWalNotice =
    "The newest part of your saved progress could not be read and was kept aside; the rest was "
    "loaded.";

constexpr const char* kUnreadableHereNotice =
    "Your saved progress cannot be read in a folder the game may not write, so a new game has "
    "started; it lasts only until the game closes.";

void logProblem(const std::string& path, const std::string& what) {
    std::cerr << "store: " << path << ": " << what << '\n';
}

// The first column of the first row of a constant query.
std::optional<sqlite3_int64> queryInt(sqlite3* db, const char* sql, int* rc) {
    SqliteStatement statement = prepareStatement(db, sql, rc);
    if (!statement) return std::nullopt;
    *rc = sqlite3_step(statement.get());
    if (*rc != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

bool quickCheckPasses(sqlite3* db) {
    SqliteStatement statement = prepareStatement(db, "PRAGMA quick_check");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    const unsigned char* verdict = sqlite3_column_text(statement.get(), 0);
    return verdict != nullptr && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
}

bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class Verdict { Ours, Blank, Foreign, Damaged, Unreadable };

Verdict inspect(sqlite3* db) {
    int rc = SQLITE_OK;
    const auto applicationId = queryInt(db, "PRAGMA application_id", &rc);
    if (!applicationId) return isDamageCode(rc) ? Verdict::Damaged : Verdict::Unreadable;
    const auto version = queryInt(db, "PRAGMA user_version", &rc);
    const auto objects = queryInt(db, "SELECT count(*) FROM sqlite_schema", &rc);
    const auto tables = queryInt(
        db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &rc);
    if (!version || !objects || !tables) {
        return isDamageCode(rc) ? Verdict::Damaged : Verdict::Unreadable;
    }
    if (*applicationId == 0 && *version == 0 && *objects == 0) return Verdict::Blank;
    if (*applicationId != kApplicationId) return Verdict::Foreign;
    // Another version's save (a newer game's, say) is set aside too: our rows could spoil it.
    if (*version != kSchemaVersion || *tables != 1 || !quickCheckPasses(db)) {
        return Verdict::Damaged;
    }
    rc = readStoreValues(db, nullptr);
    if (rc == SQLITE_OK) return Verdict::Ours;
    return rc == SQLITE_MISMATCH || isDamageCode(rc) ? Verdict::Damaged : Verdict::Unreadable;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// path.broken-<time>, with a counter when two files are set aside within one second.
fs::path asideName(const fs::path& path) {
    const std::string base = path.string() + ".broken-" + timestamp();
    std::error_code ec;
    fs::path candidate = base;
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(candidate.string() + "-wal", ec); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

constexpr const char* kSideSuffixes[] = {"-wal", "-journal", "-shm"};

// Gives `from` the second name `to`; a rename where the file system has no hard links. A file
// that is not there is nothing to do.
bool linkAside(const fs::path& from, const fs::path& to, bool* linked) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(from, ec))) return true;
    fs::create_hard_link(from, to, ec);
    if (!ec) return true;
    *linked = false;
    fs::rename(from, to, ec);
    if (ec) logProblem(from.string(), "cannot set aside: " + ec.message());
    return !ec;
}

// The journal files go with the database: a stale WAL left behind would be replayed into the
// fresh file, and a WAL parted from its database loses the newest commits. So every file first
// gets its new name as well (hard links), and only then loses the old one, the database last:
// a crash at any step leaves every file under one name or both, never the WAL alone lost.
bool setAside(const fs::path& path) {
    const fs::path target = asideName(path);
    bool linked = true;
    for (const char* suffix : kSideSuffixes)
        if (!linkAside(path.string() + suffix, target.string() + suffix, &linked)) return false;
    if (!linkAside(path, target, &linked)) return false;
    if (linked) {
        std::error_code ec;
        for (const char* suffix : kSideSuffixes) fs::remove(path.string() + suffix, ec);
        fs::remove(path, ec);
        if (ec) {
            logProblem(path.string(), "cannot set aside: " + ec.message());
            return false;
        }
    }
    logProblem(path.string(), "set aside as " + target.string());
    return true;
}

// A WAL whose header is not a WAL's holds nothing SQLite can replay, and SQLite would silently
// start it over; what is in it is kept aside (with the index that belongs to it) for a look.
bool setAsideBrokenWal(const fs::path& path) {
    const std::string wal = path.string() + "-wal";
    std::error_code ec;
    const auto size = fs::file_size(wal, ec);
    if (ec || size == 0) return false;
    std::ifstream in(wal, std::ios::binary);
    unsigned char magic[4] = {};
    in.read(reinterpret_cast<char*>(magic), 4);
    const bool valid = in && size >= 32 && magic[0] == 0x37 && magic[1] == 0x7f &&
                       magic[2] == 0x06 && (magic[3] == 0x82 || magic[3] == 0x83);
    if (valid) return false;
    const fs::path target = asideName(path);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::rename(path.string() + suffix, target.string() + suffix, ec);
        if (ec && fs::exists(path.string() + suffix))
            logProblem(path.string() + suffix, "cannot set aside: " + ec.message());
    }
    logProblem(wal, "not a WAL: set aside as " + target.string() + "-wal");
    return true;
}

// A URI for SQLite naming the file as it is: the few characters URIs give a meaning escaped.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

// Another program (a backup, a sync tool) holding the file for a moment must not fail a save.
// Commits run at the end of a frame, so the wait stays short; a longer lock fails the commit,
// which is tried again at the next one.
constexpr int kBusyMillis = 100;

enum class Access { ReadWrite, ReadOnly, Immutable };

SqliteDb openConnection(const std::string& path, Access access = Access::ReadWrite) {
    sqlite3* raw = nullptr;
    const int flags = access == Access::ReadWrite  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::Immutable ? fileUri(path) + "?immutable=1" : path;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        if (access == Access::ReadWrite)
            logProblem(path,
                       std::string("cannot open: ") + (raw ? sqlite3_errmsg(raw) : "no memory"));
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), kBusyMillis);
    // The file may come from anywhere: its schema gets no say in what SQL may do.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return db;
}

bool prepareForUse(sqlite3* db, const std::string& path, bool blank) {
    int rc = SQLITE_OK;
    SqliteStatement wal = prepareStatement(db, "PRAGMA journal_mode = WAL", &rc);
    const unsigned char* mode =
        wal && sqlite3_step(wal.get()) == SQLITE_ROW ? sqlite3_column_text(wal.get(), 0) : nullptr;
    if (mode == nullptr || std::string(reinterpret_cast<const char*>(mode)) != "wal") {
        // Still transactional through the rollback journal, only slower; worth a note, not a stop.
        logProblem(path, "WAL mode unavailable");
    }
    wal.reset();
    // WAL with synchronous=NORMAL: a committed frame is in the WAL (at least in the OS's cache)
    // before commit() returns, so killing the process loses nothing; a power cut can roll back
    // the last few commits but never corrupts, because the WAL is synced before each checkpoint.
    // FULL would add an fsync to every frame that wrote anything - a stall of milliseconds on
    // phone flash to guard against a power cut costing a few seconds of coins.
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        logProblem(path, sqlite3_errmsg(db));
    }
    if (!blank) return true;
    if (sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        logProblem(path, std::string("cannot create store: ") + sqlite3_errmsg(db));
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool walHoldsCommits(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

// Our store, opened for reading only; null unless the file is a healthy store of ours. Without
// the WAL's index and no way to make one, SQLite can read the file only as it stands on disk,
// without the WAL: newer progress waiting in a WAL would then show as older, so such a file is
// refused (*refused) rather than shown stale.
SqliteDb openReadOnly(const std::string& path, bool* refused) {
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        if (access == Access::Immutable && walHoldsCommits(path)) {
            logProblem(path,
                       "its newest progress (in its WAL) cannot be read where the game may "
                       "not write: not loaded");
            *refused = true;
            return nullptr;
        }
        SqliteDb db = openConnection(path, access);
        if (db && inspect(db.get()) == Verdict::Ours) {
            logProblem(path, "can only be read: progress will not be saved");
            return db;
        }
    }
    return nullptr;
}

// openStoreFile's search; *notice gets what the player must be told.
SqliteDb findOrMakeStoreFile(const std::string& requested, std::string* notice) {
    // An absolute path is always a plain file to SQLite: "" or ":memory:" would otherwise give
    // a store that silently forgets everything when the game closes.
    std::error_code ec;
    const fs::path absolute = requested.empty() ? fs::path() : fs::absolute(requested, ec);
    if (absolute.empty() || ec) {
        logProblem(requested, "not a usable file path");
        return nullptr;
    }
    const std::string path = absolute.string();
    fs::create_directories(absolute.parent_path(), ec);

    if (setAsideBrokenWal(absolute)) *notice = kBrokenWalNotice;

    // At most one file is set aside: the second look is at the fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SqliteDb db = openConnection(path);
        if (!db) return nullptr;
        Verdict verdict = inspect(db.get());
        if (verdict == Verdict::Unreadable || sqlite3_db_readonly(db.get(), "main") == 1) {
            // A file we may read but not write, in a folder that may not even take the WAL's
            // index: the progress is loaded as it is, and the player told it will not be saved.
            bool refused = false;
            if (SqliteDb readable = openReadOnly(path, &refused)) {
                *notice = kReadOnlyNotice;
                return readable;
            }
            if (refused) {
                *notice = kUnreadableHereNotice;
                return nullptr;
            }
        }
        switch (verdict) {
            case Verdict::Ours:
                return prepareForUse(db.get(), path, false) ? std::move(db) : nullptr;
            case Verdict::Blank:
                return prepareForUse(db.get(), path, true) ? std::move(db) : nullptr;
            case Verdict::Unreadable:
                logProblem(path, std::string("cannot read: ") + sqlite3_errmsg(db.get()));
                return nullptr;
            case Verdict::Foreign:
            case Verdict::Damaged:
                // Closing would merge another database's WAL into its file: keep it as it was.
                sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                db.reset();
                if (!setAside(path)) return nullptr;
                *notice = kSetAsideNotice;
                break;
        }
    }
    return nullptr;
}

}  // namespace

int readStoreValues(sqlite3* db, MemoryStore* into) {
    int rc = SQLITE_OK;
    SqliteStatement select = prepareStatement(db, "SELECT key, kind, value FROM prefs", &rc);
    if (!select) return rc == SQLITE_ERROR ? SQLITE_MISMATCH : rc;  // a table of other columns
    sqlite3_stmt* row = select.get();
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        const int keyType = sqlite3_column_type(row, 0), type = sqlite3_column_type(row, 2);
        if ((keyType != SQLITE_TEXT && keyType != SQLITE_BLOB) ||
            sqlite3_column_type(row, 1) != SQLITE_INTEGER)
            return SQLITE_MISMATCH;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
        const std::string key(bytes ? bytes : "",
                              static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return SQLITE_MISMATCH;
            if (into) into->setInt(key, static_cast<int>(v));
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // Infinities are ours; a finite number beyond a float's range is not.
            const double v = sqlite3_column_double(row, 2);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
                return SQLITE_MISMATCH;
            if (into) into->setFloat(key, static_cast<float>(v));
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            if (into) into->setFloat(key, std::numeric_limits<float>::quiet_NaN());
        } else if (kind == kKindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 2));
            if (into)
                into->setString(key,
                                std::string(text ? text : "",
                                            static_cast<size_t>(sqlite3_column_bytes(row, 2))));
        } else {
            return SQLITE_MISMATCH;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

SqliteDb openStoreFile(const std::string& requested, std::string* notice) {
    std::string said;
    SqliteDb db = findOrMakeStoreFile(requested, &said);
    // Without a file nothing is kept, whatever else was said on the way.
    if (!db && said != kUnreadableHereNotice) said = kUnsavedStoreNotice;
    if (notice != nullptr && !said.empty()) *notice = said;
    return db;
}

}  // namespace eng
