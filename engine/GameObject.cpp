/*
 * Implements the nodes of the scene tree: paths, sibling order, parents, active state and world
 * transforms. The local position, rotation and scale are the source data; worldTransform() derives
 * the world values from them and caches the result, which position(), rotation(), lossyScale() and
 * localToWorld() read. Changes of order, components or active state call structureChanged(), so
 * that lists gathered from the tree can be renewed. setActive() brings the flags of the whole
 * subtree up to date before any OnEnable or OnDisable runs.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/World.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns counter-clockwise about z: (1, 0) by a quarter turn becomes (0, 1).
Vec3 rotate(const Vec3& p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

void notifyActive(GameObject* obj, bool nowActive) {
    // By index: an OnEnable may add components to the object it runs on.
    for (size_t i = 0; i < obj->components().size(); ++i) {
        Component* c = obj->components()[i].get();
        // A component that is disabled or not awoken hears nothing of this change; setEnabled()
        // makes the call if it is switched on later under an active object.
        if (!c->enabled() || !c->awoken()) continue;
        if (nowActive)
            c->OnEnable();
        else
            c->OnDisable();
    }
    // A child that is itself switched off was inactive before and remains so, and its subtree with
    // it.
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

// Segments are names or #k, the child at index k from 0: door/#2 is the third child of door. Empty
// segments are skipped, so an empty path gives this object. A name that is not found makes cur
// null, which ends the loop.
GameObject* GameObject::findPath(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            if (part[0] == '#') {
                char* end = nullptr;
                long k = std::strtol(part.c_str() + 1, &end, 10);
                // The whole segment must be a number of 0 or more: a bare #, #2x and #-1 all give
                // null.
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
    // The index counts after removal: in a, b, c, d, moving a to 2 gives b, c, a, d. Out-of-range
    // values land at the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    // Ownership is taken out before the erase, which would otherwise delete this object.
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    world_->structureChanged();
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
            // Only earlier siblings count, as childNamed() returns the first match. Siblings coin,
            // wall, coin become coin, wall, #2.
            if (list[i].get() == this) break;
            if (list[i]->name == name) {
                seg = std::string(1, '#').append(std::to_string(siblingIndex()));
                break;
            }
        }
    }
    // findPath() would split, skip or misread such names, so they go by index as well.
    if (name.find('/') != std::string::npos || name.empty() || name[0] == '#')
        seg = std::string(1, '#').append(std::to_string(siblingIndex()));
    return parent_ ? parent_->path() + "/" + seg : seg;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_ || newParent == this || !world_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Taken before detaching, while the old parents still determine them.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    float worldRot = rotation();
    bool wasActive = activeInHierarchy();
    auto self = world_->detach(this);
    world_->adopt(std::move(self), newParent);
    if (keepWorldPosition) {
        // A world scale of 2 under a parent of scale 4 becomes 0.5 locally. Where the parent's
        // scale is 0 the world scale is kept, which avoids dividing by zero.
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y, localScale.z};
        localRotation = worldRot - (newParent ? newParent->rotation() : 0);
        setPosition(worldPos);
    }
    // Comes last, so that the callbacks find the object in its final place.
    propagateActive(wasActive);
}

// Reads the parent's stored flag, which must already be right; hence the walk from the top down.
void GameObject::refreshActive() {
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& ch : children_) ch->refreshActive();
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    refreshActive();
    if (world_) world_->structureChanged();
    propagateActive(was);
}

// Switching on an object under an inactive parent changes active_ but not this result, so no
// callback runs.
void GameObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now != wasActive) notifyActive(this, now);
}

namespace {
thread_local uint64_t stillPass = 0;  // the HeldStill pass running on this thread, 0 for none
thread_local uint64_t stillPasses = 0;
}  // namespace

// While a HeldStill exists, worldTransform() returns entries already checked in this pass without
// comparing them again, so transforms must not change until it ends. Nested ones join the
// outermost pass. The new number makes the marks of earlier passes invalid.
GameObject::HeldStill::HeldStill() : outermost_(stillPass == 0) {
    if (outermost_) stillPass = ++stillPasses;
}

GameObject::HeldStill::~HeldStill() {
    if (outermost_) stillPass = 0;
}

const GameObject::WorldTransform& GameObject::worldTransform() const {
    // One counter serves all objects, so a new parent cannot show the version the old one had.
    // Numbers start at 1; 0 means not computed yet.
    static std::atomic<uint64_t> versions{0};
    if (stillPass != 0 && world_transform_.checkedInPass == stillPass) return world_transform_;
    world_transform_.checkedInPass = stillPass;
    // The parent is brought up to date first. If it was recomputed its version differs, and so a
    // moved ancestor reaches its descendants without notifying them.
    const WorldTransform* up = parent_ ? &parent_->worldTransform() : nullptr;
    WorldTransform& w = world_transform_;
    const uint64_t upVersion = up ? up->version : 0;
    if (w.version != 0 && w.parent == parent_ && w.parentVersion == upVersion &&
        w.localPosition == localPosition && w.localScale == localScale &&
        w.localRotation == localRotation)
        return w;

    const float radians = localRotation * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    // This object's own map: scale, then rotate, then move.
    const float l00 = c * localScale.x, l01 = -s * localScale.y;
    const float l10 = s * localScale.x, l11 = c * localScale.y;
    if (up) {
        // The matrix product keeps the shear that a rotated child gets under an unevenly scaled
        // parent; the separate rotation and scale below cannot express it.
        w.m00 = up->m00 * l00 + up->m01 * l10;
        w.m01 = up->m00 * l01 + up->m01 * l11;
        w.m10 = up->m10 * l00 + up->m11 * l10;
        w.m11 = up->m10 * l01 + up->m11 * l11;
        w.mz = up->mz * localScale.z;
        // Under a parent at the origin turned by 90 degrees, a local position of (1, 0) comes out
        // at (0, 1).
        w.t = {up->m00 * localPosition.x + up->m01 * localPosition.y + up->t.x,
               up->m10 * localPosition.x + up->m11 * localPosition.y + up->t.y,
               up->mz * localPosition.z + up->t.z};
        w.rotation = up->rotation + localRotation;
        w.scale = {up->scale.x * localScale.x, up->scale.y * localScale.y,
                   up->scale.z * localScale.z};
    } else {
        w.m00 = l00, w.m01 = l01, w.m10 = l10, w.m11 = l11, w.mz = localScale.z;
        w.t = localPosition;
        w.rotation = localRotation;
        w.scale = localScale;
    }
    w.localPosition = localPosition;
    w.localScale = localScale;
    w.localRotation = localRotation;
    w.parent = parent_;
    w.parentVersion = upVersion;
    w.version = versions.fetch_add(1, std::memory_order_relaxed) + 1;
    return w;
}

Vec3 GameObject::localToWorld(const Vec3& p) const {
    const WorldTransform& w = worldTransform();
    return {w.m00 * p.x + w.m01 * p.y + w.t.x, w.m10 * p.x + w.m11 * p.y + w.t.y,
            w.mz * p.z + w.t.z};
}

// Undoes the parents' maps first, then this object's move, rotation and scale. For an object at x
// 3 with scale 2, world x 5 gives 1. A scale of 0 gives 0 for x and y, while z passes undivided.
Vec3 GameObject::worldToLocal(const Vec3& w) const {
    Vec3 q = parent_ ? parent_->worldToLocal(w) : w;
    Vec3 r = rotate(q - localPosition, -localRotation * kDegToRad);
    return {localScale.x != 0 ? r.x / localScale.x : 0, localScale.y != 0 ? r.y / localScale.y : 0,
            localScale.z != 0 ? r.z / localScale.z : r.z};
}

Vec3 GameObject::position() const {
    return worldTransform().t;
}

void GameObject::setPosition(const Vec3& world) {
    localPosition = parent_ ? parent_->worldToLocal(world) : world;
}

Vec3 GameObject::lossyScale() const {
    return worldTransform().scale;
}

float GameObject::rotation() const {
    return worldTransform().rotation;
}

Component* GameObject::getByType(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->isA(typeName)) return c.get();
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and list entry are set before wake(), so the component can reach its object from then
    // on. Without a world nothing is woken here.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (world_) {
        world_->structureChanged();
        world_->wake(raw);
    }
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Which subtrees are UI is read off the enabled canvases.
    if (role_ == ComponentRole::Canvas && owner_ && owner_->world())
        owner_->world()->structureChanged();
    // enabled_ has changed by now, so OnEnable sees isActiveAndEnabled() as true. In other cases
    // only the flag is stored.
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
