/*
 * Drives one game instance. frame() advances the clock, then passes control through input,
 * components, delayed calls, posted callbacks, tweens and overlap reports before the world ends
 * the frame and the store commits. gather() caches active components and colliders under the
 * world's structure version; startAndUpdate() and overlaps() copy from that cache before calling
 * game code, so handlers may change the tree. Pairs kept between frames are held as Refs, because
 * their components can be deleted meanwhile.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Collider.h"
#include "engine/NoAdNetwork.h"
#include "engine/Overlaps.h"
#include "engine/Render.h"

namespace eng {
namespace {
// The innermost living Engine. Together with previous_ it forms a stack, so engines have to be
// destroyed in the reverse order of their construction.
Engine* current = nullptr;
}

Engine& engine() {
    if (!current) {
        // There is nothing to return a reference to, so the process ends here. Code that can run
        // without an engine asks hasEngine() first, as FieldIO::resolvePath does.
        std::fprintf(stderr, "no engine is running\n");
        std::abort();
    }
    return *current;
}
bool hasEngine() {
    return current != nullptr;
}

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      resources_(config.dataDir),
      store_(std::move(config.store)),
      audio_(std::move(config.audio)),
      device_(std::move(config.device)),
      ads_(std::move(config.ads)),
      storeNotice_(std::move(config.storeNotice)),
      onSaveTrouble_(std::move(config.onSaveTrouble)) {
    previous_ = current;
    current = this;
    // The default store has to be in place before saveTrouble() is asked just below.
    if (!store_) store_ = makeMemoryStore();
    // A store that cannot save from the start has said so in storeNotice already.
    saveTroubleTold_ = !store_->saveTrouble().empty();
    if (!audio_) audio_ = std::make_unique<RecordingAudio>();
    if (!device_) device_ = std::make_unique<FakeDevice>();
    if (!ads_) ads_ = std::make_unique<NoAdNetwork>();
}

Engine::~Engine() {
    current = previous_;
}

void Engine::frame(float dt) {
    if (!std::isfinite(dt) || dt < 0) dt = 0;  // a bad step from outside must not poison time
    // Comes before the clock is computed, so a frame that begins under an advert already gets a
    // game step of 0.
    holdForAdvert();
    clock_.unscaledDeltaTime = dt;
    // With dt 0.02 and a scale of 0.5, deltaTime is 0.01 while unscaledDeltaTime stays 0.02. A
    // negative scale counts as 0, so game time does not run backwards.
    clock_.deltaTime = dt * std::max(0.0f, clock_.timeScale);
    clock_.time += clock_.deltaTime;
    clock_.realTime += dt;
    ++clock_.frameCount;
    scheduler_.setTime(clock_.time);
    world_.beginFrame();

    input_.dispatch(world_, camera_);
    if (ads_->fullScreenShowing() && input_.backPressedThisFrame()) {
        ads_->backKey();
        input_.takeBack();  // the game under the advert never hears it
    }
    startAndUpdate(clock_.deltaTime);
    // Noted before endFrame(), which may load a scene and move the count on; drawList() recognises
    // the unstarted scene by that difference.
    scenesUpdated_ = world_.scenesLoaded();
    scheduler_.step(clock_.time);
    callbacks_.drain();
    tweens_.step(clock_.deltaTime);
    overlaps();
    world_.endFrame();
    store_->commit();
    const std::string_view trouble = store_->saveTrouble();
    // True only when the state has changed: trouble not yet told, or trouble over but still marked
    // as told. So the callback runs once per spell of failure, and a recovery arms it again.
    if (trouble.empty() == saveTroubleTold_) {
        saveTroubleTold_ = !trouble.empty();
        if (saveTroubleTold_ && onSaveTrouble_) onSaveTrouble_(std::string(trouble));
    }
}

// Refs are collected first because a handler may destroy components or change the tree; each one
// is checked again right before its call. Components whose Start has not run are left out.
template <class Fn>
void Engine::tellActive(Fn&& fn) {
    std::vector<Ref<Component>> comps;
    world_.visit(
        [&](GameObject* o) {
            for (auto& c : o->components()) comps.push_back(c.get());
        },
        false);
    for (auto& r : comps)
        if (Component* c = r.alive(); c && c->started_ && c->isActiveAndEnabled()) fn(c);
    store_->flush();
}

void Engine::applicationPaused(bool paused) {
    tellActive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::applicationQuitting() {
    tellActive([](Component* c) { c->OnApplicationQuit(); });
}

// A full-screen advert covers the game: its time and sound wait under it and come back as they
// were, a paused level's scale of 0 included. A scale the game sets meanwhile is the one it gets
// back.
void Engine::holdForAdvert() {
    const bool covered = ads_->fullScreenShowing();
    if (covered) {
        if (!advertHold_) audio_->pauseAll();
        // Under the hold the clock reads 0 because of the next line, so a nonzero value is one the
        // game has set since. If 1 was held and the game sets 0.5, the next frame holds 0.5 and
        // stops the clock again.
        if (!advertHold_ || clock_.timeScale != 0) heldTimeScale_ = clock_.timeScale;
        clock_.timeScale = 0;
    } else if (advertHold_) {
        clock_.timeScale = heldTimeScale_;
        audio_->resumeAll();
    }
    advertHold_ = covered;
}

void Engine::gather() {
    if (gatheredVersion_ == world_.structureVersion()) return;
    treeComponents_.clear();
    treeColliders_.clear();
    world_.visit(
        [&](GameObject* o) {
            for (auto& c : o->components()) {
                treeComponents_.push_back(c.get());
                // The cast relies on BoxCollider being the only class with the Collider role.
                if (c->role() == ComponentRole::Collider)
                    treeColliders_.push_back(static_cast<BoxCollider*>(c.get()));
            }
        },
        false);
    gatheredVersion_ = world_.structureVersion();
}

void Engine::startAndUpdate(float dt) {
    gather();
    // A copy: what Start and Update add or remove waits for the next frame's gathering.
    std::vector<Component*>& comps = frameComponents_;
    comps.assign(treeComponents_.begin(), treeComponents_.end());
    // Deletion waits for the end of the frame, so these pointers stay valid until then.
    auto live = [](const Component* c) {
        return c->enabled_ && !c->destroying() && c->owner_->activeInHierarchy();
    };
    // Two passes, so that an Update can use what another component's Start prepared. live() is
    // asked anew each time, since an earlier call may have disabled or destroyed the component.
    for (Component* c : comps) {
        if (!c->awoken_ || c->started_ || !live(c)) continue;
        c->started_ = true;
        c->Start();
    }
    for (Component* c : comps)
        if (c->started_ && live(c)) c->Update(dt);
}

// Compares this frame's pairs with those of the last one. If A touched B and now touches C, A and
// B hear the exit first, then A and C hear the enter.
void Engine::overlaps() {
    gather();
    std::vector<BoxCollider*>& all = frameColliders_;
    all.clear();
    bool anyArea = false;
    for (BoxCollider* box : treeColliders_) {
        if (!box->enabled() || box->destroying()) continue;
        anyArea = anyArea || box->overlapArea;
        all.push_back(box);
    }
    // A touching_ that still holds pairs keeps the search going after the last area is gone, so
    // that their exits are told.
    if (!anyArea && touching_.empty()) return;
    findOverlaps(all, framePairs_);
    using Pair = std::pair<Ref<Component>, Ref<Component>>;
    std::vector<Pair> now;
    now.reserve(framePairs_.size());
    for (auto& [a, b] : framePairs_) now.emplace_back(a, b);
    // Membership by the pair's serials (never reused), looked up in sorted lists.
    using Key = std::pair<uint64_t, uint64_t>;
    auto keysOf = [](const std::vector<Pair>& list) {
        std::vector<Key> keys;
        keys.reserve(list.size());
        // The key keeps the pair's order: (3, 7) and (7, 3) differ, so a lasting contact has to be
        // listed the same way round each frame.
        for (auto& p : list) keys.emplace_back(p.first.serial(), p.second.serial());
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    const std::vector<Key> nowKeys = keysOf(now), touchingKeys = keysOf(touching_);
    auto contains = [](const std::vector<Key>& keys, const Pair& pair) {
        return std::binary_search(keys.begin(), keys.end(),
                                  Key{pair.first.serial(), pair.second.serial()});
    };
    auto tell = [](Component* self, Component* other, bool enter) {
        std::vector<Ref<Component>> comps;
        for (auto& c : self->gameObject()->components()) comps.push_back(c.get());
        auto* otherBox = static_cast<BoxCollider*>(other);
        for (auto& r : comps)
            if (Component* c = r.alive(); c && c->isActiveAndEnabled()) {
                if (enter)
                    c->OnOverlapEnter(otherBox);
                else
                    c->OnOverlapExit(otherBox);
            }
    };
    for (auto& pair : touching_) {
        if (contains(nowKeys, pair)) continue;
        // A side that is being destroyed hears nothing, but the survivor still hears it leave;
        // it stays readable until the frame ends.
        Component* a = pair.first.get();
        Component* b = pair.second.get();
        if (!a || !b) continue;
        if (pair.first.alive()) tell(a, b, false);
        if (pair.second.alive()) tell(b, a, false);
    }
    for (auto& pair : now) {
        if (contains(touchingKeys, pair)) continue;
        // Asked again here, as a handler run earlier in this method may have destroyed either
        // side.
        Component* a = pair.first.alive();
        Component* b = pair.second.alive();
        if (a && b) {
            tell(a, b, true);
            tell(b, a, true);
        }
    }
    touching_ = std::move(now);
}

// The reference is to the engine's own list, which a later call rebuilds in place; copy it to keep
// a frame.
const DrawList& Engine::drawList() {
    if (world_.scenesLoaded() != scenesUpdated_) return drawList_;
    drawListBuilder_.uiTextScale = uiTextScale_ ? uiTextScale_() : 1;
    drawListBuilder_.build(world_, drawList_);
    return drawList_;
}

}  // namespace eng
