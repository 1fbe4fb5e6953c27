#pragma once
// The store as a plain map: the backend of tests and the read side of every durable backend.
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/Store.h"

namespace eng {

class MemoryStore final : public KeyValueStore {
  public:
    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;
    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::map<std::string, StoreValue> contents() const override;
    void commit() override {}

    // The value a key holds now, or nullptr when it is absent.
    const StoreValue* find(const std::string& key) const;

  private:
    template <class T>
    T get(const std::string& key, const T& def) const;

    std::unordered_map<std::string, StoreValue> values_;
};

}  // namespace eng
