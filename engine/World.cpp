#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace eng {

World::World() {
    structureChanged();
}

void World::structureChanged() {
    static std::atomic<uint64_t> versions{0};
    structureVersion_ = versions.fetch_add(1, std::memory_order_relaxed) + 1;
}

World::~World() {
    // Delete leaves before their parents' components go, deepest last-created first.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject* World::create(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    adopt(std::move(obj), parent);
    return raw;
}

void World::adopt(std::unique_ptr<GameObject> obj, GameObject* parent, int index) {
    auto join = [this](GameObject* o) { o->world_ = this; };
    visitFrom(obj.get(), join, true);
    obj->parent_ = parent;
    GameObject* raw = obj.get();
    auto& list = parent ? parent->children_ : roots_;
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(obj));
    else
        list.insert(list.begin() + index, std::move(obj));
    raw->refreshActive();
    structureChanged();
}

std::unique_ptr<GameObject> World::detach(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == obj) {
            auto owned = std::move(*it);
            list.erase(it);
            owned->parent_ = nullptr;
            owned->refreshActive();
            structureChanged();
            return owned;
        }
    }
    return nullptr;
}

void World::cloneInto(const GameObject* src, GameObject* dst, std::map<const Object*, Object*>& map,
                      std::vector<Component*>& made) {
    map[src] = dst;
    dst->localPosition = src->localPosition;
    dst->localRotation = src->localRotation;
    dst->localScale = src->localScale;
    dst->active_ = src->active_;
    dst->refreshActive();
    structureChanged();
    for (auto& c : src->components()) {
        auto copy = c->clone();
        copy->awoken_ = false;
        copy->started_ = false;
        copy->retired_ = false;
        map[c.get()] = copy.get();
        made.push_back(copy.get());
        dst->attach(std::move(copy));
    }
    for (size_t i = 0; i < src->childCount(); ++i) {
        const GameObject* sc = src->child(i);
        GameObject* dc = create(sc->name, dst);
        cloneInto(sc, dc, map, made);
    }
}

GameObject* World::instantiate(GameObject* original, GameObject* parent, bool keepParent) {
    if (!original) return nullptr;
    GameObject* where = keepParent ? original->parent() : parent;
    // Build the copy while "building" so that no Awake runs before every field is copied.
    ++buildDepth_;
    GameObject* copy = create(original->name, where);
    std::map<const Object*, Object*> map;
    std::vector<Component*> made;
    cloneInto(original, copy, map, made);
    auto remap = FieldIO::remapper(&map);
    for (Component* c : made) c->fields(remap);
    --buildDepth_;
    // Inside an outer build, such as a scene builder, nothing wakes yet; performLoad() wakes the
    // queue when the scene is complete.
    if (buildDepth_ == 0) {
        for (Component* c : made) wake(c);
        sleepers_.erase(std::remove_if(sleepers_.begin(), sleepers_.end(),
                                       [](const Ref<Component>& r) {
                                           Component* c = r.get();
                                           return !c || c->awoken();
                                       }),
                        sleepers_.end());
    }
    return copy;
}

void World::wake(Component* c) {
    if (building()) {
        sleepers_.push_back(c);
        return;
    }
    if (c->awoken_) return;
    // Set before the hook, so a nested wake() cannot run Awake twice. Awake runs even on an
    // inactive component; OnEnable needs it active and not destroyed by its own Awake.
    c->awoken_ = true;
    c->Awake();
    if (c->isActiveAndEnabled() && !c->destroying()) c->OnEnable();
}

// Marks the whole subtree now, so a later destroy() of anything inside it returns early and is not
// queued again.
void World::markDestroying(GameObject* obj) {
    obj->destroying_ = true;
    for (auto& c : obj->components_) c->destroying_ = true;
    for (auto& ch : obj->children_) markDestroying(ch.get());
}

void World::destroy(GameObject* obj) {
    if (!obj || obj->destroying()) return;
    markDestroying(obj);
    doomedObjects_.push_back(obj);
}

void World::destroy(Component* c) {
    if (!c || c->destroying()) return;
    c->destroying_ = true;
    doomedComponents_.push_back(c);
}

