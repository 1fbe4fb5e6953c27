/*
 * Searches the live world for objects and turns parts of it into JSON. Both finders share one
 * filtered walk and differ only in the test they pass; the class search tests through componentOf,
 * so subclasses count there too. The tree report calls subtree on each root, which recurses
 * through the children.
 */
#include "app/shared/SceneQuery.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {
namespace {

template <class Match>
std::vector<std::string> activePaths(const eng::World& world, Match&& match) {
    std::vector<std::string> out;
    world.forEachObject(
        [&](eng::GameObject* o) {
            // Objects already marked for destruction are left out, so a path handed back does not
            // name something on its way out.
            if (!o->destroying() && match(*o)) out.push_back(o->path());
        },
        false);
    return out;
}

}  // namespace

std::vector<std::string> findByName(const eng::World& world, const std::string& name) {
    return activePaths(world, [&](const eng::GameObject& o) { return o.name == name; });
}

std::vector<std::string> findByComponent(const eng::World& world, const std::string& className) {
    return activePaths(
        world, [&](const eng::GameObject& o) { return componentOf(o, className) != nullptr; });
}

nlohmann::json subtree(const eng::GameObject& obj) {
    eng::Vec3 p = obj.position();
    nlohmann::json components = nlohmann::json::array();
    // The exact type of each component is listed, not the base classes that componentOf would also
    // match.
    for (auto& c : obj.components()) components.push_back(c->typeName());
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < obj.childCount(); ++i) children.push_back(subtree(*obj.child(i)));
    return {{"name", obj.name},
            {"active", obj.activeSelf()},
            {"position", {p.x, p.y, p.z}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

nlohmann::json sceneTree(const eng::World& world) {
    nlohmann::json roots = nlohmann::json::array();
    for (auto& r : world.roots()) roots.push_back(subtree(*r));
    return {{"scene", world.activeSceneName()}, {"children", std::move(roots)}};
}

eng::Component* componentOf(const eng::GameObject& obj, const std::string& className) {
    // The first match in component order wins; a component being destroyed is passed over in
    // favour of a later one.
    for (auto& c : obj.components())
        if (!c->destroying() && c->isA(className)) return c.get();
    return nullptr;
}

}  // namespace app
