/*
 * Converts vectors and colours to and from JSON arrays, and object references to and from scene
 * paths. A component is written as the path of its object, so choosing the component again is left
 * to FieldIO's typed code.
 */
#include "engine/Fields.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace eng {

void to_json(nlohmann::json& j, const Vec3& v) {
    j = nlohmann::json::array({v.x, v.y, v.z});
}
void from_json(const nlohmann::json& j, Vec3& v) {
    // Two numbers are enough: [1, 2] gives (1, 2, 0). at() throws when a required one is missing.
    v = {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0.0f};
}
void to_json(nlohmann::json& j, const Vec2& v) {
    j = nlohmann::json::array({v.x, v.y});
}
void from_json(const nlohmann::json& j, Vec2& v) {
    v = {j.at(0).get<float>(), j.at(1).get<float>()};
}
void to_json(nlohmann::json& j, const Color& c) {
    j = nlohmann::json::array({c.r, c.g, c.b, c.a});
}
void from_json(const nlohmann::json& j, Color& c) {
    c = {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
         j.size() > 3 ? j.at(3).get<float>() : 1.0f};
}

nlohmann::json FieldIO::refToJson(const Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(o)) return g->path();
    if (auto* c = dynamic_cast<const Component*>(o); c && c->gameObject())
        return c->gameObject()->path();
    return nullptr;
}

Object* FieldIO::resolvePath(const std::string& path, bool) {
    // engine() would abort here.
    if (!hasEngine()) return nullptr;
    return engine().world().findPath(path);
}

}  // namespace eng
