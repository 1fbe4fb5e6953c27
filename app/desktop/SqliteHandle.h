#pragma once
// Owning handles for SQLite's C objects, so every early return closes what it opened.
#include <sqlite3.h>

#include <memory>

namespace eng {

struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// Null when the statement cannot be compiled; *rc (if given) then holds SQLite's error code.
inline SqliteStatement prepareStatement(sqlite3* db, const char* sql, int* rc = nullptr) {
    sqlite3_stmt* raw = nullptr;
    const int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != nullptr) *rc = result;
    SqliteStatement statement(raw);
    if (result != SQLITE_OK) statement.reset();
    return statement;
}

}  // namespace eng