// The last hooks of a dying component, exactly once however it is reached (alone, with its
// object, or with an ancestor destroyed in the same frame).
void World::retire(Component* c) {
    // A component that never woke gets no last hooks. The flag is set before they run, so a hook
    // that leads back here does nothing.
    if (!c->awoken() || c->retired_) return;
    c->retired_ = true;
    if (c->isActiveAndEnabled()) c->OnDisable();
    c->OnDestroy();
}

void World::callOnDestroy(GameObject* obj) {
    // By index: a hook may add components or children to the dying object.
    for (size_t i = 0; i < obj->components_.size(); ++i) retire(obj->components_[i].get());
    for (size_t i = 0; i < obj->children_.size(); ++i) callOnDestroy(obj->children_[i].get());
}

void World::endFrame() {
    // OnDestroy may destroy more; keep going until nothing is left to delete.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto objects = std::move(doomedObjects_);
        doomedObjects_.clear();
        for (auto& r : objects)
            if (GameObject* o = r.get()) callOnDestroy(o);
        for (auto& r : objects)
            if (GameObject* o = r.get()) detach(o);  // the returned owner deletes it here
        auto comps = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            retire(c);
            auto& list = c->owner_->components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                list.end());
            structureChanged();
        }
    }
    inFrame_ = false;
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        performLoad(name);
    }
}

void World::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void World::setSceneList(std::vector<std::string> names) {
    sceneList_ = std::move(names);
}

bool World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        std::fprintf(stderr, "scene \"%s\" is not registered\n", name.c_str());
        return false;
    }
    // Waits for endFrame(); a later request in the same frame replaces this one.
    pendingScene_ = name;
    return true;
}

bool World::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(sceneList_.size())) {
        std::fprintf(stderr, "no scene at list position %d\n", index);
        return false;
    }
    return loadScene(sceneList_[static_cast<size_t>(index)]);
}

bool World::loadSceneNow(const std::string& name) {
    // During a frame the load is put off, because objects whose code is still running could be
    // deleted. True then means queued, not loaded.
    if (inFrame_) return loadScene(name);
    if (!hasScene(name)) return false;
    pendingScene_.clear();
    performLoad(name);
    return true;
}

int World::activeSceneIndex() const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (sceneList_[i] == activeScene_) return static_cast<int>(i);
    return -1;
}

void World::performLoad(const std::string& name) {
    std::vector<GameObject*> leaving;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad) leaving.push_back(r.get());
    for (GameObject* o : leaving) {
        markDestroying(o);
        callOnDestroy(o);
    }
    for (GameObject* o : leaving) detach(o);
    activeScene_ = name;
    ++scenesLoaded_;
    ++buildDepth_;
    builders_[name](*this);
    --buildDepth_;
    auto sleepers = std::move(sleepers_);
    sleepers_.clear();
    for (auto& r : sleepers)
        if (Component* c = r.get()) wake(c);
}

// Returns the first match among active objects; the visit still runs to its end.
GameObject* World::find(const std::string& name) const {
    GameObject* hit = nullptr;
    visit(
        [&](GameObject* o) {
            if (!hit && o->name == name) hit = o;
        },
        false);
    return hit;
}

GameObject* World::findPath(const std::string& path) const {
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    GameObject* root = nullptr;
    // A first part such as #2 picks the root at position 2, counted from 0. A bare # or #2x finds
    // nothing, and such a part is never tried as a name.
    if (!first.empty() && first[0] == '#') {
        char* end = nullptr;
        long k = std::strtol(first.c_str() + 1, &end, 10);
        if (end != first.c_str() + 1 && *end == '\0' && k >= 0 &&
            k < static_cast<long>(roots_.size()))
            root = roots_[static_cast<size_t>(k)].get();
    } else {
        for (auto& r : roots_)
            if (r->name == first) {
                root = r.get();
                break;
            }
    }
    if (!root || slash == std::string::npos) return root;
    return root->findPath(path.substr(slash + 1));
}

void World::forEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    visit(fn, includeInactive);
}

int World::sortingLayerIndex(const std::string& name) const {
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    // Unknown and empty names draw with "Default".
    for (size_t i = 0; i < sortingLayers_.size(); ++i)
        if (sortingLayers_[i] == "Default") return static_cast<int>(i);
    return 0;
}

}  // namespace eng
