#pragma once
// Static fields of game classes by "Class.field" name, readable and settable as JSON, so the
// driver and tests can reach state that lives outside any scene object.
//
// Game code registers its statics from its scene registration (game::registerScenes and what
// it calls), not from static initialisers: the game is a static library and the linker drops
// objects that nothing references.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/JsonLimits.h"
#include "engine/Object.h"

namespace eng {

class Statics {
  public:
    using Getter = std::function<nlohmann::json()>;
    // Throws (any std::exception) when the value does not fit; the message becomes the error.
    using Setter = std::function<void(const nlohmann::json&)>;

    // Registers or replaces a static. A null setter makes it read-only.
    static void add(const std::string& name, Getter get, Setter set = nullptr);

    // Binds a plain static variable (number, bool, string, vector, enum, ...).
    template <class T>
    static void bind(const std::string& name, T& variable) {
        if constexpr (std::is_enum_v<T>) {
            add(
                name, [&variable] { return nlohmann::json(static_cast<int>(variable)); },
                [&variable](const nlohmann::json& v) {
                    variable = static_cast<T>(getChecked<int>(v));
                });
        } else {
            add(
                name, [&variable] { return nlohmann::json(variable); },
                [&variable](const nlohmann::json& v) { variable = getChecked<T>(v); });
        }
    }
    // A reference static (an `instance`) reads as its object's path or null; it is read-only,
    // since pointing it elsewhere would break the one-instance rule of its class.
    template <class T>
    static void bind(const std::string& name, Ref<T>& ref) {
        add(name, [&ref] { return pathOf(ref.get()); });
    }

    static bool has(const std::string& name);
    static std::optional<nlohmann::json> get(const std::string& name);
    // Empty on success, else why not (unknown name, read-only, value of the wrong type).
    static std::string set(const std::string& name, const nlohmann::json& value);
    static std::vector<std::string> names();  // sorted

  private:
    static nlohmann::json pathOf(const Object* o);
};

}  // namespace eng
