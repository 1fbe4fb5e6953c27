/*
 * Reads, writes and clears preferences in a key-value store on behalf of a driver command,
 * answering in JSON. Each command takes its arguments from CommandArgs and settles on one of three
 * types, which picks the store call to use. A write goes through every type and range check before
 * the store is touched, then through commitOrFail, so a refused argument changes nothing. A failed
 * save also surfaces as a CommandError, but by then the new state is already in memory.
 */
#include "app/shared/PrefCommands.h"

#include <cstdint>

#include "engine/JsonLimits.h"
#include "engine/Store.h"
#include "progress/Preferences.h"

namespace app {
namespace {

enum class PrefType { Int, Float, String };

PrefType parseType(const std::string& name) {
    if (name == "int") return PrefType::Int;
    if (name == "float") return PrefType::Float;
    if (name == "string") return PrefType::String;
    throw CommandError("type must be int, float or string, not " + name);
}

// Goes by how the JSON number was written: 3 is an int, 3.0 a float. Booleans, null, arrays and
// objects are refused.
PrefType typeOfValue(const nlohmann::json& v) {
    if (v.is_number_integer()) return PrefType::Int;
    if (v.is_number_float()) return PrefType::Float;
    if (v.is_string()) return PrefType::String;
    throw CommandError("field value must be a number or a string");
}

const char* nameOf(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "";
}

// Between frames nobody else commits: make the write as durable as a game write, and say so
// when it could not be (the value still holds in memory, and later commits keep trying).
void commitOrFail(eng::KeyValueStore& store) {
    store.flush();
    // Asked after the flush, so the answer covers the attempt just made.
    if (std::string_view trouble = store.saveTrouble(); !trouble.empty())
        throw CommandError("not saved (kept in memory only): " + std::string(trouble));
}

}  // namespace

nlohmann::json prefGet(eng::KeyValueStore& store, const CommandArgs& args) {
    std::string key = args.string("key");
    PrefType type = parseType(args.optionalString("type").value_or("int"));
    nlohmann::json value;
    switch (type) {
        case PrefType::Int:
            // A key the game has never written reads as the game itself would read it.
            value = store.getInt(key, Preferences::defaultOf(key).value_or(0));
            break;
        case PrefType::Float:
            value = store.getFloat(key);
            break;
        case PrefType::String:
            value = store.getString(key);
            break;
    }
    // The exists flag tells a stored value from a default, which look alike in the value field.
    return {{"key", key}, {"type", nameOf(type)}, {"value", value}, {"exists", store.hasKey(key)}};
}

nlohmann::json prefSet(eng::KeyValueStore& store, const CommandArgs& args) {
    std::string key = args.string("key");
    const nlohmann::json& value = args.value("value");
    auto named = args.optionalString("type");
    // A named type wins over the value's own, so 3 with type "float" is stored as a float, while 3
    // alone becomes an int.
    PrefType type = named ? parseType(*named) : typeOfValue(value);
    switch (type) {
        case PrefType::Int:
            // A JSON 3.0 is refused here even though it is whole, because it was parsed as a
            // float.
            if (!value.is_number_integer())
                throw CommandError("field value must be a whole number");
            // Keep the store's int range; a wider number would come back as something else.
            if (value.is_number_unsigned()
                    ? value.get<unsigned long long>() > INT32_MAX
                    : (value.get<long long>() < INT32_MIN || value.get<long long>() > INT32_MAX))
                throw CommandError("field value does not fit an int");
            store.setInt(key, value.get<int>());
            break;
        case PrefType::Float:
            if (!value.is_number()) throw CommandError("field value must be a number");
            // Tested before get<float> narrows the number: 1e300 is a valid double but far beyond
            // a float.
            if (!eng::numberFits<float>(value))
                throw CommandError("field value does not fit a float");
            store.setFloat(key, value.get<float>());
            break;
        case PrefType::String:
            if (!value.is_string()) throw CommandError("field value must be a string");
            store.setString(key, value.get<std::string>());
            break;
    }
    commitOrFail(store);
    return {{"key", key}, {"type", nameOf(type)}};
}

nlohmann::json prefClear(eng::KeyValueStore& store, const CommandArgs& args) {
    nlohmann::json out = nlohmann::json::object();
    // The key is echoed only when one was named; clearing the whole store answers with an empty
    // object.
    if (auto key = args.optionalString("key")) {
        store.deleteKey(*key);
        out["key"] = *key;
    } else {
        store.deleteAll();
    }
    commitOrFail(store);
    return out;
}

}  // namespace app
