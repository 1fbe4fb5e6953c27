/*
 * Keeps typed values in one hash map, where a key holds a single value at a time. The typed
 * getters share one template that looks the key up through find() and falls back to the caller's
 * default; the setters replace whatever the key held, its type included.
 */
#include "engine/MemoryStore.h"

namespace eng {

template <class T>
T MemoryStore::get(const std::string& key, const T& def) const {
    const StoreValue* value = find(key);
    if (value == nullptr) return def;
    // A value of another type counts as absent: after setInt("a", 3), getFloat("a", 1.5f) gives
    // 1.5, though hasKey("a") is true.
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : def;
}

int MemoryStore::getInt(const std::string& key, int def) const {
    return get(key, def);
}

float MemoryStore::getFloat(const std::string& key, float def) const {
    return get(key, def);
}

std::string MemoryStore::getString(const std::string& key, const std::string& def) const {
    return get(key, def);
}

void MemoryStore::setInt(const std::string& key, int value) {
    values_.insert_or_assign(key, value);
}

void MemoryStore::setFloat(const std::string& key, float value) {
    values_.insert_or_assign(key, value);
}

void MemoryStore::setString(const std::string& key, const std::string& value) {
    values_.insert_or_assign(key, value);
}

bool MemoryStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void MemoryStore::deleteKey(const std::string& key) {
    values_.erase(key);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

// Copying into a std::map sorts the entries by key.
std::map<std::string, StoreValue> MemoryStore::contents() const {
    return {values_.begin(), values_.end()};
}

const StoreValue* MemoryStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

std::unique_ptr<KeyValueStore> makeMemoryStore() {
    return std::make_unique<MemoryStore>();
}

}  // namespace eng
