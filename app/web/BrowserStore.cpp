/*
 * Keeps the player's values in memory and saves them as one JSON record in a storage slot. The
 * constructor loads the record; from then on reads and writes touch the map only, and changes set
 * dirty_ until commit() writes the whole record out. A record that cannot be fully read is held in
 * unkept_ until the slot has set it aside, and no commit overwrites it before that. A failed save
 * leaves dirty_ set, so calling commit() again retries it.
 */
#include "app/web/BrowserStore.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using nlohmann::json;

constexpr const char* kFormat = "counter-rush-progress";
constexpr int kVersion = 1;

constexpr const char* kUnreadableNotice =
    "Your saved progress could not be read, so a new game has started; the old save was kept.";
constexpr const char* kPartlyNotice =
    "Some of your saved progress could not be read and was left out; the old save was kept.";
constexpr const char* kUnsavedNotice =
    "Your progress cannot be saved in this browser right now; the game keeps trying. Closing the "
    "page now would lose what you won since.";

// A value is {"int":3}, {"float":0.5} (null for NaN, which JSON cannot hold) or {"string":"x"}.
json toJson(const eng::StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (const float* f = std::get_if<float>(&value)) {
        // NaN gets its own spelling so that fromJson can tell it from a damaged entry and bring it
        // back as NaN.
        if (std::isnan(*f)) return {{"float", nullptr}};
        return {{"float", *f}};
    }
    return {{"string", std::get<std::string>(value)}};
}

std::optional<eng::StoreValue> fromJson(const json& entry) {
    // Exactly one member is allowed, so an entry such as {"int":3,"float":1} counts as unreadable.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& kind = entry.begin().key();
    const json& v = entry.begin().value();
    // Has to come before the signed case, because is_number_integer() is true for unsigned numbers
    // as well. A parsed 3 is handled here, -3 below.
    if (kind == "int" && v.is_number_unsigned()) {
        // Read as signed, 2^64 - 1 would pass for -1.
        if (v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return eng::StoreValue(v.get<int>());
    }
    if (kind == "int" && v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            return std::nullopt;
        return eng::StoreValue(int(n));
    }
    if (kind == "float" && v.is_null())
        return eng::StoreValue(std::numeric_limits<float>::quiet_NaN());
    if (kind == "float" && v.is_number()) {
        const double d = v.get<double>();
        // Written as a negated comparison so that anything not comparable is refused too; 1e39 is
        // a valid double but too large for a float.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        return eng::StoreValue(float(d));
    }
    if (kind == "string" && v.is_string()) return eng::StoreValue(v.get<std::string>());
    return std::nullopt;
}

// Our record's frame, checked field by field: a field of another type is not ours either.
bool isOurs(const json& record) {
    if (!record.is_object()) return false;
    const auto format = record.find("format"), version = record.find("version"),
               values = record.find("values");
    // Each type is checked before its value is compared, and a record with any other version
    // number is not accepted.
    return format != record.end() && format->is_string() && *format == kFormat &&
           version != record.end() && version->is_number_integer() && *version == kVersion &&
           values != record.end() && values->is_object();
}

}  // namespace

BrowserStore::BrowserStore(std::unique_ptr<StorageSlot> slot, std::string* notice)
    : slot_(std::move(slot)) {
    // load() always gets a string to write to, so the caller may pass a null notice.
    std::string said;
    load(&said);
    if (notice) *notice = said;
}

void BrowserStore::load(std::string* notice) {
    const std::optional<std::string> raw = slot_->read();
    // An empty slot is an ordinary first start: no notice, and nothing to save yet.
    if (!raw) return;
    bool partly = false;
    // With exceptions turned off, broken JSON yields a discarded value, which isOurs refuses
    // because it is not an object.
    const json record = json::parse(*raw, nullptr, false);
    const bool ours = isOurs(record);
    if (ours) {
        for (const auto& [key, entry] : record.at("values").items()) {
            // One bad entry costs only itself; the good ones around it are still loaded.
            if (std::optional<eng::StoreValue> v = fromJson(entry))
                values_.emplace(key, std::move(*v));
            else
                partly = true;
        }
    }
    if (ours && !partly) return;
    std::cerr << "store: the saved progress "
              << (ours ? "held unreadable values" : "was unreadable") << "; it is kept aside\n";
    *notice = ours ? kPartlyNotice : kUnreadableNotice;
    // The unreadable record is kept before the next commit writes over it.
    unkept_ = *raw;
    keepAside();
    // Makes the next commit replace the unreadable record even if the game changes nothing itself.
    dirty_ = true;
}

bool BrowserStore::keepAside() {
    // The text is let go only once the slot reports it set aside. The result is true when nothing
    // is waiting, so commit() can call this each time.
    if (unkept_ && slot_->setAside(*unkept_)) unkept_.reset();
    return !unkept_;
}

template <class T>
T BrowserStore::get(const std::string& key, const T& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    // A key stored under another type reads as the default: getInt on a stored float returns def,
    // with no conversion.
    return v ? *v : def;
}

int BrowserStore::getInt(const std::string& key, int def) const {
    return get(key, def);
}
float BrowserStore::getFloat(const std::string& key, float def) const {
    return get(key, def);
}
std::string BrowserStore::getString(const std::string& key, const std::string& def) const {
    return get(key, def);
}

void BrowserStore::put(const std::string& key, eng::StoreValue value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void BrowserStore::setInt(const std::string& key, int value) {
    put(key, value);
}
void BrowserStore::setFloat(const std::string& key, float value) {
    put(key, value);
}
void BrowserStore::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

bool BrowserStore::hasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void BrowserStore::deleteKey(const std::string& key) {
    // Removing a key that is not there changes nothing and so causes no write.
    if (values_.erase(key) > 0) dirty_ = true;
}

void BrowserStore::deleteAll() {
    values_.clear();
    dirty_ = true;
}

std::string BrowserStore::record() const {
    json values = json::object();
    for (const auto& [key, value] : values_) values[key] = toJson(value);
    // The replace handler swaps invalid UTF-8 in a string for a replacement character; by default
    // dump() would throw, and nothing would be saved.
    return json{{"format", kFormat}, {"version", kVersion}, {"values", std::move(values)}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

void BrowserStore::commit() {
    if (!dirty_) return;
    // Until the old record is kept, writing would destroy it: saving waits for that.
    if (keepAside() && slot_->write(record())) {
        // Cleared only after a successful write, which also ends the trouble reported by
        // saveTrouble().
        dirty_ = false;
        failing_ = false;
        return;
    }
    // Still dirty: the next frame tries again, and the game plays on from memory meanwhile.
    if (!failing_) std::cerr << "store: " << kUnsavedNotice << '\n';
    failing_ = true;
}

std::string_view BrowserStore::saveTrouble() const {
    // Both results view constant text, so the returned view never dangles. Empty means that the
    // last attempted save did not fail.
    return failing_ ? kUnsavedNotice : "";
}

}  // namespace app
