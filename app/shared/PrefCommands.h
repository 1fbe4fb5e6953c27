#pragma once
// The driver's reads and writes of the player's store: typed like the store, "int", "float"
// or "string".
#include <nlohmann/json.hpp>

#include "app/shared/CommandArgs.h"

namespace eng {
class KeyValueStore;
}

namespace app {

// "key", optional "type" (default int): "value" (the store's default when absent), "exists".
nlohmann::json prefGet(eng::KeyValueStore& store, const CommandArgs& args);
// "key", "value", optional "type" (else taken from the value).
nlohmann::json prefSet(eng::KeyValueStore& store, const CommandArgs& args);
// With "key" that key goes, without it every key.
nlohmann::json prefClear(eng::KeyValueStore& store, const CommandArgs& args);

}  // namespace app
