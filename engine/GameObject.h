#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {

class World;

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject") : name(std::move(name)) {}
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Vec3 localPosition;
    float localRotation = 0;  // degrees around z
    Vec3 localScale{1, 1, 1};

    // --- hierarchy ---
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    GameObject* childNamed(const std::string& n) const;
    // "a/b/#2": names from this object down, #k picks child k.
    GameObject* findPath(const std::string& path) const;
    // Moves under newParent (nullptr: to the scene root); keeps the world position by default.
    void setParent(GameObject* newParent, bool keepWorldPosition = true);
    int siblingIndex() const;
    // Moves this object within its siblings (clamped to their range); drawing and touch follow
    // sibling order, and lists lay out their rows by it.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    std::string path() const;  // from the scene root

    // --- active state ---
    bool activeSelf() const { return active_; }
    // Kept up to date as objects are switched and moved, so the per-frame passes ask it for
    // free instead of walking up to the root for every component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // --- transform in world space (2D: z rotation, x/y scale) ---
    Vec3 position() const;
    void setPosition(const Vec3& world);
    Vec3 lossyScale() const;
    float rotation() const;
    Vec3 localToWorld(const Vec3& local) const;
    Vec3 worldToLocal(const Vec3& world) const;

    // The world transform as an affine map, remembered with the local values and the parent
    // (and its version) it was made from. The local fields are plain data anyone may write, so
    // staleness is found by comparing them rather than by setters raising a flag: a use costs a
    // few comparisons up the chain instead of a sine and cosine per ancestor.
    struct WorldTransform {
        float m00 = 1, m01 = 0, m10 = 0, m11 = 1, mz = 1;  // rotation and scale
        Vec3 t;                                            // translation
        float rotation = 0;                                // degrees, summed up the chain
        Vec3 scale{1, 1, 1};                               // scales multiplied up the chain
        // Made from these; version 0 means never made. Versions are unique across objects.
        Vec3 localPosition, localScale;
        float localRotation = 0;
        const GameObject* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;
        uint64_t checkedInPass = 0;  // see HeldStill
    };
    const WorldTransform& worldTransform() const;

    // While one is alive on this thread nothing may move: a transform checked once is trusted
    // for the rest of the pass, so a walk over the scene costs one check per object instead of
    // one per ancestor. For read-only passes (the draw list, hit tests, finding overlaps).
    class HeldStill {
      public:
        HeldStill();
        ~HeldStill();
        HeldStill(const HeldStill&) = delete;
        HeldStill& operator=(const HeldStill&) = delete;

      private:
        bool outermost_;
    };

    // --- components ---
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first.
    template <class T>
    std::vector<T*> getInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    Component* getByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool dontDestroyOnLoad = false;
    World* world() const { return world_; }

  private:
    friend class World;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !active_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool wasActive);
    // Recomputes activeInHierarchy for this subtree from its parent's.
    void refreshActive();

    GameObject* parent_ = nullptr;
    World* world_ = nullptr;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable WorldTransform world_transform_;
};

template <class T>
T* FieldIO::findComponentOn(Object* o) {
    auto* g = dynamic_cast<GameObject*>(o);
    return g ? g->get<T>() : nullptr;
}

}  // namespace eng
