/*
 * Maps names to getter and setter functions in one process-wide table, through which outside
 * callers read and write game variables as JSON. Entries must be added before they can be reached.
 */
#include "engine/Statics.h"

#include <map>

#include "engine/GameObject.h"

namespace eng {
namespace {
struct Entry {
    Statics::Getter get;
    Statics::Setter set;
};

std::map<std::string, Entry>& registry() {
    // Built on first use, so it exists whenever the first add() runs.
    static std::map<std::string, Entry> entries;
    return entries;
}
}  // namespace

void Statics::add(const std::string& name, Getter get, Setter set) {
    registry()[name] = Entry{std::move(get), std::move(set)};
}

bool Statics::has(const std::string& name) {
    return registry().count(name) != 0;
}

std::optional<nlohmann::json> Statics::get(const std::string& name) {
    auto it = registry().find(name);
    // No value means an unknown name, unlike a JSON null, which a reference static may return.
    if (it == registry().end()) return std::nullopt;
    return it->second.get();
}

std::string Statics::set(const std::string& name, const nlohmann::json& value) {
    auto it = registry().find(name);
    if (it == registry().end()) return "unknown static " + name;
    if (!it->second.set) return "static " + name + " is read-only";
    try {
        // Setter exceptions stop here and become the returned error text.
        it->second.set(value);
    } catch (const std::exception& e) {
        return "static " + name + ": " + e.what();
    }
    return "";
}

std::vector<std::string> Statics::names() {
    std::vector<std::string> out;
    // The map iterates in key order, which sorts the result.
    for (auto& [name, entry] : registry()) out.push_back(name);
    return out;
}

nlohmann::json Statics::pathOf(const Object* o) {
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->path();
    if (auto* c = dynamic_cast<const Component*>(o); c && c->gameObject())
        return c->gameObject()->path();
    return nullptr;
}

}  // namespace eng
