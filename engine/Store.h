#pragma once
// Typed key-value store: the only place player progress lives.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using StoreValue = std::variant<int, float, std::string>;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    // A key holds one type; reading it as another type gives the default.
    virtual int getInt(const std::string& key, int def = 0) const = 0;
    virtual float getFloat(const std::string& key, float def = 0.0f) const = 0;
    virtual std::string getString(const std::string& key, const std::string& def = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    // Every key with its value, in key order: what a replay compares with its recording.
    virtual std::map<std::string, StoreValue> contents() const = 0;
    // Called by the engine at the end of every frame: every write made before it returns
    // survives a crash of the process from then on. It never waits for another program: a
    // commit that cannot write now leaves its writes to the next one (see saveTrouble).
    virtual void commit() = 0;
    // A commit that may wait a moment for another program to let go of the store: for when
    // no frame is waiting on it (the game closing or going to the background, the driver's
    // writes).
    virtual void flush() { commit(); }
    // A sentence for the player while the writes made cannot reach the disk (the last commit
    // failed; later commits keep trying); empty while everything is saved as it should be.
    virtual std::string_view saveTrouble() const { return {}; }
};

std::unique_ptr<KeyValueStore> makeMemoryStore();

}  // namespace eng
