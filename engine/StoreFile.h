#pragma once
// Finds or makes the store's SQLite file. Anything that is not a healthy store of ours (a damaged
// file, another program's database, a newer game's save) is renamed aside, never deleted, and a
// fresh file takes its place.
#include <string>

#include "engine/SqliteHandle.h"

namespace eng {

// A connection to a store file with our schema, in WAL mode; null when no file at path can be
// used at all. *notice gets a sentence for the player when an old file had to be set aside.
SqliteDb openStoreFile(const std::string& path, std::string* notice);

}  // namespace eng
