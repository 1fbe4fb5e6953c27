#pragma once
// Finds or makes the store's SQLite file. Anything that is not a healthy store of ours (a damaged
// file, another program's database, a newer game's save) is renamed aside, never deleted, and a
// fresh file takes its place.
#include <string>

#include "app/desktop/SqliteHandle.h"

namespace eng {

class MemoryStore;

// The kind column says which of the three types a row holds.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;

// Every row of the store's table, into *into when given. SQLITE_OK when all were read;
// SQLITE_MISMATCH when the table or a row is not one of ours (an unknown kind, a value of
// another type, a number out of its type's range): such a file is never loaded in part, since
// the next write would replace what it holds. Otherwise SQLite's error.
int readStoreValues(sqlite3* db, MemoryStore* into);

inline constexpr const char* kUnsavedStoreNotice =
    "Your progress cannot be saved on this device right now; it lasts only until the game closes.";

// A connection to a store file with our schema, in WAL mode; null when no file at path can be
// used at all. *notice gets a sentence for the player when an old file had to be set aside, and
// when there is no connection, the reason why the progress will not be kept.
SqliteDb openStoreFile(const std::string& path, std::string* notice);

}  // namespace eng
