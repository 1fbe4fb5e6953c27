#pragma once
// The browser's progress store: every value lives in memory, and commit() writes the whole
// record as one JSON value into one storage slot, so a frame's writes land together or not at
// all. A record that cannot be read, or that is not ours, is copied aside before anything is
// written over it, and the game starts from what could be read, with a notice for the player.
// While the browser refuses to store the record, saveTrouble() says so and every commit tries
// again.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/MemoryStore.h"
#include "engine/Store.h"

namespace app {

// Where the record is kept: in the page it is the browser's local storage.
class StorageSlot {
  public:
    virtual ~StorageSlot() = default;
    virtual std::optional<std::string> read() = 0;
    // False when the browser refused (storage full or switched off).
    virtual bool write(const std::string& record) = 0;
    // Keeps an unreadable record under a key of its own; false when it could not.
    virtual bool setAside(const std::string& record) = 0;
};

class BrowserStore final : public eng::KeyValueStore {
  public:
    // Loads the slot's record; *notice says what happened when it was damaged or foreign.
    BrowserStore(std::unique_ptr<StorageSlot> slot, std::string* notice);

    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::map<std::string, eng::StoreValue> contents() const override { return values_; }
    void commit() override;
    std::string_view saveTrouble() const override;

    // The record as it would be written now.
    std::string record() const;

  private:
    void load(std::string* notice);
    template <class T>
    T get(const std::string& key, const T& def) const;
    void put(const std::string& key, eng::StoreValue value);
    // Keeps the unreadable record aside if it is not yet; false while it cannot be.
    bool keepAside();

    std::unique_ptr<StorageSlot> slot_;
    std::map<std::string, eng::StoreValue> values_;  // ordered: the record reads the same each time
    std::optional<std::string> unkept_;              // an unreadable record not yet kept aside
    bool dirty_ = false;
    bool failing_ = false;  // the last commit could not write; until one can
};

}  // namespace app
