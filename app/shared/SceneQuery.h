#pragma once
// Looks at the live scene the way the driver reports it: paths, subtrees, components by class.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
class World;
class GameObject;
class Component;
}  // namespace eng

namespace app {

// Paths of every active object with that name.
std::vector<std::string> findByName(const eng::World& world, const std::string& name);
// Paths of every active object carrying a component of that class or a subclass of it.
std::vector<std::string> findByComponent(const eng::World& world, const std::string& className);

// Name, active flag, world position, component types and children, all the way down.
nlohmann::json subtree(const eng::GameObject& obj);
// Every root of the scene, as one node named after the scene.
nlohmann::json sceneTree(const eng::World& world);

// The object's first component of that class or a subclass, or nullptr.
eng::Component* componentOf(const eng::GameObject& obj, const std::string& className);

}  // namespace app
