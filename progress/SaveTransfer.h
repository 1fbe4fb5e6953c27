#pragma once
// Moving a save in and out of the running game's store. An import replaces the whole progress
// in one commit (a kill or a crash leaves the old progress or the new, never a mix) and keeps
// what it replaced, in the same commit, so that it can be restored once.
#include <cstdint>
#include <string>

#include "engine/Store.h"
#include "progress/SaveFormat.h"

namespace save {

// The progress an import replaced, as a save file's text; gone once restored.
inline constexpr const char* kUndoKey = "importReplacedSave";

// The device's wall clock both ways: in milliseconds since 1970 UTC, and the local reading the
// spin wheel keeps (milliseconds since the year 1, local time).
struct Clocks {
    int64_t utcMillis = 0;
    int64_t localMillis = 0;
};
// The running engine's device.
Clocks deviceClocks();

// The store's progress, its spin wheel's wait turned into the instant it ends.
Save fromStore(const eng::KeyValueStore& store, Clocks now);

// Replaces the store's progress with save (one that reading handed out), keeping the old for
// undoImport. The wheel's wait ends at the save's instant on this device's clock, and never
// lasts longer than one full wait whatever the clocks say. Empty, or why it was not saved.
std::string importSave(eng::KeyValueStore& store, const Save& save, Clocks now);

bool canUndoImport(const eng::KeyValueStore& store);
// Puts back what the last import replaced, once. Empty, or why it could not.
std::string undoImport(eng::KeyValueStore& store, Clocks now);

}  // namespace save
