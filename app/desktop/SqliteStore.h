#pragma once
// The durable store: reads come from memory, commit() writes the frame's changes to SQLite in
// one transaction. A failing disk never crashes the game: values stay in memory, the failure is
// logged once, saveTrouble() says so for the player, and the changes are tried again at every
// commit until one succeeds. A file another program holds locked costs a frame nothing: the
// commit gives up at once and the next frame's tries again (flush() alone waits a moment).
#include <memory>
#include <string>
#include <unordered_set>

#include "app/desktop/SqliteHandle.h"
#include "engine/MemoryStore.h"
#include "engine/Store.h"

namespace eng {
// Opens (or creates) the SQLite file at path. A damaged or foreign file is renamed aside and a
// fresh store started; *notice then says so in a sentence for the player. A good file that can
// only be read (a read-only folder) is loaded as it is, and *notice says it cannot be saved.
std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, std::string* notice);

class SqliteStore final : public KeyValueStore {
  public:
    // Takes a connection to a checked store file (see openStoreFile) and loads its values; null
    // when the statements cannot be prepared.
    static std::unique_ptr<SqliteStore> attach(SqliteDb db);
    ~SqliteStore() override;  // commits what is still pending

    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::map<std::string, StoreValue> contents() const override { return values_.contents(); }
    void commit() override;
    void flush() override;
    std::string_view saveTrouble() const override;

  private:
    struct Statements {
        SqliteStatement begin, commit, rollback, put, erase, eraseAll;
    };

    SqliteStore(SqliteDb db, Statements statements);
    void load();
    // One commit; waited: the lock was waited for (flush), so a lock is trouble at once.
    void write(bool waited);
    int writeChanges();
    int writeKey(const std::string& key);

    SqliteDb db_;  // declared first: outlives the statements
    Statements statements_;
    MemoryStore values_;
    std::unordered_set<std::string> dirty_;  // keys changed since the last commit
    bool clearAll_ = false;                  // deleteAll() since the last commit
    bool readOnly_ = false;                  // the file was opened for reading only
    bool failing_ = false;                   // saving is in trouble; until a commit succeeds
    int failedCommits_ = 0;                  // commits failed since the last that succeeded
};

}  // namespace eng
