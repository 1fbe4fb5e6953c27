#pragma once
// The live scene graph: objects, scenes, lifetime, lookups.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace eng {

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();

    // --- creation and lifetime ---
    GameObject* create(const std::string& name, GameObject* parent = nullptr);
    // Copies the whole subtree with every component and field value; refs that pointed inside
    // the original subtree point at the copies. The copy gets the original's parent unless told.
    GameObject* instantiate(GameObject* original, GameObject* parent = nullptr,
                            bool keepParent = true);
    // Deferred: the object reads as destroying until the end of the frame, then it is gone.
    void destroy(GameObject* obj);
    void destroy(Component* c);
    void beginFrame() { inFrame_ = true; }
    void endFrame();  // deletes what was destroyed and performs a pending scene load

    // --- scenes ---
    void registerScene(const std::string& name, SceneBuilder builder);
    // Scene-list positions, index = position.
    void setSceneList(std::vector<std::string> names);
    const std::vector<std::string>& sceneList() const { return sceneList_; }
    // Deferred to the end of the frame. Returns false for an unknown scene.
    bool loadScene(const std::string& name);
    bool loadScene(int index);
    // Immediate load, for use between frames. Asked for during a frame it waits for the end of
    // the frame like loadScene, since the code running may belong to the scene it would remove.
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Scenes built so far; tells a new scene from the one whose frames ran.
    uint64_t scenesLoaded() const { return scenesLoaded_; }

    // --- lookups ---
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* find(const std::string& name) const;  // first active object with that name
    GameObject* findPath(const std::string& path) const;
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : roots_) {
            auto part = r->getInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        auto all = findAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Every object, depth first, in drawing order (roots in creation order).
    void forEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const;
    // The same walk as a template, for the engine's per-frame passes.
    template <class Fn>
    void visit(Fn&& fn, bool includeInactive) const {
        for (size_t i = 0; i < roots_.size(); ++i) visitFrom(roots_[i].get(), fn, includeInactive);
    }

    // --- sorting layers: drawing order of world pictures, later layers on top ---
    void setSortingLayers(std::vector<std::string> names) { sortingLayers_ = std::move(names); }
    int sortingLayerIndex(const std::string& name) const;

    // Components created while a scene is being built wake up together once it is built, so
    // that their Awake sees every field the builder set.
    bool building() const { return buildDepth_ > 0; }
    void wake(Component* c);

    // Changes whenever an object or component joins or leaves, moves in the tree, or is
    // switched on or off (and when a canvas is): the per-frame passes keep what they gathered
    // from the tree until it changes. Never the same for two different trees, in any world.
    uint64_t structureVersion() const { return structureVersion_; }
    void structureChanged();

  private:
    friend class GameObject;
    template <class Fn>
    static void visitFrom(GameObject* o, Fn& fn, bool includeInactive) {
        if (!includeInactive && !o->activeSelf()) return;
        fn(o);
        for (size_t i = 0; i < o->childCount(); ++i) visitFrom(o->child(i), fn, includeInactive);
    }
    void adopt(std::unique_ptr<GameObject> obj, GameObject* parent, int index = -1);
    std::unique_ptr<GameObject> detach(GameObject* obj);
    void markDestroying(GameObject* obj);
    void callOnDestroy(GameObject* obj);
    static void retire(Component* c);
    void performLoad(const std::string& name);
    void cloneInto(const GameObject* src, GameObject* dst, std::map<const Object*, Object*>& map,
                   std::vector<Component*>& made);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::string> sceneList_;
    std::string activeScene_;
    std::string pendingScene_;
    uint64_t scenesLoaded_ = 0;
    std::vector<Ref<GameObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Component>> sleepers_;
    std::vector<std::string> sortingLayers_{"Default"};
    int buildDepth_ = 0;
    bool inFrame_ = false;
    uint64_t structureVersion_ = 0;
};

}  // namespace eng
