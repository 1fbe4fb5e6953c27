#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 rotate(const Vec3& p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

void notifyActive(GameObject* obj, bool nowActive) {
    // By index: an OnEnable may add components to the object it runs on.
    for (size_t i = 0; i < obj->components().size(); ++i) {
        Component* c = obj->components()[i].get();
        if (!c->enabled() || !c->awoken()) continue;
        if (nowActive)
            c->OnEnable();
        else
            c->OnDisable();
    }
    for (size_t i = 0; i < obj->childCount(); ++i)
        if (obj->child(i)->activeSelf()) notifyActive(obj->child(i), nowActive);
}
}  // namespace

GameObject::~GameObject() {
    // Children first, then components, so that no component outlives its object's subtree.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::childNamed(const std::string& n) const {
    for (auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

GameObject* GameObject::findPath(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos
                                                                          : slash - start);
        if (!part.empty()) {
            if (part[0] == '#') {
                char* end = nullptr;
                long k = std::strtol(part.c_str() + 1, &end, 10);
                if (end == part.c_str() + 1 || *end != '\0' || k < 0) return nullptr;
                cur = cur->child(static_cast<size_t>(k));
            } else {
                cur = cur->childNamed(part);
            }
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

int GameObject::siblingIndex() const {
    if (!parent_ && !world_) return -1;
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    if (!world_) return;
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
}

void GameObject::setAsLastSibling() {
    if (!world_) return;
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    setSiblingIndex(static_cast<int>(list.size()) - 1);
}

std::string GameObject::path() const {
    // A segment is the name, or #k where an earlier sibling has the same name.
    std::string seg = name;
    if (world_) {
        const auto& list = parent_ ? parent_->children_ : world_->roots_;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == this) break;
            if (list[i]->name == name) {
                seg = std::string(1, '#').append(std::to_string(siblingIndex()));
                break;
            }
        }
    }
    if (name.find('/') != std::string::npos || name.empty() || name[0] == '#')
        seg = std::string(1, '#').append(std::to_string(siblingIndex()));
    return parent_ ? parent_->path() + "/" + seg : seg;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this || !world_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    float worldRot = rotation();
    bool wasActive = activeInHierarchy();
    auto self = world_->detach(this);
    world_->adopt(std::move(self), newParent);
    if (keepWorldPosition) {
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y, localScale.z};
        localRotation = worldRot - (newParent ? newParent->rotation() : 0);
        setPosition(worldPos);
    }
    propagateActive(wasActive);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive) notifyActive(this, now);
}

float GameObject::worldRotationRadians() const { return rotation() * kDegToRad; }

Vec3 GameObject::localToWorld(const Vec3& p) const {
    Vec3 scaled{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    Vec3 inParent = rotate(scaled, localRotation * kDegToRad) + localPosition;
    return parent_ ? parent_->localToWorld(inParent) : inParent;
}

Vec3 GameObject::worldToLocal(const Vec3& w) const {
    Vec3 q = parent_ ? parent_->worldToLocal(w) : w;
    Vec3 r = rotate(q - localPosition, -localRotation * kDegToRad);
    return {localScale.x != 0 ? r.x / localScale.x : 0, localScale.y != 0 ? r.y / localScale.y : 0,
            localScale.z != 0 ? r.z / localScale.z : r.z};
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->localToWorld(localPosition) : localPosition;
}

void GameObject::setPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->worldToLocal(world) : world;
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale;
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
    return s;
}

float GameObject::rotation() const {
    float r = localRotation;
    for (const GameObject* o = parent_; o; o = o->parent_) r += o->localRotation;
    return r;
}

Component* GameObject::getByType(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->isA(typeName)) return c.get();
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (world_) world_->wake(raw);
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (awoken_ && owner_ && owner_->activeInHierarchy()) {
        if (on)
            OnEnable();
        else
            OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace eng
