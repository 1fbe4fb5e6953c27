#pragma once
// One game instance: the scene graph and every service the game runs on. Frontends create one,
// feed it input and call frame(); the game reaches it through eng::engine().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ads.h"
#include "engine/Audio.h"
#include "engine/CallbackQueue.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Store.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {

class BoxCollider;

struct EngineConfig {
    std::string dataDir = "data";
    std::unique_ptr<KeyValueStore> store;    // default: in memory
    std::unique_ptr<AudioBackend> audio;     // default: RecordingAudio
    std::unique_ptr<DeviceServices> device;  // default: FakeDevice
    std::unique_ptr<AdsSdk> ads;             // default: no advert network
    uint64_t seed = 1;
    std::string storeNotice;  // set when the store file had to be set aside
    // Told the store's sentence each time saving starts to fail (see KeyValueStore::saveTrouble).
    std::function<void(const std::string&)> onSaveTrouble;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame of dt real seconds, in a fixed order: input events, Start and Update,
    // due delayed calls and routine steps, callbacks posted from other threads (SDK answers),
    // tweens and their completions, overlap enter/exit,
    // deferred destroys and scene loads, then the store commits the frame's writes.
    void frame(float dt);
    // What the frame shows. A scene built at the end of a frame has not yet started: its
    // objects read nothing of the store, its counters show their stand-ins. Until its first
    // Start and Update have run, the last picture of the scene before stays on screen.
    const DrawList& drawList();
    // Frontends report the app going to the background and back, and the game closing; every
    // active component hears it at once, and what it stores is committed before returning.
    void applicationPaused(bool paused);
    void applicationQuitting();

    World& world() { return world_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    KeyValueStore& store() { return *store_; }
    AudioBackend& audio() { return *audio_; }
    DeviceServices& device() { return *device_; }
    AdsSdk& ads() { return *ads_; }
    CallbackQueue& callbacks() { return callbacks_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    const std::string& storeNotice() const { return storeNotice_; }
    // How much larger the texts over the world (menus, panels, the HUD) may be drawn: asked of
    // the game as each frame's list is built, so that its setting holds from the next frame on.
    void setUiTextScale(std::function<float()> scale) { uiTextScale_ = std::move(scale); }
    // True while a full-screen advert holds game time and sound.
    bool advertHolding() const { return advertHold_; }

  private:
    void startAndUpdate(float dt);
    void overlaps();
    // The components and colliders of active objects in tree order, gathered again only when
    // the tree has changed since.
    void gather();
    template <class Fn>
    void tellActive(Fn&& fn);
    void holdForAdvert();

    World world_;
    Clock clock_;
    Scheduler scheduler_;
    Tweens tweens_;
    Input input_;
    Camera camera_;
    Random random_;
    Resources resources_;
    CallbackQueue callbacks_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<DeviceServices> device_;
    std::unique_ptr<AdsSdk> ads_;
    std::string storeNotice_;
    bool advertHold_ = false;
    float heldTimeScale_ = 1;  // the game's own time scale, given back when the advert closes
    std::function<void(const std::string&)> onSaveTrouble_;
    bool saveTroubleTold_ = false;  // the current spell of failing saves was reported
    DrawList drawList_;
    uint64_t scenesUpdated_ = 0;  // World::scenesLoaded() as of the last Start and Update
    DrawListBuilder drawListBuilder_;
    std::function<float()> uiTextScale_;
    uint64_t gatheredVersion_ = 0;
    std::vector<Component*> treeComponents_;
    std::vector<BoxCollider*> treeColliders_;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> touching_;
    // Per-frame scratch lists, kept to reuse their storage.
    std::vector<Component*> frameComponents_;
    std::vector<BoxCollider*> frameColliders_;
    std::vector<std::pair<BoxCollider*, BoxCollider*>> framePairs_;
    Engine* previous_ = nullptr;
};

// The running engine. Only valid while one exists.
Engine& engine();
bool hasEngine();

// Shorthands the game code uses everywhere.
inline World& world() {
    return engine().world();
}
inline float deltaTime() {
    return engine().clock().deltaTime;
}
inline CallId after(Object* owner, float seconds, std::function<void()> fn) {
    return engine().scheduler().after(owner, seconds, std::move(fn));
}
inline CallId startRoutine(Object* owner, Routine r) {
    return engine().scheduler().start(owner, std::move(r));
}
inline Tweens& tweens() {
    return engine().tweens();
}
inline void destroy(GameObject* o) {
    engine().world().destroy(o);
}
inline GameObject* instantiate(GameObject* o) {
    return engine().world().instantiate(o);
}

}  // namespace eng
